/*
 * Builds typed descriptors, compares them, and renders them as one-line readable text. Each
 * factory pairs a four-character type with one variant value; records are held through a shared
 * pointer to const, so copies of a descriptor share one record. Equality recurses into records
 * through Record's defaulted ==, which compares entries in order, so the same keys in another
 * order are unequal. PropertySpecifier builds the want/form/seld/from record that
 * ApplicationPropertyOf recognises when its container is null, and Describe and Printable walk
 * records the same way for display.
 */
#include "platform/appleevents/Descriptor.h"

#include <algorithm>
#include <bit>
#include <charconv>

namespace appleevents {

Descriptor Descriptor::Double(double value) {
    return {Code("doub"), value};
}
Descriptor Descriptor::Long(int32_t value) {
    return {Code("long"), value};
}
Descriptor Descriptor::Bool(bool value) {
    return {Code("bool"), value};
}
Descriptor Descriptor::Utf8(std::string value) {
    return {Code("utf8"), std::move(value)};
}
Descriptor Descriptor::Type(FourCharCode value) {
    return {Code("type"), value};
}
Descriptor Descriptor::Enum(FourCharCode value) {
    return {Code("enum"), value};
}
Descriptor Descriptor::Null() {
    return {Code("null"), std::monostate()};
}

Descriptor Descriptor::ObjectSpecifier(Record record) {
    return {Code("obj "), std::make_shared<const Record>(std::move(record))};
}

Descriptor Descriptor::PlainRecord(Record record) {
    return {Code("reco"), std::make_shared<const Record>(std::move(record))};
}

const Record* Descriptor::asRecord() const {
    auto* shared = std::get_if<std::shared_ptr<const Record>>(&value_);
    return shared ? shared->get() : nullptr;
}

bool operator==(const Descriptor& a, const Descriptor& b) {
    if (a.type_ != b.type_)
        return false;
    const Record* left = a.asRecord();
    const Record* right = b.asRecord();
    // When either side holds a record, both must, and the records are compared by content, not by
    // pointer, so two separately built specifiers with the same entries are equal.
    if (left || right)
        return left && right && *left == *right;
    // Doubles are the same when their bits are: NaN equals itself and -0 differs from 0, so
    // that equal descriptors travel as the same bytes.
    const double* x = a.asDouble();
    const double* y = b.asDouble();
    if (x && y)
        return std::bit_cast<uint64_t>(*x) == std::bit_cast<uint64_t>(*y);
    // Variant equality also fails when the two values are of different kinds.
    return a.value_ == b.value_;
}

// Replacing a key keeps the entry where it first went: set(a,1), set(b,2), set(a,3) leaves [a:3,
// b:2].
void Record::set(FourCharCode key, Descriptor descriptor) {
    for (Entry& entry : entries_) {
        if (entry.first == key) {
            entry.second = std::move(descriptor);
            return;
        }
    }
    entries_.emplace_back(key, std::move(descriptor));
}

// The pointer is into entries_, so a later set or append that grows the vector can leave it
// dangling.
const Descriptor* Record::find(FourCharCode key) const {
    for (const Entry& entry : entries_) {
        if (entry.first == key)
            return &entry.second;
    }
    return nullptr;
}

Descriptor PropertySpecifier(FourCharCode property, const Descriptor& container) {
    Record record;
    record.set(Code("want"), Descriptor::Type(Code("prop")));
    record.set(Code("form"), Descriptor::Enum(Code("prop")));
    record.set(Code("seld"), Descriptor::Type(property));
    record.set(Code("from"), container);
    return Descriptor::ObjectSpecifier(std::move(record));
}

Descriptor PropertySpecifier(FourCharCode property) {
    return PropertySpecifier(property, Descriptor::Null());
}

const FourCharCode* ApplicationPropertyOf(const Descriptor& specifier) {
    const Record* record = specifier.asRecord();
    // A "reco" with the same four entries is refused: only an "obj " counts.
    if (specifier.type() != Code("obj ") || !record)
        return nullptr;
    const Descriptor* want = record->find(Code("want"));
    const Descriptor* form = record->find(Code("form"));
    const Descriptor* seld = record->find(Code("seld"));
    const Descriptor* from = record->find(Code("from"));
    if (!want || !form || !seld || !from)
        return nullptr;
    if (!(*want == Descriptor::Type(Code("prop"))))
        return nullptr;
    if (!(*form == Descriptor::Enum(Code("prop"))))
        return nullptr;
    // The selector must be a "type", not an "enum", and a non-null container means some other
    // object's property.
    if (seld->type() != Code("type") || from->type() != Code("null"))
        return nullptr;
    // The code lives inside the specifier's shared record, so the pointer stays valid while the
    // specifier or a copy of it does.
    return seld->asCode();
}

// Recursion goes as deep as the nesting. For {a: {b: {}}, c: 1}: {} gives 0, {b: {}} gives 1, and
// the whole record gives 2.
int NestingDepth(const Record& record) {
    int deepest = 0;
    for (const auto& entry : record.entries()) {
        if (const Record* inner = entry.second.asRecord()) {
            deepest = std::max(deepest, 1 + NestingDepth(*inner));
        }
    }
    return deepest;
}

namespace {

std::string ShortestDouble(double value) {
    char buffer[64];
    // to_chars with no format writes the shortest text that reads back as the same double, so 0.1
    // prints as "0.1"; 64 bytes is enough for any double.
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

// Writes the low `digits` nibbles, most significant first, dropping higher bits: Hex(0x1B, 2) is
// "1b" and Hex(0x85, 4) is "0085".
std::string Hex(unsigned value, int digits) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string out;
    for (int shift = 4 * (digits - 1); shift >= 0; shift -= 4)
        out += kDigits[(value >> shift) & 0xF];
    return out;
}

// The escape of the character that starts at text[i], or "" when it prints as it is; `length`
// receives how many bytes it takes.
std::string EscapeAt(std::string_view text, size_t i, char quote, size_t& length) {
    // Past the end the lambda gives 0, so a sequence cut off at the end of the text matches no
    // multi-byte case and is copied as it is.
    auto byte = [&](size_t k) { return k < text.size() ? static_cast<unsigned char>(text[k]) : 0; };
    unsigned char c = byte(i);
    length = 1;
    switch (c) {
        case '\n':
            return "\\n";
        case '\t':
            return "\\t";
        case '\r':
            return "\\r";
        case '\\':
            return "\\\\";
        default:
            break;
    }
    if (c == static_cast<unsigned char>(quote))
        return std::string("\\") + quote;
    if (c < 0x20 || c == 0x7F)
        return "\\x" + Hex(c, 2);
    if (c == 0xC2 && byte(i + 1) >= 0x80 && byte(i + 1) <= 0x9F) {
        length = 2;
        return "\\u" + Hex(byte(i + 1), 4);
    }
    // E2 80 A8 and E2 80 A9 encode U+2028 and U+2029: 0x2000 + (0xA8 - 0x80) is 0x2028.
    if (c == 0xE2 && byte(i + 1) == 0x80 && (byte(i + 2) == 0xA8 || byte(i + 2) == 0xA9)) {
        length = 3;
        return "\\u" + Hex(0x2000 + (byte(i + 2) - 0x80), 4);
    }
    // Any other byte, including each byte of another multi-byte character, is copied one at a time
    // with length 1.
    return {};
}

std::string DescribeRecord(const Record& record) {
    std::string out = "{";
    for (const auto& [key, value] : record.entries()) {
        // A size above 1 means an entry already follows the "{", so a separator is needed. Keys
        // are escaped with ':' as the quote, so a colon in a key shows as "\:".
        if (out.size() > 1)
            out += ", ";
        out += Printable(key.view(), ':') + ": " + Describe(value);
    }
    return out + "}";
}

}  // namespace

// The descriptor's type is not shown, so "type" and "enum" print alike, as do "obj " and "reco". A
// monostate reaches the final "null".
std::string Describe(const Descriptor& descriptor) {
    if (const double* d = descriptor.asDouble())
        return ShortestDouble(*d);
    if (const int32_t* i = descriptor.asLong())
        return std::to_string(*i);
    if (const bool* b = descriptor.asBool())
        return *b ? "true" : "false";
    if (const std::string* s = descriptor.asText())
        return "\"" + Printable(*s, '"') + "\"";
    if (const FourCharCode* c = descriptor.asCode())
        return "'" + Printable(c->view(), '\'') + "'";
    if (const Record* r = descriptor.asRecord())
        return DescribeRecord(*r);
    return "null";
}

std::string Printable(std::string_view text, char quote) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        size_t length = 1;
        std::string escape = EscapeAt(text, i, quote, length);
        if (escape.empty())
            out.append(text.substr(i, length));
        else
            out += escape;
        i += length;
    }
    return out;
}

}  // namespace appleevents
