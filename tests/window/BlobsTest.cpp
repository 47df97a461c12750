// The window's eight blobs: the lengths the definition states, each read back, entry by entry,
// against the property tables of the class it is applied to, ending exactly at its last byte, and
// the place and text that each sets held against the design written down apart from them.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/Startup.h"
#include "platform/framework/windows/PushButton.h"
#include "platform/framework/windows/StaticText.h"
#include "platform/framework/windows/TextField.h"
#include "platform/runtime/Runtime.h"
#include "tests/window/BlobReader.h"
#include "tests/window/WindowDesign.h"
#include "widgets/ShowURLText.h"
#include "window/MainWin.h"
#include "window/MainWinBlobs.h"
#include "window/Timer1.h"

namespace {

namespace Blobs = MainWin::Blobs;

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
    std::vector<BlobEntry> decoded = DecodeBlob(blob.bytes, GetParam().cls());
    ASSERT_EQ(decoded.size(), blob.entries.size());
    for (size_t i = 0; i < decoded.size(); ++i) {
        SCOPED_TRACE("entry " + std::to_string(i) + " " + std::string(blob.entries[i].name));
        EXPECT_EQ(decoded[i].name, blob.entries[i].name);
        EXPECT_EQ(decoded[i].typeCode, blob.entries[i].typeCode);
        EXPECT_EQ(decoded[i].number, blob.entries[i].number);
        EXPECT_EQ(decoded[i].text, blob.entries[i].text);
    }
}

// The entries that place an object or give it a text, in the order in which a blob holds them.
std::vector<BlobEntry> PlaceAndText(const Designed& object) {
    std::vector<BlobEntry> entries;
    const std::pair<const char*, std::optional<int32_t>> numbers[] = {{"Left", object.left},
                                                                      {"Top", object.top},
                                                                      {"Width", object.width},
                                                                      {"Height", object.height}};
    for (const auto& [name, value] : numbers) {
        if (value)
            entries.push_back(blob::I4(name, *value));
    }
    if (object.textName)
        entries.push_back(blob::S(object.textName, object.text));
    return entries;
}

bool IsPlaceOrText(const BlobEntry& entry) {
    for (std::string_view name : {"Left", "Top", "Width", "Height", "Title", "Caption", "Text"}) {
        if (entry.name == name)
            return true;
    }
    return false;
}

TEST_P(BlobsTest, PlacesAndNamesItsObjectAsDesigned) {
    const Designed* designed = DesignedNamed(GetParam().name);
    ASSERT_NE(designed, nullptr);
    std::vector<BlobEntry> set;
    for (const BlobEntry& entry : DecodeBlob(GetParam().blob().bytes, GetParam().cls())) {
        if (IsPlaceOrText(entry))
            set.push_back(entry);
    }
    EXPECT_EQ(set, PlaceAndText(*designed));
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
