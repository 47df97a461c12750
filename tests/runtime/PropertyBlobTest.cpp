/*
 * Tests that SetProperties_ applies a property blob to an object: each entry is a name, one 0x20
 * byte and a value in its type's width, as BlobWriter writes them, and the test expects each entry
 * to reach the matching property's setter. The Blobs fixture gives every test a fresh TestWidget
 * on top of RuntimeTest, which fails a test that leaves live references behind. The cases cover
 * each encoding, separator bytes inside values, letter case, entry order, inherited properties and
 * nil or empty blobs. They also cover malformed entries that raise UnsupportedFormatException, and
 * a blob whose own setter drops the last reference to it.
 */
#include <string>
#include <utility>
#include <vector>

#include "tests/runtime/PropertyRows.h"
#include "tests/runtime/TestClasses.h"
#include "tests/support/BlobWriter.h"

namespace {

using Lines = std::vector<std::string>;
using namespace std::string_literals;

class Blobs : public RuntimeTest {
  protected:
    // The base SetUp runs first because it builds the tables and takes the live-count baseline, so
    // the widget made here counts as live until TearDown resets it.
    void SetUp() override {
        RuntimeTest::SetUp();
        widget_ = RuntimeNewObject(TestWidget::Lookup_());
        // Cleared again after the widget exists, so Trace holds only lines that come from the test
        // body.
        Trace().clear();
    }
    // The widget is dropped before the base TearDown compares live counts, or it would show as a
    // leaked reference.
    void TearDown() override {
        widget_.reset();
        RuntimeTest::TearDown();
    }
    Object* widget() { return widget_.get(); }
    // A nil field reads as "<nil>", so a test can tell a nil String from an empty one.
    std::string text(int32_t offset) {
        Ref<String> value = String::Get(widget(), offset);
        return value ? value->str() : "<nil>";
    }

