#pragma once

#include <cstdint>

#include "platform/runtime/Runtime.h"

// The framework's Apple event: an event of a class and ID, addressed to the application with a
// four-character signature, with keyed parameters, sent over the session bus, and the reply of
// its last send. The event and its reply are held natively; the object has no fields.
//
// Virtual slots, each function below at its slot (keywords are four-character Strings):
//   0 =BooleanParam       1 BooleanParam        2 =IntegerParam       3 IntegerParam
//   4 =StringParam        5 StringParam         6 =EnumeratedParam    7 EnumeratedParam
//   8 =MacTypeParam       9 MacTypeParam       10 ReplyBoolean.Get   11 ReplyInteger.Get
//  12 Send               13 ReplyString.Get    14 ObjectSpecifierParam
//  15 =ObjectSpecifierParam                    16 DoubleParam        17 ReplyDouble.Get
//  18 ReplyErrorNumber.Get                     19 EventClass.Get     20 EventID.Get
//  21 Target.Get         22 =DoubleParam
// A parameter or reply read that finds nothing of its kind answers zero, False or nil.
namespace AppleEvent {
ClassTable* Lookup_();
void ctblinit_();
constexpr int32_t kInstanceSize = 24;
constexpr int32_t kSlotCount = 23;

constexpr int32_t kSendSlot = 12;
constexpr int32_t kSetObjectSpecifierParamSlot = 15;
constexpr int32_t kSetDoubleParamSlot = 22;

void SetBooleanParam(Object* event, String* keyword, bool value);
bool BooleanParam(Object* event, String* keyword);
void SetIntegerParam(Object* event, String* keyword, int32_t value);
int32_t IntegerParam(Object* event, String* keyword);
void SetStringParam(Object* event, String* keyword, String* value);
Ref<String> StringParam(Object* event, String* keyword);
void SetEnumeratedParam(Object* event, String* keyword, String* code);
Ref<String> EnumeratedParam(Object* event, String* keyword);
void SetMacTypeParam(Object* event, String* keyword, String* code);
Ref<String> MacTypeParam(Object* event, String* keyword);
// Stores the specifier's descriptor under the keyword; a nil specifier stores a "null"
// descriptor, which names the receiving application itself.
void SetObjectSpecifierParam(Object* event, String* keyword, Object* specifier);
Ref<Object> ObjectSpecifierParam(Object* event, String* keyword);
void SetDoubleParam(Object* event, String* keyword, double value);
double DoubleParam(Object* event, String* keyword);

// Sends the event to its target and keeps the reply. True only when a reply came within the
// bound and reports no error; False in every other case. The kept reply is the receiver's record
// whenever one came and could be read, so a reply's error number stays readable through
// ReplyErrorNumber after a False; when no reply came, or it could not be read, it is empty.
// Never runs the event loop while it waits, and never waits longer than the bound.
bool Send(Object* event);

// The reply's direct result ("----") of the last send; the index is ignored.
namespace ReplyBoolean {
bool Get(Object* event, int32_t index);
}
namespace ReplyInteger {
int32_t Get(Object* event, int32_t index);
}
namespace ReplyString {
Ref<String> Get(Object* event, int32_t index);
}
namespace ReplyDouble {
double Get(Object* event, int32_t index);
}
// The reply's "errn" (0 for none).
namespace ReplyErrorNumber {
int32_t Get(Object* event, int32_t index);
}
namespace EventClass {
Ref<String> Get(Object* event, int32_t index);
}
namespace EventID {
Ref<String> Get(Object* event, int32_t index);
}
namespace Target {
Ref<String> Get(Object* event, int32_t index);
}
}  // namespace AppleEvent

// Returns a new reference: an AppleEvent of the class and ID for the application with the
// signature, without parameters. A code that is not exactly four bytes raises a
// RuntimeException naming it.
Ref<Object> NewAppleEvent(String* eventClass, String* eventID, String* signature);
