#pragma once

#include <chrono>
#include <cstddef>
#include <memory>
#include <string>

#include "platform/appleevents/Event.h"
#include "platform/appleevents/Result.h"

namespace appleevents {

// Sends Apple events as method calls on a D-Bus connection, one at a time, from the thread that
// owns the sender. A send blocks for at most the reply bound, whatever the bus or the receiver
// do: connecting, the wait and the decoding of the reply all share it. It never runs the event
// loop while it waits, so no timer or input handler runs in the middle of a send.
class EventSender {
  public:
    static constexpr std::chrono::milliseconds kReplyBound{250};
    // The most descriptors, nested ones included, that a send reads of a reply; a larger reply
    // is a failed send. A reply of the contract holds two; this many decode in a few ms.
    static constexpr size_t kMaxReplyDescriptors = 10000;

    // The sender on the session bus, shared by the framework's AppleEvent class. It connects on
    // its first send, and again on a later one when the bus did not answer or went away.
    static EventSender& Session();

    // A sender on the bus at the address (for tests: a private bus, or one that is not there).
    explicit EventSender(std::string busAddress);
    ~EventSender();
    EventSender(const EventSender&) = delete;
    EventSender& operator=(const EventSender&) = delete;

    // Sends the event and gives back the reply's record when a reply came in time, an error
    // number in it or not. Else fails, saying why no reply came:
    //   "nobody owns NAME"          no receiver: the bus refused the call at once
    //   "no reply from NAME ..."    the receiver did not answer in time
    //   "no bus: ..."               no bus to send on, or it did not answer in time
    //   "not sent: ..."             the event nests records deeper than kMaxNesting
    //   "a bad reply: ..."          a reply that is not an a{s(sv)} the decoder takes, or one
    //                               larger than kMaxReplyDescriptors or not read in time
    //   "the call failed: ..."      any other error of the bus
    Result<Record> send(const Event& event);

  private:
    struct Connection;
    std::unique_ptr<Connection> connection_;
};

// True only when a reply came and holds no non-zero "errn": what AppleEvent.Send reports.
inline bool Succeeded(const Result<Record>& reply) {
    return reply && ReplyErrorNumber(reply.value()) == 0;
}

}  // namespace appleevents
