/*
 * Checks which byte strings become a four-byte code through Parse, From and Code, and the reason
 * given for each string that is refused. Also checks the bus name built from a signature, and that
 * framework entry points raise a RuntimeException naming the argument that holds a bad code. A
 * code is four bytes, not four characters, and must be UTF-8 without NUL. Parse takes a name for
 * the bytes to put in its message. Code throws std::logic_error, because it is meant for codes
 * written into the source.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/appleevents/BusNames.h"
#include "platform/appleevents/FourCharCode.h"
#include "platform/framework/appleevents/AppleEvent.h"
#include "platform/framework/appleevents/AppleEventObjectSpecifier.h"

using appleevents::Code;
using appleevents::FourCharCode;
using appleevents::Result;

namespace {

struct CodeCase {
    const char* name;
    std::string bytes;
    const char* fault;  // nullptr: a good code
};

// Length counts bytes: é12 is accepted as four, while a six-byte string is refused as 6 bytes
// whatever its letters are.
const CodeCase kCodes[] = {
    {"Signature", "EyTV", nullptr},
    {"WithSpace", "obj ", nullptr},
    {"Dashes", "----", nullptr},
    {"TwoByteLetter",
     "\xC3\xA9"
     "12",
     nullptr},
    {"Empty", "", "0 bytes"},
    {"Short", "cor", "3 bytes"},
    {"Long", "cores", "5 bytes"},
    {"FourLettersInSixBytes", "\xE6\x97\xA5\xE6\x9C\xAC", "6 bytes"},
    {"Nul", std::string("co\0e", 4), "NUL"},
    {"NotUtf8",
     "\xFF\xFE"
     "ab",
     "UTF-8"},
    {"CutSequence",
     "ab\xC3"
     "c",
     "UTF-8"},
    {"Surrogate",
     "\xED\xA0\x80"
     "a",
     "UTF-8"},
};

class CodeTable : public ::testing::TestWithParam<CodeCase> {};

TEST_P(CodeTable, IsTakenWholeOrRefusedWithItsReason) {
    const CodeCase& c = GetParam();
    if (!c.fault) {
        ASSERT_TRUE(FourCharCode::Parse(c.bytes));
        // Parse, From and Code all keep the bytes exactly as given.
        EXPECT_EQ(FourCharCode::Parse(c.bytes).value().view(), c.bytes);
        ASSERT_TRUE(FourCharCode::From(c.bytes));
        EXPECT_EQ(FourCharCode::From(c.bytes).value().view(), c.bytes);
        EXPECT_EQ(Code(c.bytes).view(), c.bytes);
        return;
    }
    Result<FourCharCode> refused = FourCharCode::From(c.bytes);
    ASSERT_FALSE(refused);
    EXPECT_NE(refused.error().find(c.fault), std::string::npos) << refused.error();
    // Given a name, Parse must put that name into its reason as well as the fault.
    Result<FourCharCode> named = FourCharCode::Parse(c.bytes, "keyword");
    ASSERT_FALSE(named) << "accepted";
    EXPECT_NE(named.error().find("keyword"), std::string::npos) << named.error();
    EXPECT_NE(named.error().find(c.fault), std::string::npos) << named.error();
    // The same bytes written into the program's source are a mistake in the program.
    EXPECT_THROW(Code(c.bytes), std::logic_error);
}

INSTANTIATE_TEST_SUITE_P(Codes, CodeTable, ::testing::ValuesIn(kCodes),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(BusName, IsTheSignaturesBytesInLowercaseHex) {
    // Each signature byte becomes two lowercase hex digits after a fixed prefix, so a code that
    // holds a two-byte letter still gives eight digits.
    EXPECT_EQ(appleevents::BusNameFor(Code("EyTV")), "org.appframework.AppleEvents.app_45795456");
    EXPECT_EQ(appleevents::BusNameFor(Code("\xC3\xA9z~")),
              "org.appframework.AppleEvents.app_c3a97a7e");
}

// Every framework entry that takes a code refuses a bad one with a RuntimeException that says
// which argument it was.
TEST(FrameworkCodes, BadCodesRaiseARuntimeExceptionNamingTheArgument) {
    auto good = String::Make("core");
    auto bad = String::Make("cor");
    Ref<Object> event = NewAppleEvent(good.get(), good.get(), good.get());
    struct Call {
        const char* expected;
        std::function<void()> run;
    } calls[] = {
        {"event class", [&] { NewAppleEvent(bad.get(), good.get(), good.get()); }},
        {"event ID", [&] { NewAppleEvent(good.get(), bad.get(), good.get()); }},
        {"target signature", [&] { NewAppleEvent(good.get(), good.get(), nullptr); }},
        {"property", [&] { GetPropertyObjectDescriptor(nullptr, bad.get()); }},
        {"keyword",
         [&] { CallSlot(event.get(), AppleEvent::kSetDoubleParamSlot, bad.get(), 1.0); }},
    };
    for (const Call& call : calls) {
        try {
            call.run();
            // Reached only if no exception was raised, which means the bad code was accepted.
            ADD_FAILURE() << call.expected << ": accepted";
        } catch (const RaisedException& e) {
            // The raised object must be a RuntimeException, and its message must name which
            // argument was bad.
            EXPECT_TRUE(RuntimeObjectIsa(e.object(), RuntimeException::Lookup_()));
            EXPECT_NE(std::string(e.what()).find(call.expected), std::string::npos) << e.what();
        }
    }
}

}  // namespace