  private:
    Ref<Object> widget_;
};

// 212 is 0xD4, so be32 writes 00 00 00 D4 after the 0x20 byte, and true is the single byte 01; the
// two entries are then applied as one run of bytes, with nothing between them.
TEST_F(Blobs, WindowExampleBytesEncodeAndApply) {
    EXPECT_EQ(BlobWriter().i4("Width", 212).bytes, "\x57\x69\x64\x74\x68\x20\x00\x00\x00\xD4"s);
    EXPECT_EQ(BlobWriter().b("Visible", true).bytes, "\x56\x69\x73\x69\x62\x6C\x65\x20\x01"s);
    SetProperties_(widget(),
                   "\x57\x69\x64\x74\x68\x20\x00\x00\x00\xD4"
                   "\x56\x69\x73\x69\x62\x6C\x65\x20\x01"s);
    EXPECT_EQ(Int32::Get(widget(), TestWidget::kWidth), 212);
    EXPECT_TRUE(Boolean::Get(widget(), TestWidget::kVisible));
}

// The Width value is written as -2147483647 - 1 because 2147483648 does not fit in an int literal;
// c writes the three bytes 12 34 56, and s writes the length 00 00 00 03 before "100".
TEST_F(Blobs, EveryEncodingReachesItsSetter) {
    SetProperties_(widget(), BlobWriter()
                                 .i4("Width", -2147483647 - 1)
                                 .i4("Mode", 3)
                                 .b("Visible", true)
                                 .b("MultiLine", false)
                                 .s("Text", "100")
                                 .c("TextColor", 0x123456)
                                 .bytes);
    EXPECT_EQ(Int32::Get(widget(), TestWidget::kWidth), INT32_MIN);
    EXPECT_EQ(Int32::Get(widget(), TestWidget::kMode), 3);
    EXPECT_TRUE(Boolean::Get(widget(), TestWidget::kVisible));
    EXPECT_FALSE(Boolean::Get(widget(), TestWidget::kMultiLine));
    EXPECT_EQ(text(TestWidget::kText), "100");
    EXPECT_EQ(Color::Get(widget(), TestWidget::kTextColor), 0x123456u);
}

// Values may hold any byte, 0x20 among them; the entries after such a value are still found.
TEST_F(Blobs, ValuesHoldingTheSeparatorByteDoNotEndTheEntry) {
    struct Case {
        const char* what;
        BlobWriter blob;
        int32_t width;
        std::string text;
    };
    // 0x20202020 makes every value byte a 0x20, and 32 is 0x20 itself, written as 00 00 00 20; in
    // each case a later entry must still be found. Each case uses a different width, so a Width
    // value left over from an earlier case cannot pass.
    const Case cases[] = {
        {"string with blanks", BlobWriter().s("Text", "Audio delay:").i4("Width", 1), 1,
         "Audio delay:"},
        {"Int32 of four 0x20 bytes", BlobWriter().i4("Width", 0x20202020).s("Text", "x"),
         0x20202020, "x"},
        {"Int32 32", BlobWriter().i4("Width", 32).s("Text", " "), 32, " "},
        {"string of one blank", BlobWriter().s("Text", " ").i4("Width", 7), 7, " "},
        {"empty string", BlobWriter().s("Text", "").i4("Width", 9), 9, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Text is cleared before each case so that an earlier case's string cannot satisfy the
        // expectation.
        String::Set(widget(), TestWidget::kText, nullptr);
        SetProperties_(widget(), c.blob.bytes);
        EXPECT_EQ(Int32::Get(widget(), TestWidget::kWidth), c.width);
        EXPECT_EQ(text(TestWidget::kText), c.text);
    }
    // An empty string is its name, the 0x20 byte and a zero length of four bytes, with no text
    // after it.
    EXPECT_EQ(BlobWriter().s("Text", "").bytes, "Text \0\0\0\0"s);
}

// Every name here differs from its row's name only in letter case.
TEST_F(Blobs, NamesMatchWithoutRegardToLetterCase) {
    SetProperties_(widget(), BlobWriter()
                                 .b("Multiline", true)
                                 .i4("WIDTH", 5)
                                 .c("textcolor", 0xFFFFFF)
                                 .s("TeXt", "after")
                                 .bytes);
    EXPECT_TRUE(Boolean::Get(widget(), TestWidget::kMultiLine));
    EXPECT_EQ(Int32::Get(widget(), TestWidget::kWidth), 5);
    EXPECT_EQ(Color::Get(widget(), TestWidget::kTextColor), 0xFFFFFFu);
    EXPECT_EQ(text(TestWidget::kText), "after");
}

TEST_F(Blobs, NamesDifferingInOneInnerLetterStayApart) {
    struct Case {
        bool top;
        bool tip;
    };
    // Both combinations run, so each name must land in its own field and never in the other one.
    for (Case c : {Case{true, false}, Case{false, true}}) {
        SetProperties_(widget(), BlobWriter().b("locktop", c.top).b("LOCKTIP", c.tip).bytes);
        EXPECT_EQ(Boolean::Get(widget(), TestWidget::kLockTop), c.top);
        EXPECT_EQ(Boolean::Get(widget(), TestWidget::kLockTip), c.tip);
    }
    // Lookup expects neither a near miss nor a prefix to match a property.
    EXPECT_EQ(RuntimeFindProperty(TestWidget::Lookup_(), "LockTap"), nullptr);
    EXPECT_EQ(RuntimeFindProperty(TestWidget::Lookup_(), "Lock"), nullptr);
}

TEST_F(Blobs, EntriesApplyInOrderAndALaterOneOverrides) {
    SetProperties_(widget(), BlobWriter()
                                 .i4("Width", 1)
                                 .s("Caption", "first")
                                 .i4("Width", 2)
                                 .s("Caption", "second")
                                 .bytes);
    // Only Width's setter writes to Trace, so the two Caption entries leave no line there.
    EXPECT_EQ(Trace(), (Lines{"Width=1", "Width=2"}));
    EXPECT_EQ(Int32::Get(widget(), TestWidget::kWidth), 2);
    EXPECT_EQ(text(TestWidget::kCaption), "second");
}

// Count and Title come from TestBase and are given here in lower case; Level is TestChild's own
// property.
TEST_F(Blobs, AncestorsPropertiesAreFound) {
    Ref<Object> child = RuntimeNewObject(TestChild::Lookup_());
    SetProperties_(child.get(), BlobWriter().i4("count", 3).i4("Level", 4).s("title", "t").bytes);
    EXPECT_EQ(Int32::Get(child.get(), TestBase::kCount), 3);
    EXPECT_EQ(Int32::Get(child.get(), TestChild::kLevel), 4);
    EXPECT_EQ(String::Get(child.get(), TestBase::kTitle)->str(), "t");
}

TEST_F(Blobs, BlobAsAStringAndEmptyOrNilBlobs) {
    Ref<String> blob = String::Make(BlobWriter().i4("Width", 12).bytes);
    // A blob can also be passed as a String.
    SetProperties_(widget(), blob.get());
    EXPECT_EQ(Int32::Get(widget(), TestWidget::kWidth), 12);
    // A nil String and an empty view are both expected to do nothing, so Trace still holds only
    // the one line from the first call.
    SetProperties_(widget(), static_cast<String*>(nullptr));
    SetProperties_(widget(), std::string_view());
    EXPECT_EQ(Trace(), (Lines{"Width=12"}));
    // A nil target object is expected to raise NilObjectException.
    Ref<Object> raised = Raised([&] { SetProperties_(nullptr, blob.get()); });
    EXPECT_TRUE(RuntimeObjectIsa(raised.get(), NilObjectException::Lookup_()));
}

// Each bad entry follows a good one ("Width" 77): the good one keeps its effect, and the error
// names the bad entry (its number and, when it has one, its name) and the reason.
TEST_F(Blobs, BadEntriesRaiseUnsupportedFormatNamingEntryAndReason) {
    struct Case {
        const char* what;
        std::string bad;
        const char* name;  // in the message as "(\"name\")"; nullptr when the entry has none
        const char* reason;
    };
    // Truncation cases count the bytes left after the 0x20: "Width \x00\x00\x01" leaves 3 of 4,
    // and "Text \x00\x00" leaves 2 of the 4 length bytes; the length FF FF FF FF is read as
    // 4294967295. An entry that starts with the 0x20 byte has an empty name.
    const Case cases[] = {
        {"unknown name", BlobWriter().i4("Nope", 1).bytes, "Nope", "no property of that name"},
        {"no 0x20 before the end", "Width", nullptr, "without its 0x20 byte"},
        {"empty name", " \x00\x00\x00\x01"s, nullptr, "empty name"},
        {"Single property", BlobWriter().i4("TextSize", 1).bytes, "TextSize", "\"f4\""},
        {"object property", BlobWriter().i4("Owner", 1).bytes, "Owner", "\"o<TestBase>\""},
        {"Double property", BlobWriter().i4("Ratio", 1).bytes, "Ratio", "\"f8\""},
        {"read-only property", BlobWriter().i4("Serial", 1).bytes, "Serial", "read-only"},
        {"truncated Int32", "Width \x00\x00\x01"s, "Width",
         "the Int32 value needs 4 bytes but only 3 remain"},
        {"truncated Boolean", "Visible ", "Visible",
         "the Boolean value needs 1 bytes but only 0 remain"},
        {"truncated Color", "TextColor \xFF\xFF"s, "TextColor",
         "the Color value needs 3 bytes but only 2 remain"},
        {"truncated String length", "Text \x00\x00"s, "Text",
         "the String length needs 4 bytes but only 2 remain"},
        {"truncated String text",
         "Text \x00\x00\x00\x05"
         "abc"s,
         "Text", "the String text needs 5 bytes but only 3 remain"},
        {"huge String length",
         "Text \xFF\xFF\xFF\xFF"
         "abc"s,
         "Text", "the String text needs 4294967295 bytes"},
        {"bad Boolean byte", "Visible \x02"s, "Visible", "must be 0 or 1, not 2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Width and Text are reset, so that 77 and a nil Text after the raise can only come from
        // this case.
        Int32::Set(widget(), TestWidget::kWidth, 0);
        String::Set(widget(), TestWidget::kText, nullptr);
        Ref<Object> raised = Raised(
            [&] { SetProperties_(widget(), BlobWriter().i4("Width", 77).raw(c.bad).bytes); });
        ASSERT_TRUE(raised);
        EXPECT_EQ(raised->classTable(), UnsupportedFormatException::Lookup_());
        std::string message = RuntimeExceptionMessage(raised.get());
        EXPECT_NE(message.find("entry 2"), std::string::npos) << message;
        if (c.name) {
            EXPECT_NE(message.find("(\""s + c.name + "\")"), std::string::npos) << message;
        }
        EXPECT_NE(message.find(c.reason), std::string::npos) << message;
        // Width stays 77: entries applied before the bad one are not undone.
        EXPECT_EQ(Int32::Get(widget(), TestWidget::kWidth), 77);
        EXPECT_EQ(String::Get(widget(), TestWidget::kText).get(), nullptr);
        // Serial must stay 0, so the read-only case wrote nothing.
        EXPECT_EQ(Int32::Get(widget(), TestWidget::kSerial), 0);
    }
}

}  // namespace

// A setter that drops the caller's last reference to the very blob being applied.
namespace BlobDropper {
// State shared between the test and the two setters, which receive only the object, offset and
// value.
String* gBlob = nullptr;
uint32_t gBlobHandle = 0;
bool gBlobAliveAtSecondEntry = false;
ClassTable* gTable = nullptr;

// std::exchange clears gBlob and unlocks the pointer it held, which gives up the blob's only
// reference while the blob is being applied.
void DropBlob(Object*, int32_t, int32_t) {
    RuntimeUnlockString(std::exchange(gBlob, nullptr));
}
// Runs for the second entry and records whether the blob's handle still resolves at that moment.
void CheckBlob(Object*, int32_t, int32_t) {
    gBlobAliveAtSecondEntry = RuntimeResolveHandle(gBlobHandle) != nullptr;
}

// Builds the class on first call and caches it in gTable. It has two Int32 rows, at offsets 24 and
// 28 of a 32-byte object.
ClassTable* Lookup_() {
    if (gTable)
        return gTable;
    // The 2 in the sixth position matches the two rows written below; TestBase passes its property
    // count in the same position.
    gTable = RuntimeNewClass(nullptr, 0, 0, 0, 0, 2, 0);
    WriteClassHeader(gTable, "BlobDropper", 0, 32);
    WriteVtable(gTable, {});
    PropertyRow drop = StoredRow<Int32>(0, "Drop", "i4", 24);
    // The stored setter is replaced, so the Drop entry runs DropBlob instead of writing the field.
    drop.setter = Fn(&DropBlob);
    WriteProperty(gTable, drop);
    PropertyRow check = StoredRow<Int32>(1, "Check", "i4", 28);
    check.setter = Fn(&CheckBlob);
    WriteProperty(gTable, check);
    return gTable;
}
}  // namespace BlobDropper

TEST(BlobLifetime, ABlobStaysAliveWhileItsOwnSettersRun) {
    BlobDropper::Lookup_();
    Ref<Object> dropper = RuntimeNewObject(BlobDropper::Lookup_());
    Ref<String> blob = String::Make(BlobWriter().i4("Drop", 1).i4("Check", 2).bytes);
    // The handle is taken while the Ref still owns the blob, so the blob can be looked up after
    // every pointer to it is gone.
    BlobDropper::gBlobHandle = blob->handle();
    // leak gives up the Ref's ownership, leaving gBlob as the blob's only reference.
    BlobDropper::gBlob = blob.leak();  // the setter drops this, the only reference
    SetProperties_(dropper.get(), BlobDropper::gBlob);
    // The blob is expected to stay alive during the second setter, after its last outside
    // reference was dropped by the first.
    EXPECT_TRUE(BlobDropper::gBlobAliveAtSecondEntry);
    // Once SetProperties_ returns, the blob is expected to be freed.
    EXPECT_EQ(RuntimeResolveHandle(BlobDropper::gBlobHandle), nullptr);  // released afterwards
}
