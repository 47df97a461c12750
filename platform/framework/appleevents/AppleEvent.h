#pragma once

#include <cstdint>

#include "platform/runtime/Runtime.h"

// The framework's Apple event: an event of a class and ID, addressed to the application with a
// four-character signature, with keyed parameters, sent over the session bus, and the reply of
// its last send. The event and its reply are held natively; the object has no fields.
//
// Each function below sits in the virtual slot whose constant bears its name (kSend for Send,
// kReplyDoubleGet for ReplyDouble::Get); the numbers of Send (12), =ObjectSpecifierParam (15)
// and =DoubleParam (22) are what callers that go through the virtual table rely on. Keywords and
// codes are four-character Strings. A parameter or reply read that finds nothing of its kind
// answers zero, False or nil.
namespace AppleEvent {
extern ClassTable* ctbl_;
ClassTable* Lookup_();
void ctblinit_();
// Gives a new event object the native part that holds its event and reply.
void Init_(Object* event);
constexpr int32_t kInstanceSize = 24;
constexpr int32_t kSlotCount = 23;
// The class has virtual slots only: no member, interface, event, property or attribute entries.
constexpr ClassCounts kCounts{};

constexpr Slot<void(Object*, String*, bool)> kSetBooleanParamSlot{0};
constexpr Slot<bool(Object*, String*)> kBooleanParamSlot{1};
constexpr Slot<void(Object*, String*, int32_t)> kSetIntegerParamSlot{2};
constexpr Slot<int32_t(Object*, String*)> kIntegerParamSlot{3};
constexpr Slot<void(Object*, String*, String*)> kSetStringParamSlot{4};
constexpr Slot<Ref<String>(Object*, String*)> kStringParamSlot{5};
constexpr Slot<void(Object*, String*, String*)> kSetEnumeratedParamSlot{6};
constexpr Slot<Ref<String>(Object*, String*)> kEnumeratedParamSlot{7};
constexpr Slot<void(Object*, String*, String*)> kSetMacTypeParamSlot{8};
constexpr Slot<Ref<String>(Object*, String*)> kMacTypeParamSlot{9};
constexpr Slot<bool(Object*, int32_t)> kReplyBooleanGetSlot{10};
constexpr Slot<int32_t(Object*, int32_t)> kReplyIntegerGetSlot{11};
constexpr Slot<bool(Object*)> kSendSlot{12};
constexpr Slot<Ref<String>(Object*, int32_t)> kReplyStringGetSlot{13};
constexpr Slot<Ref<Object>(Object*, String*)> kObjectSpecifierParamSlot{14};
constexpr Slot<void(Object*, String*, Object*)> kSetObjectSpecifierParamSlot{15};
constexpr Slot<double(Object*, String*)> kDoubleParamSlot{16};
constexpr Slot<double(Object*, int32_t)> kReplyDoubleGetSlot{17};
constexpr Slot<int32_t(Object*, int32_t)> kReplyErrorNumberGetSlot{18};
constexpr Slot<Ref<String>(Object*, int32_t)> kEventClassGetSlot{19};
constexpr Slot<Ref<String>(Object*, int32_t)> kEventIDGetSlot{20};
constexpr Slot<Ref<String>(Object*, int32_t)> kTargetGetSlot{21};
constexpr Slot<void(Object*, String*, double)> kSetDoubleParamSlot{22};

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
