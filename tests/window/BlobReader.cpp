/*
 * Decodes a property blob back into name, type code and value entries. Each value's width comes
 * from the type code under which the class declares that name, looked up with RuntimeFindProperty.
 * A missing separator, an unknown name or an unsupported type adds a test failure and stops the
 * decoding, and the last check requires the decoding to end exactly at the blob's last byte.
 */
#include "tests/window/BlobReader.h"

#include <gtest/gtest.h>

#include "platform/runtime/Runtime.h"

namespace {

uint32_t BigEndian32(const std::string& bytes, size_t at) {
    uint32_t value = 0;
    for (size_t i = 0; i < 4; ++i)
        value = (value << 8) | static_cast<uint8_t>(bytes.at(at + i));
    return value;
}

}  // namespace

std::vector<BlobEntry> DecodeBlob(const std::string& bytes, const ClassTable* cls) {
    std::vector<BlobEntry> entries;
    size_t at = 0;
    while (at < bytes.size()) {
        size_t space = bytes.find(' ', at);
        EXPECT_NE(space, std::string::npos) << "a name without its 0x20 at byte " << at;
        // Without a separator there is no end to the name, so decoding stops and the length check
        // below reports the bytes left over.
        if (space == std::string::npos)
            break;
        BlobEntry entry;
        entry.name = std::string_view(bytes).substr(at, space - at);
        const PropertyEntry* property = RuntimeFindProperty(cls, entry.name);
        EXPECT_NE(property, nullptr) << "no property \"" << entry.name << "\"";
        // An undeclared name leaves the value's width unknown, so nothing after it can be read.
        if (!property)
            break;
        entry.typeCode = String::ViewOf(property->typeCode);
        at = space + 1;
        switch (BlobEncodingOf(entry.typeCode)) {
            case BlobEncoding::Int32:
                entry.number = static_cast<int32_t>(BigEndian32(bytes, at));
                at += 4;
                break;
            case BlobEncoding::Boolean:
                entry.number = static_cast<uint8_t>(bytes.at(at));
                at += 1;
                break;
            case BlobEncoding::Color:
                // Colours take three bytes, most significant first: for example, 00 00 C0 gives
                // 0xC0.
                for (int i = 0; i < 3; ++i)
                    entry.number = (entry.number << 8) | static_cast<uint8_t>(bytes.at(at++));
                break;
            case BlobEncoding::String: {
                uint32_t length = BigEndian32(bytes, at);
                at += 4;
                // substr clamps a length that runs past the end, but at still moves past the end,
                // so the final check fails.
                entry.text = std::string_view(bytes).substr(at, length);
                at += length;
                break;
            }
            case BlobEncoding::Unsupported:
                ADD_FAILURE() << entry.name << " has a type no blob carries";
                // Returns without the final length check, because the failure has already been
                // reported.
                return entries;
        }
        entries.push_back(entry);
    }
    EXPECT_EQ(at, bytes.size()) << "the last entry does not end at the blob's last byte";
    return entries;
}

void PrintTo(const BlobEntry& entry, std::ostream* out) {
    *out << entry.name << " (" << entry.typeCode << ") ";
    if (BlobEncodingOf(entry.typeCode) == BlobEncoding::String)
        *out << '"' << entry.text << '"';
    else
        *out << entry.number;
}
