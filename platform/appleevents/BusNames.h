#pragma once

#include <string>

#include "platform/appleevents/FourCharCode.h"

namespace appleevents {

// Where Apple events travel on the session bus: the application with signature S owns
// org.appframework.AppleEvents.app_<hex of S> and serves the event method at one object path.
inline constexpr const char* kObjectPath = "/org/appframework/AppleEvents";
inline constexpr const char* kInterface = "org.appframework.AppleEvents";
inline constexpr const char* kMethod = "Handle";
// The D-Bus signature of the method's arguments and of its reply.
inline constexpr const char* kCallSignature = "ssa{s(sv)}";
inline constexpr const char* kRecordSignature = "a{s(sv)}";
// The error that a receiver answers a malformed call with.
inline constexpr const char* kMalformedError = "org.appframework.AppleEvents.Error.Malformed";

inline std::string BusNameFor(FourCharCode signature) {
    return "org.appframework.AppleEvents.app_" + signature.hex();
}

}  // namespace appleevents
