#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "platform/appleevents/FourCharCode.h"

namespace appleevents {

class Record;

// A typed descriptor: its four-character type and a value of the kind that the type asks for.
// "doub" a double, "long" a 32-bit integer, "bool" a Boolean, "utf8" a text, "type" and "enum" a
// four-character code, "null" nothing, "obj " and "reco" a record of keyed descriptors.
class Descriptor {
  public:
    using Value = std::variant<std::monostate, double, int32_t, bool, std::string, FourCharCode,
                               std::shared_ptr<const Record>>;

    static Descriptor Double(double value);
    static Descriptor Long(int32_t value);
    static Descriptor Bool(bool value);
    static Descriptor Utf8(std::string value);
    static Descriptor Type(FourCharCode value);
    static Descriptor Enum(FourCharCode value);
    static Descriptor Null();
    // An object specifier ("obj ") or a plain record ("reco").
    static Descriptor ObjectSpecifier(Record record);
    static Descriptor PlainRecord(Record record);

    FourCharCode type() const { return type_; }
    const Value& value() const { return value_; }

    // The value when it is of that kind, else nullptr.
    const double* asDouble() const { return std::get_if<double>(&value_); }
    const int32_t* asLong() const { return std::get_if<int32_t>(&value_); }
    const bool* asBool() const { return std::get_if<bool>(&value_); }
    const std::string* asText() const { return std::get_if<std::string>(&value_); }
    const FourCharCode* asCode() const { return std::get_if<FourCharCode>(&value_); }
    const Record* asRecord() const;

    // Same type and same value; doubles compare by their bits.
    friend bool operator==(const Descriptor& a, const Descriptor& b);

  private:
    Descriptor(FourCharCode type, Value value) : type_(type), value_(std::move(value)) {}
    FourCharCode type_;
    Value value_;
};

// Keyed descriptors in the order they were put; a key appears at most once.
class Record {
  public:
    using Entry = std::pair<FourCharCode, Descriptor>;

    // Stores the descriptor under the key, in place of one already there. Looks through every
    // entry: for records built by hand, a few entries long.
    void set(FourCharCode key, Descriptor descriptor);
    // Adds an entry at the end without looking for the key, for a caller that has made sure
    // that the key is not there yet (the decoder keeps a set of the keys it has seen).
    void append(FourCharCode key, Descriptor descriptor) {
        entries_.emplace_back(key, std::move(descriptor));
    }
    // The descriptor under the key, or nullptr.
    const Descriptor* find(FourCharCode key) const;
    const std::vector<Entry>& entries() const { return entries_; }
    bool empty() const { return entries_.empty(); }

    friend bool operator==(const Record&, const Record&) = default;

  private:
    std::vector<Entry> entries_;
};

// The object specifier of property `property` of `container`; a "null" container names the
// application that receives the event.
Descriptor PropertySpecifier(FourCharCode property, const Descriptor& container);
Descriptor PropertySpecifier(FourCharCode property);

// The property code when the descriptor is the specifier of a property of the application
// itself (a "null" container), else nullptr.
const FourCharCode* ApplicationPropertyOf(const Descriptor& specifier);

// How deep records nest inside the record: 0 when no value is a record.
int NestingDepth(const Record& record);

// A short human-readable form on one line: 0.1, 42, true, "text", 'ASyO', null,
// {want: 'prop', ...}. Texts and codes are escaped as Printable does.
std::string Describe(const Descriptor& descriptor);

// The text with whatever could break a line or reach a terminal as a command escaped: control
// characters and DEL as \n, \t, \r or \xHH, the C1 controls and the line and paragraph
// separators as \uHHHH, the backslash and `quote` with a backslash. Other UTF-8 stays as it is.
std::string Printable(std::string_view text, char quote);

}  // namespace appleevents
