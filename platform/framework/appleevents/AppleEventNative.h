#pragma once

#include <optional>

#include "platform/appleevents/Event.h"
#include "platform/runtime/Runtime.h"

// What an AppleEvent object holds beside its (empty) instance data: the event, set by
// NewAppleEvent, and the reply of its last send.
struct AppleEventNative : NativePart {
    std::optional<appleevents::Event> event;
    appleevents::Record reply;
};

// The native part of an AppleEvent object. Nil raises NilObjectException, an object of another
// class IllegalCastException, and an event that NewAppleEvent did not make a RuntimeException.
AppleEventNative& NativeEventOf(Object* event);
