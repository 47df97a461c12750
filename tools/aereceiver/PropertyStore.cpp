/*
 * Turns an incoming event into a store or fetch on the properties_ record and builds its
 * describing line alongside. handle picks the route, and set and get each append the property and
 * its outcome to that line. Each returns an empty reply, a reply with the value, or an error
 * record.
 */
#include "tools/aereceiver/PropertyStore.h"

using appleevents::Code;
using appleevents::Descriptor;
using appleevents::Record;

namespace {

// A code as the line shows it: escaped, since any four bytes of UTF-8 make a code.
std::string Shown(const appleevents::FourCharCode& code) {
    return appleevents::Printable(code.view(), '/');
}

Record ErrorReply(int32_t number) {
    Record reply;
    reply.set(appleevents::ErrorNumberKey(), Descriptor::Long(number));
    return reply;
}

}  // namespace

Record PropertyStore::handle(const appleevents::Event& event, std::string& line) {
    line = Shown(event.eventClass) + "/" + Shown(event.eventID);
    const Descriptor* direct = event.parameters.find(appleevents::DirectObjectKey());
    const appleevents::FourCharCode* property =
        direct ? appleevents::ApplicationPropertyOf(*direct) : nullptr;
    bool core = event.eventClass == Code("core");
    if (core && property && event.eventID == Code("setd")) {
        return set(*property, event.parameters, line);
    }
    if (core && property && event.eventID == Code("getd"))
        return get(*property, line);
    line += " (not handled)";
    return ErrorReply(kEventNotHandled);
}

Record PropertyStore::set(const appleevents::FourCharCode& property, const Record& parameters,
                          std::string& line) {
    line += " " + Shown(property);
    const Descriptor* data = parameters.find(Code("data"));
    if (!data) {
        line += " (no \"data\")";
        return ErrorReply(kParameterMissing);
    }
    // A second setd of the same property replaces the stored value.
    properties_.set(property, *data);
    line += " = " + appleevents::Describe(*data);
    // An empty record is the success reply; it carries no error number.
    return {};
}

Record PropertyStore::get(const appleevents::FourCharCode& property, std::string& line) const {
    line += " " + Shown(property);
    const Descriptor* value = properties_.find(property);
    if (!value) {
        line += " (never set)";
        return ErrorReply(kNoSuchObject);
    }
    line += " -> " + appleevents::Describe(*value);
    Record reply;
    reply.set(appleevents::DirectObjectKey(), *value);
    return reply;
}
