#include "platform/appleevents/ReplyCatcher.h"

namespace appleevents {

void ReplySlot::deliver(const QDBusMessage& answer) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (delivered_)
            return;
        answer_ = answer;
        delivered_ = true;
    }
    arrived_.notify_all();
}

bool ReplySlot::waitUntil(std::chrono::steady_clock::time_point deadline) {
    std::unique_lock<std::mutex> lock(mutex_);
    return arrived_.wait_until(lock, deadline, [this] { return delivered_; });
}

QDBusMessage ReplySlot::answer() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return answer_;
}

// QtDBus calls exactly one of the two, once: with the reply, or with the error that ends the call
// (its own time-out among them). The catcher then goes, in the thread that is awake anyway.
void ReplyCatcher::onReply(const QDBusMessage& reply) {
    slot_->deliver(reply);
    deleteLater();
}

void ReplyCatcher::onError(const QDBusError& error, const QDBusMessage&) {
    slot_->deliver(QDBusMessage::createError(error));
    deleteLater();
}

}  // namespace appleevents
