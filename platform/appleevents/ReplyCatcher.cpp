/*
 * Hands one bus call's answer from the QtDBus thread that reads it to the sending thread that
 * waits for it. The sender makes a shared ReplySlot and gets a catcher in QtDBus's thread from
 * ForNextCall. That catcher holds the slot until onReply or onError moves it out and delivers the
 * answer. The sender sleeps in waitUntil and then reads answer(). If the call is never sent,
 * release() frees the catcher for the next call.
 */
#include "platform/appleevents/ReplyCatcher.h"

#include <QThread>
#include <vector>

namespace appleevents {

void ReplySlot::deliver(const QDBusMessage& answer) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // A later answer is dropped, so the first one stays what answer() returns.
        if (delivered_)
            return;
        answer_ = answer;
        delivered_ = true;
    }
    // Notified after the lock is released, so the waiter it wakes does not block on the mutex at
    // once.
    arrived_.notify_all();
}

bool ReplySlot::waitUntil(std::chrono::steady_clock::time_point deadline) {
    std::unique_lock<std::mutex> lock(mutex_);
    // With the predicate, a spurious wake-up sleeps again, and an answer that came before the wait
    // returns true at once.
    return arrived_.wait_until(lock, deadline, [this] { return delivered_; });
}

QDBusMessage ReplySlot::answer() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return answer_;
}

ReplyCatcher* ReplyCatcher::ForNextCall(QThread* thread, std::shared_ptr<ReplySlot> slot) {
    // Kept for the whole process, exit included: QtDBus may still hold a catcher of a call that
    // was never answered when the process ends.
    static auto* catchers = new std::vector<ReplyCatcher*>();
    for (ReplyCatcher* catcher : *catchers) {
        // take() refuses a catcher whose answer is still to come, so only a free catcher in the
        // same thread is reused.
        if (catcher->thread() == thread && catcher->take(slot))
            return catcher;
    }
    auto* catcher = new ReplyCatcher();
    // The catcher lives in `thread`, so that queued calls of its slots run there.
    catcher->moveToThread(thread);
    catcher->take(std::move(slot));
    catchers->push_back(catcher);
    return catcher;
}

bool ReplyCatcher::take(std::shared_ptr<ReplySlot> slot) {
    std::lock_guard<std::mutex> lock(mutex_);
    if (slot_)
        return false;
    slot_ = std::move(slot);
    return true;
}

void ReplyCatcher::release() {
    std::lock_guard<std::mutex> lock(mutex_);
    slot_.reset();
}

void ReplyCatcher::deliver(const QDBusMessage& answer) {
    std::shared_ptr<ReplySlot> slot;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // Moving the slot out frees the catcher, and any later deliver finds nothing, so each slot
        // gets at most one answer from it.
        slot = std::move(slot_);
    }
    if (slot)
        slot->deliver(answer);
}

void ReplyCatcher::onReply(const QDBusMessage& reply) {
    deliver(reply);
}

void ReplyCatcher::onError(const QDBusError& error, const QDBusMessage&) {
    // The error becomes an error message, so the waiter reads replies and errors the same way
    // through answer().
    deliver(QDBusMessage::createError(error));
}

}  // namespace appleevents
