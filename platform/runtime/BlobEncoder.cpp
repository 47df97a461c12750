/*
 * Serializes a list of property entries into one byte string: each entry becomes its name, a 0x20
 * byte, then its value in the layout its type code selects. Entries follow one another in the
 * given order with no count or terminator between them, and the first entry that fails a check
 * raises before any result is returned.
 */
#include "platform/runtime/BlobEncoder.h"

#include <limits>

#include "platform/runtime/Exceptions.h"
#include "platform/runtime/TypeCodes.h"

namespace {

// Writes the four bytes most significant first, so 0x01020304 appends 01 02 03 04.
void AppendBigEndian32(std::string& out, uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8)
        out += static_cast<char>((value >> shift) & 0xFF);
}

[[noreturn]] void RaiseBadEntry(size_t index, const BlobEntry& entry, const std::string& why) {
    RaiseRuntimeException("blob entry " + std::to_string(index) + " (\"" + std::string(entry.name) +
                          "\", type \"" + std::string(entry.typeCode) + "\"): " + why);
}

bool InRange(int64_t value, int64_t low, int64_t high) {
    return value >= low && value <= high;
}

}  // namespace

std::string EncodeBlob(std::span<const BlobEntry> entries) {
    std::string out;
    for (size_t i = 0; i < entries.size(); ++i) {
        const BlobEntry& entry = entries[i];
        // The 0x20 byte ends the name, so a space inside the name would split it early.
        if (entry.name.empty() || entry.name.find(' ') != std::string_view::npos)
            RaiseBadEntry(i, entry, "a name must be non-empty and hold no 0x20 byte");
        out += entry.name;
        out += ' ';
        switch (BlobEncodingOf(entry.typeCode)) {
            case BlobEncoding::Int32:
                if (!InRange(entry.number, std::numeric_limits<int32_t>::min(),
                             std::numeric_limits<int32_t>::max())) {
                    RaiseBadEntry(i, entry, "the value lies outside the Int32 range");
                }
                // The int32 to uint32 cast keeps the two's-complement bits, so -2 is written as FF
                // FF FF FE.
                AppendBigEndian32(out, static_cast<uint32_t>(static_cast<int32_t>(entry.number)));
                break;
            case BlobEncoding::Boolean:
                if (!InRange(entry.number, 0, 1))
                    RaiseBadEntry(i, entry, "a Boolean is 0 or 1");
                out += static_cast<char>(entry.number);
                break;
            case BlobEncoding::Color:
                if (!InRange(entry.number, 0, 0xFFFFFF))
                    RaiseBadEntry(i, entry, "a Color is 0xRRGGBB");
                // The three color bytes go out red first: 0x123456 is written as 12 34 56.
                out += static_cast<char>((entry.number >> 16) & 0xFF);
                out += static_cast<char>((entry.number >> 8) & 0xFF);
                out += static_cast<char>(entry.number & 0xFF);
                break;
            case BlobEncoding::String:
                if (entry.text.size() > std::numeric_limits<uint32_t>::max())
                    RaiseBadEntry(i, entry, "the text is longer than a blob can say");
                // A four-byte length precedes the text, so "ab" becomes 00 00 00 02 61 62.
                AppendBigEndian32(out, static_cast<uint32_t>(entry.text.size()));
                out += entry.text;
                break;
            case BlobEncoding::Unsupported:
                RaiseBadEntry(i, entry, "a blob cannot carry a value of this type");
        }
    }
    return out;
}
