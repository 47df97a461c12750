#pragma once

#include <QDBusError>
#include <QDBusMessage>
#include <QObject>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>

class QThread;

namespace appleevents {

// One call's answer, handed from the thread that receives it to the thread that waits for it.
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

// Catches the answer of a call in QtDBus's own connection thread, which reads it off the bus in
// any case, and puts it into that call's slot: the sender then sleeps on a condition with a
// deadline of its own, instead of spinning, and never depends on QtDBus's time-out being carried
// out. QtDBus calls one of the two slots exactly once per call (the reply, or the error that
// ends the call, its own time-out among them); until then the catcher is busy.
class ReplyCatcher final : public QObject {
    Q_OBJECT
  public:
    // A catcher in `thread` that is free for the next call, taking that call's slot: one whose
    // call has been answered is used again, or a new one is made. Catchers are never deleted, so
    // none can go while QtDBus still means to call it; there are as many as calls were ever
    // unanswered at once. Called on the sending thread only.
    static ReplyCatcher* ForNextCall(QThread* thread, std::shared_ptr<ReplySlot> slot);
    // The call that took this catcher was never sent: it is free again.
    void release();

  public slots:
    void onReply(const QDBusMessage& reply);
    void onError(const QDBusError& error, const QDBusMessage& call);

  private:
    ReplyCatcher() = default;
    bool take(std::shared_ptr<ReplySlot> slot);
    void deliver(const QDBusMessage& answer);

    std::mutex mutex_;
    std::shared_ptr<ReplySlot> slot_;  // nil while free
};

}  // namespace appleevents
