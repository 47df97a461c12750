#pragma once

#include <chrono>
#include <string>

#include "platform/appleevents/Result.h"

namespace appleevents {

// The unix socket that a D-Bus address names (its first unix:path= or unix:abstract= entry, with
// %XX escapes undone), abstract names starting with '\0'; a Failure when it names none, and the
// bus cannot be probed.
Result<std::string> UnixSocketOf(const std::string& address);

// Whether the bus at a unix socket answers before a deadline. libdbus, and QtDBus above it, wait
// without a deadline for a bus that accepts a connection and never answers; this asks the bus
// itself, on a socket of its own that never blocks: it connects, authenticates (EXTERNAL, as a
// local bus expects) and says Hello, and waits for each answer only until the deadline. Fails,
// saying why, when nothing listens there, the bus refuses us, or it does not answer in time.
Result<void> ProbeBus(const std::string& socketPath,
                      std::chrono::steady_clock::time_point deadline);

}  // namespace appleevents
