// The window's eight blobs: the lengths the definition states, and each read back, entry by entry,
// against the property tables of the class it is applied to, ending exactly at its last byte.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Startup.h"
#include "platform/framework/windows/PushButton.h"
#include "platform/framework/windows/StaticText.h"
#include "platform/framework/windows/TextField.h"
#include "platform/runtime/Runtime.h"
#include "widgets/ShowURLText.h"
#include "window/MainWin.h"
#include "window/MainWinBlobs.h"
#include "window/Timer1.h"

namespace {

namespace Blobs = MainWin::Blobs;

uint32_t BigEndian32(const std::string& bytes, size_t at) {
    uint32_t value = 0;
    for (size_t i = 0; i < 4; ++i)
        value = (value << 8) | static_cast<uint8_t>(bytes.at(at + i));
    return value;
}

// Reads the blob as the framework does: the name up to the first 0x20, then a value whose width
// the class's declaration of that name gives. The entries refer into the blob.
std::vector<BlobEntry> Decode(const std::string& bytes, const ClassTable* cls) {
    std::vector<BlobEntry> entries;
    size_t at = 0;
    while (at < bytes.size()) {
        size_t space = bytes.find(' ', at);
        EXPECT_NE(space, std::string::npos) << "a name without its 0x20 at byte " << at;
        if (space == std::string::npos)
            break;
        BlobEntry entry;
        entry.name = std::string_view(bytes).substr(at, space - at);
        const PropertyEntry* property = RuntimeFindProperty(cls, entry.name);
        EXPECT_NE(property, nullptr) << "no property \"" << entry.name << "\"";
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
                for (int i = 0; i < 3; ++i)
                    entry.number = (entry.number << 8) | static_cast<uint8_t>(bytes.at(at++));
                break;
            case BlobEncoding::String: {
                uint32_t length = BigEndian32(bytes, at);
                at += 4;
                entry.text = std::string_view(bytes).substr(at, length);
                at += length;
                break;
            }
            case BlobEncoding::Unsupported:
                ADD_FAILURE() << entry.name << " has a type no blob carries";
                return entries;
        }
        entries.push_back(entry);
    }
    EXPECT_EQ(at, bytes.size()) << "the last entry does not end at the blob's last byte";
    return entries;
}

struct BlobCase {
    const char* name;
    const Blobs::DesignBlob& (*blob)();
    ClassTable* (*cls)();
    size_t length;
    size_t entries;
};

const size_t kAddress = std::string_view(Blobs::kLinkAddress).size();

const BlobCase kCases[] = {
    {"Window", &Blobs::Window, &MainWin::Lookup_, 267 + 8, 21},
    {"StaticText1", &Blobs::StaticText1, &StaticText::Lookup_, 371, 30},
    {"StaticText2", &Blobs::StaticText2, &StaticText::Lookup_, 361, 30},
    {"decreaseButton", &Blobs::decreaseButton, &PushButton::Lookup_, 314, 26},
    {"increaseButton", &Blobs::increaseButton, &PushButton::Lookup_, 314, 26},
    {"Timer1", &Blobs::Timer1, &MainWin::Timer1::Lookup_, 20, 2},
    {"delayField", &Blobs::delayField, &TextField::Lookup_, 448, 37},
    {"ShowURLText1", &Blobs::ShowURLText1, &ShowURLText::Lookup_, 359 + 2 * kAddress, 30},
};

void PrintTo(const BlobCase& blob, std::ostream* out) {
    *out << blob.name;
}

class BlobsTest : public ::testing::TestWithParam<BlobCase> {
  protected:
    void SetUp() override { ModuleInitialize(); }
};

TEST_P(BlobsTest, HasTheStatedLengthAndReadsBackItsEntries) {
    const Blobs::DesignBlob& blob = GetParam().blob();
    EXPECT_EQ(blob.bytes.size(), GetParam().length);
    EXPECT_EQ(blob.entries.size(), GetParam().entries);
    // Equal entries also prove that each type code stated in the definition is the one under
    // which the class declares the name (letter case aside: "Multiline", "MacProcID").
    std::vector<BlobEntry> decoded = Decode(blob.bytes, GetParam().cls());
    ASSERT_EQ(decoded.size(), blob.entries.size());
    for (size_t i = 0; i < decoded.size(); ++i) {
        SCOPED_TRACE("entry " + std::to_string(i) + " " + std::string(blob.entries[i].name));
        EXPECT_EQ(decoded[i].name, blob.entries[i].name);
        EXPECT_EQ(decoded[i].typeCode, blob.entries[i].typeCode);
        EXPECT_EQ(decoded[i].number, blob.entries[i].number);
        EXPECT_EQ(decoded[i].text, blob.entries[i].text);
    }
}

INSTANTIATE_TEST_SUITE_P(EightBlobs, BlobsTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(BlobEncoderTest, RefusesWhatNoBlobCanSay) {
    const BlobEntry bad[][1] = {{blob::I4("Has space", 1)},
                                {blob::Enum("Wide", "i8", 1)},
                                {BlobEntry{"Flag", "b", 2, {}}},
                                {BlobEntry{"Tint", "c", 0x1000000, {}}},
                                {BlobEntry{"Big", "i4", int64_t{1} << 31, {}}},
                                {blob::I4("", 0)}};
    for (const auto& entries : bad)
        EXPECT_THROW(EncodeBlob(entries), RaisedException) << entries[0].name;
}

TEST(BlobEncoderTest, WritesTheFormatByteForByte) {
    const BlobEntry entries[] = {blob::I4("Width", 212), blob::B("Visible", true),
                                 blob::C("TextColor", 0x0000C0), blob::S("Text", "a b")};
    using namespace std::string_literals;
    EXPECT_EQ(EncodeBlob(entries),
              "Width \x00\x00\x00\xD4"s
              "Visible \x01"s
              "TextColor \x00\x00\xC0"s
              "Text \x00\x00\x00\x03"s
              "a b"s);
}

}  // namespace
