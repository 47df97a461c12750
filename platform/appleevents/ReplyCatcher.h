#pragma once

#include <QDBusError>
#include <QDBusMessage>
#include <QObject>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>

namespace appleevents {

// One call's reply, handed from the thread that receives it to the thread that waits for it.
class ReplySlot {
  public:
    // Stores the first answer (a reply or an error message) and wakes the waiter.
    void deliver(const QDBusMessage& answer);
    // Sleeps until an answer came or the deadline passed; true when one came.
    bool waitUntil(std::chrono::steady_clock::time_point deadline);
    QDBusMessage answer() const;

  private:
    mutable std::mutex mutex_;
    std::condition_variable arrived_;
    bool delivered_ = false;
    QDBusMessage answer_;
};

// Catches the reply of one call in QtDBus's own connection thread, which reads it off the bus in
// any case, and puts it into the slot: the sender then sleeps on a condition with a deadline of
// its own, instead of spinning, and never depends on QtDBus's time-out being carried out. Lives
// in that thread and deletes itself once QtDBus has called it; whoever made it deletes it only
// when the call could not be sent at all.
class ReplyCatcher final : public QObject {
    Q_OBJECT
  public:
    explicit ReplyCatcher(std::shared_ptr<ReplySlot> slot) : slot_(std::move(slot)) {}

  public slots:
    void onReply(const QDBusMessage& reply);
    void onError(const QDBusError& error, const QDBusMessage& call);

  private:
    std::shared_ptr<ReplySlot> slot_;
};

}  // namespace appleevents
