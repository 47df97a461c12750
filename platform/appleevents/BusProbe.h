#pragma once

#include <chrono>
#include <string>

#include "platform/appleevents/Result.h"

namespace appleevents {

// Whether the bus at a D-Bus address answers before a deadline. libdbus, and QtDBus above it,
// wait without a deadline for a bus that accepts a connection and never answers; this asks the
// bus itself, on a socket of its own that never blocks: it connects, authenticates (EXTERNAL,
// as a local bus expects) and says Hello, and waits for each answer only until the deadline.
struct ProbeResult {
    enum Kind {
        kAnswered,     // the bus answered the Hello in time
        kNoAnswer,     // nothing listens there, it refused us, or it did not answer in time
        kUnsupported,  // no unix socket in the address: the probe cannot tell
    };
    Kind kind;
    std::string why;  // for kNoAnswer and kUnsupported
};

ProbeResult ProbeBus(const std::string& address, std::chrono::steady_clock::time_point deadline);

// The unix socket that an address names (its first unix:path= or unix:abstract= entry, with
// %XX escapes undone), abstract names starting with '\0'; a Failure when it names none.
Result<std::string> UnixSocketOf(const std::string& address);

}  // namespace appleevents
