/*
 * Wraps an appleevents::Event in a framework AppleEvent object. NewAppleEvent makes the object and
 * stores the event in its native part. The typed setters put descriptors into the event's
 * parameters under four-character keywords. Send hands the event to the EventSender session and
 * keeps the reply record. The typed getters read a parameter, or the reply's direct object, and
 * answer 0, False or nil when it is missing or of another type. An AppleEvent that only went
 * through Init_ has no event, so every accessor except the constructor raises on it.
 */
#include "platform/framework/appleevents/AppleEvent.h"

#include <optional>

#include "platform/appleevents/Descriptor.h"
#include "platform/appleevents/Event.h"
#include "platform/appleevents/EventSender.h"
#include "platform/appleevents/FourCharCode.h"
#include "platform/framework/appleevents/AppleEventInternals.h"
#include "platform/framework/appleevents/AppleEventObjectSpecifier.h"

using appleevents::Descriptor;
using appleevents::FourCharCode;

namespace {

// What an AppleEvent object holds beside its (empty) instance data: the event, set by
// NewAppleEvent, and the reply of its last send.
struct AppleEventNative : NativePart {
    // Empty until NewAppleEvent fills it; NativeEventOf raises while it is empty.
    std::optional<appleevents::Event> event;
    // Replaced on every Send; an empty record before the first send.
    appleevents::Record reply;
};

// Unlike NativeEventOf, this does not require the event to be set, which is why NewAppleEvent can
// use it on a fresh object.
AppleEventNative* PartOf(Object* event) {
    return NativePartOf<AppleEventNative>(event, AppleEvent::Lookup_());
}

// The native part of an AppleEvent object. Nil raises NilObjectException, an object of another
// class IllegalCastException, and an event that NewAppleEvent did not make a RuntimeException.
AppleEventNative& NativeEventOf(Object* event) {
    AppleEventNative* native = PartOf(event);
    if (!native->event) {
        RaiseRuntimeException("this AppleEvent was not made by NewAppleEvent: it has no target");
    }
    return *native;
}

}  // namespace

// Every AppleEvent object gets a native part with no event, whichever way it was created.
void AppleEvent::Init_(Object* event) {
    event->setNative(std::make_unique<AppleEventNative>());
}

Ref<Object> NewAppleEvent(String* eventClass, String* eventID, String* signature) {
    // All three codes go through CodeArgument before the object is created, each with a message
    // naming its argument.
    appleevents::Event event{CodeArgument(eventClass, "NewAppleEvent: event class"),
                             CodeArgument(eventID, "NewAppleEvent: event ID"),
                             CodeArgument(signature, "NewAppleEvent: target signature"),
                             {}};
    Ref<Object> object = RuntimeNewObject(AppleEvent::Lookup_());
    PartOf(object.get())->event = std::move(event);
    return object;
}

namespace {

// The keyword goes through CodeArgument; the event must come from NewAppleEvent, else
// NativeEventOf raises.
void Put(Object* event, String* keyword, Descriptor descriptor) {
    AppleEventNative& native = NativeEventOf(event);
    native.event->parameters.set(CodeArgument(keyword, "AppleEvent: keyword"),
                                 std::move(descriptor));
}

const Descriptor* Param(Object* event, String* keyword) {
    AppleEventNative& native = NativeEventOf(event);
    return native.event->parameters.find(CodeArgument(keyword, "AppleEvent: keyword"));
}

const Descriptor* Reply(Object* event) {
    return NativeEventOf(event).reply.find(appleevents::DirectObjectKey());
}

// A double is taken as is and a long is widened (Long 3 reads 3.0); a missing descriptor or any
// other type reads 0.0.
double AsDouble(const Descriptor* d) {
    if (!d)
        return 0.0;
    if (const double* value = d->asDouble())
        return *value;
    if (const int32_t* value = d->asLong())
        return *value;
    return 0.0;
}

// Only a long descriptor counts, so a double parameter reads 0 here, not a truncated value.
int32_t AsInteger(const Descriptor* d) {
    const int32_t* value = d ? d->asLong() : nullptr;
    return value ? *value : 0;
}

bool AsBoolean(const Descriptor* d) {
    const bool* value = d ? d->asBool() : nullptr;
    return value && *value;
}

Ref<String> AsText(const Descriptor* d) {
    const std::string* value = d ? d->asText() : nullptr;
    return value ? String::Make(*value) : nullptr;
}

// The code of a "type" or "enum" descriptor, when the descriptor is of that type.
Ref<String> AsCode(const Descriptor* d, std::string_view type) {
    // The type is checked first, so asCode is only called on a "type" or "enum" descriptor.
    if (!d || d->type().view() != type)
        return nullptr;
    return String::Make(d->asCode()->view());
}

Ref<String> CodeString(FourCharCode code) {
    return String::Make(code.view());
}

}  // namespace

