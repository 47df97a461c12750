#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

// The writing side of the property-blob format that SetProperties_ reads: a design-time
// definition states each entry as a name, the type code under which the property is declared,
// and a value; the encoder lays them out one after another (name, 0x20, the value in the width
// of its type code).
struct BlobEntry {
    std::string_view name;
    std::string_view typeCode;
    int64_t number = 0;     // an Int32 or enumeration, a Boolean (0 or 1), a Color 0xRRGGBB
    std::string_view text;  // a String

    bool operator==(const BlobEntry&) const = default;
};

namespace blob {
constexpr BlobEntry I4(std::string_view name, int32_t value) {
    return {name, "i4", value, {}};
}
// An enumeration held in an Int32, under its own type code ("i4<PushButton.ButtonFrameStyle>").
constexpr BlobEntry Enum(std::string_view name, std::string_view typeCode, int32_t value) {
    return {name, typeCode, value, {}};
}
constexpr BlobEntry B(std::string_view name, bool value) {
    return {name, "b", value ? 1 : 0, {}};
}
constexpr BlobEntry C(std::string_view name, uint32_t rgb) {
    return {name, "c", rgb, {}};
}
constexpr BlobEntry S(std::string_view name, std::string_view text) {
    return {name, "s", 0, text};
}
}  // namespace blob

// The entries as one blob. A name that is empty or holds a 0x20 byte, a type code that blobs
// cannot carry, or a value that does not fit its type raises a RuntimeException naming the entry.
std::string EncodeBlob(std::span<const BlobEntry> entries);
