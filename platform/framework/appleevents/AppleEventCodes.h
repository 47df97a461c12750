#pragma once

#include <string>

#include "platform/appleevents/FourCharCode.h"
#include "platform/runtime/Runtime.h"

// The four-character code that a String argument holds. A nil String or one that is not
// exactly four bytes raises a RuntimeException that names the argument (`what`) and the fault.
inline appleevents::FourCharCode CodeArgument(String* text, const char* what) {
    try {
        return appleevents::FourCharCode::Parse(String::ViewOf(text), what);
    } catch (const appleevents::AppleEventError& error) {
        RaiseRuntimeException(error.what());
    }
}