void AppleEvent::SetBooleanParam(Object* event, String* keyword, bool value) {
    Put(event, keyword, Descriptor::Bool(value));
}
bool AppleEvent::BooleanParam(Object* event, String* keyword) {
    return AsBoolean(Param(event, keyword));
}
void AppleEvent::SetIntegerParam(Object* event, String* keyword, int32_t value) {
    Put(event, keyword, Descriptor::Long(value));
}
int32_t AppleEvent::IntegerParam(Object* event, String* keyword) {
    return AsInteger(Param(event, keyword));
}
void AppleEvent::SetStringParam(Object* event, String* keyword, String* value) {
    Put(event, keyword, Descriptor::Utf8(std::string(String::ViewOf(value))));
}
Ref<String> AppleEvent::StringParam(Object* event, String* keyword) {
    return AsText(Param(event, keyword));
}
void AppleEvent::SetEnumeratedParam(Object* event, String* keyword, String* code) {
    Put(event, keyword, Descriptor::Enum(CodeArgument(code, "=EnumeratedParam: value")));
}
Ref<String> AppleEvent::EnumeratedParam(Object* event, String* keyword) {
    return AsCode(Param(event, keyword), "enum");
}
void AppleEvent::SetMacTypeParam(Object* event, String* keyword, String* code) {
    Put(event, keyword, Descriptor::Type(CodeArgument(code, "=MacTypeParam: value")));
}
Ref<String> AppleEvent::MacTypeParam(Object* event, String* keyword) {
    return AsCode(Param(event, keyword), "type");
}

void AppleEvent::SetObjectSpecifierParam(Object* event, String* keyword, Object* specifier) {
    // A nil specifier is stored as a null descriptor rather than leaving the keyword unset.
    Put(event, keyword,
        specifier ? AppleEventObjectSpecifier::DescriptorOf(specifier) : Descriptor::Null());
}
Ref<Object> AppleEvent::ObjectSpecifierParam(Object* event, String* keyword) {
    const Descriptor* d = Param(event, keyword);
    // Only an "obj " descriptor becomes a specifier object; any other type, or a missing keyword,
    // answers nil.
    if (!d || d->type().view() != "obj ")
        return nullptr;
    return AppleEventObjectSpecifier::Make(*d);
}
void AppleEvent::SetDoubleParam(Object* event, String* keyword, double value) {
    Put(event, keyword, Descriptor::Double(value));
}
double AppleEvent::DoubleParam(Object* event, String* keyword) {
    return AsDouble(Param(event, keyword));
}

bool AppleEvent::Send(Object* event) {
    AppleEventNative& native = NativeEventOf(event);
    appleevents::Result<appleevents::Record> reply =
        appleevents::EventSender::Session().send(*native.event);
    // Succeeded is read before the reply's value is moved out below.
    bool succeeded = appleevents::Succeeded(reply);
    // A reply with an error number is kept too, so that ReplyErrorNumber can read it.
    native.reply = reply ? std::move(reply.value()) : appleevents::Record();
    return succeeded;
}

// The Reply getters read the direct-object entry of the last reply; before any Send, or when that
// entry is missing, they answer 0, False or nil.
bool AppleEvent::ReplyBoolean::Get(Object* event, int32_t) {
    return AsBoolean(Reply(event));
}
int32_t AppleEvent::ReplyInteger::Get(Object* event, int32_t) {
    return AsInteger(Reply(event));
}
Ref<String> AppleEvent::ReplyString::Get(Object* event, int32_t) {
    return AsText(Reply(event));
}
double AppleEvent::ReplyDouble::Get(Object* event, int32_t) {
    return AsDouble(Reply(event));
}
// Reads the whole reply record, not its direct object.
int32_t AppleEvent::ReplyErrorNumber::Get(Object* event, int32_t) {
    return appleevents::ReplyErrorNumber(NativeEventOf(event).reply);
}
// These raise through NativeEventOf for an object that NewAppleEvent did not make.
Ref<String> AppleEvent::EventClass::Get(Object* event, int32_t) {
    return CodeString(NativeEventOf(event).event->eventClass);
}
Ref<String> AppleEvent::EventID::Get(Object* event, int32_t) {
    return CodeString(NativeEventOf(event).event->eventID);
}
Ref<String> AppleEvent::Target::Get(Object* event, int32_t) {
    return CodeString(NativeEventOf(event).event->target);
}
