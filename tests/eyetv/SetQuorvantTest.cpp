#include <gtest/gtest.h>

#include <bit>
#include <cstdio>
#include <optional>

#include "platform/framework/appleevents/AppleEvent.h"
#include "platform/framework/appleevents/AppleEventObjectSpecifier.h"
#include "tests/appleevents/TestBus.h"
#include "window/MainWin.h"

namespace {

// EyeTV's name on the bus, written out here rather than computed by the code under test.
const QString kEyeTVName = QStringLiteral("org.appframework.AppleEvents.app_45795456");

std::string Bits(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%016llx",
                  static_cast<unsigned long long>(std::bit_cast<uint64_t>(value)));
    return text;
}

// The call as the recording receiver prints it: a "core" event whose direct object is the
// property "ASyO" of the application, with the seconds, bit for bit, under "data".
std::string ExpectedCall(const std::string& eventID, std::optional<double> seconds) {
    std::string specifier =
        "(s:\"obj \",v:{s:\"form\"=(s:\"enum\",v:s:\"prop\"),s:\"from\"=(s:\"null\",v:s:\"\"),"
        "s:\"seld\"=(s:\"type\",v:s:\"ASyO\"),s:\"want\"=(s:\"type\",v:s:\"prop\")})";
    std::string data = seconds ? ",s:\"data\"=(s:\"doub\",v:d:" + Bits(*seconds) + ")" : "";
    return "path=/org/appframework/AppleEvents interface=org.appframework.AppleEvents "
           "member=Handle signature=ssa{s(sv)} args=s:\"core\" s:\"" +
           eventID + "\" {s:\"----\"=" + specifier + data + "}";
}

class EyeTVEventsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        REQUIRE_TEST_BUS();
        // Class tables live for the whole process; build them before counting live objects.
        AppleEvent::Lookup_();
        AppleEventObjectSpecifier::Lookup_();
        NilObjectException::Lookup_();
    }

    void startRecorder() {
        ASSERT_TRUE(receiver_.startServing(ProgramPath("ae_test_receiver"),
                                           {QStringLiteral("--name"), kEyeTVName}))
            << receiver_.errorText();
    }

    Child receiver_;
};

class SetQuorvantValues : public EyeTVEventsTest, public ::testing::WithParamInterface<double> {};

TEST_P(SetQuorvantValues, SendsTheContractsCallWithTheSecondsUnaltered) {
    startRecorder();
    MainWin::SetQuorvant(nullptr, GetParam());
    EXPECT_EQ(receiver_.readLine(), ExpectedCall("setd", GetParam()));
}

// The initial delay, zero, a negative delay and one far beyond any delay a user types.
INSTANTIATE_TEST_SUITE_P(Seconds, SetQuorvantValues,
                         ::testing::Values(0.1, 0.0, -0.05, 2147483.647, -0.0));

TEST_F(EyeTVEventsTest, TwoCallsSendTwoIdenticalEvents) {
    startRecorder();
    MainWin::SetQuorvant(nullptr, 0.1);
    MainWin::SetQuorvant(nullptr, 0.1);
    std::string first = receiver_.readLine();
    EXPECT_EQ(first, ExpectedCall("setd", 0.1));
    EXPECT_EQ(receiver_.readLine(), first);
}

TEST_F(EyeTVEventsTest, GetQuorvantAsksForTheProperty) {
    startRecorder();
    MainWin::GetQuorvant(nullptr);
    EXPECT_EQ(receiver_.readLine(), ExpectedCall("getd", std::nullopt));
}

TEST_F(EyeTVEventsTest, GetQuorvantReturnsWhatTheReceiverHolds) {
    ASSERT_TRUE(receiver_.startServing(ProgramPath("aereceiver"),
                                       {QStringLiteral("--signature"), QStringLiteral("EyTV")}))
        << receiver_.errorText();
    for (double seconds : {0.25, -0.05}) {
        MainWin::SetQuorvant(nullptr, seconds);
        EXPECT_EQ(MainWin::GetQuorvant(nullptr), seconds);
    }
    EXPECT_EQ(receiver_.readLine(), "core/setd ASyO = 0.25");
    EXPECT_EQ(receiver_.readLine(), "core/getd ASyO -> 0.25");
    EXPECT_EQ(receiver_.readLine(), "core/setd ASyO = -0.05");
}

TEST_F(EyeTVEventsTest, WithoutEyeTVEveryCallGoesOnAndGivesItsReferencesBack) {
    int64_t before = RuntimeLiveCount();
    for (int i = 0; i < 3; ++i)
        MainWin::SetQuorvant(nullptr, 0.1);
    EXPECT_EQ(MainWin::GetQuorvant(nullptr), 0.0);
    EXPECT_EQ(RuntimeLiveCount(), before);
}

TEST_F(EyeTVEventsTest, ADeliveredEventGivesItsReferencesBackToo) {
    startRecorder();
    int64_t before = RuntimeLiveCount();
    MainWin::SetQuorvant(nullptr, 0.1);
    EXPECT_FALSE(receiver_.readLine().empty());
    EXPECT_EQ(RuntimeLiveCount(), before);
}

}  // namespace
