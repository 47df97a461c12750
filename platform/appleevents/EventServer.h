#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/appleevents/Event.h"
#include "platform/appleevents/Result.h"

namespace appleevents {

// Receives Apple events for one signature on the session bus: owns the signature's name, serves
// the event method, decodes each call and answers it with what the handler returns. A malformed
// call (wrong D-Bus signature, a bad descriptor, a code that is not four bytes, records nested
// too deep) is answered with a D-Bus error, and the server goes on. Serving needs a running Qt
// event loop on the thread that made the server.
class EventServer {
  public:
    // Given the event (its target is the server's signature); returns the reply's record.
    using Handler = std::function<Record(const Event& event)>;
    // Told why a call was refused.
    using Refusal = std::function<void(const std::string& reason)>;

    EventServer(FourCharCode signature, Handler handler, Refusal refusal = {});
    ~EventServer();
    EventServer(const EventServer&) = delete;
    EventServer& operator=(const EventServer&) = delete;

    // Serves the object path and claims the name. Fails, saying why, when there is no session
    // bus or another process owns the name.
    Result<void> start();
    std::string busName() const;

  private:
    // The object that answers calls at the served path, and hands each event to the handler.
    class BusObject;
    std::unique_ptr<BusObject> busObject_;
    FourCharCode signature_;
    bool started_ = false;
};

}  // namespace appleevents
