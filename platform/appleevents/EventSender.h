#pragma once

#include <chrono>
#include <cstddef>
#include <memory>
#include <string>

#include "platform/appleevents/Event.h"

namespace appleevents {

// What one send came to. Only kAnswered is a success.
enum class SendOutcome {
    kAnswered,    // a reply came and holds no non-zero "errn"
    kErrorReply,  // a reply came with a non-zero "errn"
    kNoReceiver,  // nobody owns the target's name: refused by the bus at once
    kTimedOut,    // the receiver did not answer in time
    kNoBus,       // there is no bus to send on, or it did not answer in time
    kRefused,     // the event nests records deeper than kMaxNesting: it was not sent
    kFailed,      // any other bus error, or a reply that is not an a{s(sv)} that decodes,
                  // larger than kMaxReplyDescriptors, or not read in time
};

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

    // Sends the event. `reply`, when given, receives the reply's record when a reply came (with
    // or without an error number) and is left empty otherwise.
    SendOutcome send(const Event& event, Record* reply = nullptr);

  private:
    struct Connection;
    std::unique_ptr<Connection> connection_;
};

// True only for an answered send: what AppleEvent.Send reports.
inline bool Succeeded(SendOutcome outcome) {
    return outcome == SendOutcome::kAnswered;
}

}  // namespace appleevents
