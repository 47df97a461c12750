// AppleEvent.Send's Boolean, as the program sees it: True only for an answered event, and the
// reply's error number readable after a False.
#include <gtest/gtest.h>

#include <ostream>

#include "platform/framework/appleevents/AppleEvent.h"
#include "platform/framework/appleevents/AppleEventObjectSpecifier.h"
#include "tests/appleevents/TestBus.h"

namespace {

const QString kName = QStringLiteral("org.appframework.AppleEvents.app_51765473");

Ref<String> S(const char* text) {
    return String::Make(text);
}

// The same event for every case, so only the receiver's mode differs between them.
Ref<Object> SetEvent() {
    Ref<Object> event = NewAppleEvent(S("core").get(), S("setd").get(), S("QvTs").get());
    Ref<Object> specifier = GetPropertyObjectDescriptor(nullptr, S("ASyO").get());
    AppleEvent::SetObjectSpecifierParam(event.get(), S("----").get(), specifier.get());
    AppleEvent::SetDoubleParam(event.get(), S("data").get(), 0.1);
    return event;
}

struct SendCase {
    const char* name;
    const char* mode;  // of the test receiver; nullptr: no receiver at all
    // What Send's Boolean must be.
    bool sent;
    // The reply's error number after the send: zero for both successes and for failures that carry
    // no number, such as a late or malformed reply.
    int32_t errorNumber;
};

// errn=0 counts as answered: only a nonzero number makes Send false, whatever its sign.
const SendCase kSendCases[] = {
    {"Answered", "answer", true, 0},
    {"AnsweredWithAZeroErrorNumber", "errn=0", true, 0},
    {"NoReceiver", nullptr, false, 0},
    {"ReplyLaterThanTheBound", "late=600", false, 0},
    {"NegativeErrorNumber", "errn=-1708", false, -1708},
    {"PositiveErrorNumber", "errn=1", false, 1},
    {"MalformedReply", "badreply", false, 0},
};

// gtest uses this overload to print a case by its name instead of its raw bytes.
void PrintTo(const SendCase& c, std::ostream* out) {
    *out << c.name;
}

class AppleEventSend : public ::testing::TestWithParam<SendCase> {
  protected:
    void SetUp() override { REQUIRE_TEST_BUS(); }
};

TEST_P(AppleEventSend, IsTrueOnlyForAnAnsweredEvent) {
    const SendCase& c = GetParam();
    Child receiver;
    // Without a mode, nothing owns the name, and the send must find no receiver.
    if (c.mode) {
        ASSERT_TRUE(receiver.startServing(
            ProgramPath("ae_test_receiver"),
            {QStringLiteral("--name"), kName, QStringLiteral("--mode"), QLatin1String(c.mode)}))
            << receiver.errorText();
    }
    Ref<Object> event = SetEvent();
    // Send is reached through its slot, as the program calls it.
    EXPECT_EQ(CallSlot(event.get(), AppleEvent::kSendSlot), c.sent);
    EXPECT_EQ(AppleEvent::ReplyErrorNumber::Get(event.get(), 0), c.errorNumber);
}

INSTANTIATE_TEST_SUITE_P(Replies, AppleEventSend, ::testing::ValuesIn(kSendCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
