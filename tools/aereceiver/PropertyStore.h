#pragma once

#include <string>

#include "platform/appleevents/Event.h"

// The receiver's state and its answers: "core"/"setd" on a property of the application stores
// the "data" descriptor under the property's code, "core"/"getd" replies with it under "----";
// everything else is answered with an error number.
class PropertyStore {
  public:
    static constexpr int32_t kEventNotHandled = -1708;
    static constexpr int32_t kParameterMissing = -1715;
    static constexpr int32_t kNoSuchObject = -1728;

    // Answers the event; `line` receives the one line that describes it, with every text and
    // code in it escaped, so that no value can break the line or reach a terminal as a command.
    appleevents::Record handle(const appleevents::Event& event, std::string& line);

  private:
    appleevents::Record set(const appleevents::FourCharCode& property,
                            const appleevents::Record& parameters, std::string& line);
    appleevents::Record get(const appleevents::FourCharCode& property, std::string& line) const;
    appleevents::Record properties_;
};
