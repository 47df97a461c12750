#include "window/MainWin.h"

#include "platform/framework/appleevents/AppleEvent.h"
#include "platform/framework/appleevents/AppleEventObjectSpecifier.h"
#include "platform/runtime/Runtime.h"

namespace {

// Each code goes to the framework as a String of its own, dropped when the call is over.
Ref<String> Code(const char* text) {
    return String::Make(text);
}

// Steps shared by both events: a new event of class "core" and the ID for EyeTV, and the
// property "ASyO" of EyeTV as its direct object. The specifier is dropped as soon as the event
// holds it. Returns a new reference to the event.
Ref<Object> NewDelayEvent(const char* eventID) {
    Ref<Object> event = NewAppleEvent(Code("core").get(), Code(eventID).get(), Code("EyTV").get());
    if (!event)
        RaiseNilObjectException();
    Ref<Object> specifier = GetPropertyObjectDescriptor(nullptr, Code("ASyO").get());
    CallSlot(event.get(), AppleEvent::kSetObjectSpecifierParamSlot, Code("----").get(),
             specifier.get());
    return event;
}

}  // namespace

void MainWin::SetQuorvant(Object*, double seconds) {
    Ref<Object> event = NewDelayEvent("setd");
    CallSlot(event.get(), AppleEvent::kSetDoubleParamSlot, Code("data").get(), seconds);
    // The result is deliberately not examined: the next tick sends the delay again anyway.
    CallSlot(event.get(), AppleEvent::kSendSlot);
}

double MainWin::GetQuorvant(Object*) {
    Ref<Object> event = NewDelayEvent("getd");
    CallSlot(event.get(), AppleEvent::kSendSlot);
    return AppleEvent::ReplyDouble::Get(event.get(), 0);
}
