#pragma once

#include "platform/appleevents/Descriptor.h"

namespace appleevents {

// One Apple event as it is sent: class and ID, the signature of the application it goes to, and
// its keyed parameters ("----" the direct object).
struct Event {
    FourCharCode eventClass;
    FourCharCode eventID;
    FourCharCode target;
    Record parameters;
};

// The keyword of the direct object and of the error number of a reply.
inline FourCharCode DirectObjectKey() {
    return Code("----");
}
inline FourCharCode ErrorNumberKey() {
    return Code("errn");
}

// The error number that a reply reports: 0 when it has no "errn", the number when "errn" is a
// "long", -1 when "errn" is of any other type (the receiver failed, but said so badly).
int32_t ReplyErrorNumber(const Record& reply);

}  // namespace appleevents
