#pragma once

#include <QDBusConnection>
#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "platform/appleevents/Result.h"

namespace appleevents {

// The sender's own connection to a bus, made on first use and made again after the bus went
// away. Connecting fits a deadline: the bus is first asked with a probe that never blocks, and
// QtDBus, which waits for the bus without a deadline, connects on a helper thread that the
// caller waits for only until the deadline. A connection not made in time is left to finish
// there, and the next send takes it up.
class SenderConnection {
  public:
    using TimePoint = std::chrono::steady_clock::time_point;

    // An empty address means the session bus, found anew on each attempt.
    explicit SenderConnection(std::string address);
    ~SenderConnection();
    SenderConnection(const SenderConnection&) = delete;
    SenderConnection& operator=(const SenderConnection&) = delete;

    // The connection, owned by this object, or a Failure that says why there is none by the
    // deadline.
    Result<QDBusConnection*> get(TimePoint deadline);

  private:
    struct Attempt;
    Result<std::string> busAddress() const;
    void drop();
    void startAttempt(const std::string& address);
    Result<QDBusConnection*> awaitAttempt(TimePoint deadline);

    std::string address_;
    std::optional<QDBusConnection> bus_;
    std::shared_ptr<Attempt> attempt_;
};

}  // namespace appleevents
