#include "platform/appleevents/Event.h"

namespace appleevents {

int32_t ReplyErrorNumber(const Record& reply) {
    const Descriptor* errn = reply.find(ErrorNumberKey());
    if (!errn)
        return 0;
    if (const int32_t* number = errn->asLong())
        return *number;
    // An error number that is not a number still says that the receiver failed.
    return -1;
}

}  // namespace appleevents
