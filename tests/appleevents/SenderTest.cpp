#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTimer>

#include "platform/appleevents/EventSender.h"
#include "tests/appleevents/TestBus.h"

namespace {

using namespace appleevents;
using std::chrono::milliseconds;

// Tests give their receivers a signature of their own, so nothing else on a shared bus answers.
const char* kSignature = "QvTs";
const QString kName = QStringLiteral("org.appframework.AppleEvents.app_51765473");

Event SetEvent() {
    Event event{Code("core"), Code("setd"), Code(kSignature), {}};
    event.parameters.set(DirectObjectKey(), PropertySpecifier(Code("ASyO")));
    event.parameters.set(Code("data"), Descriptor::Double(0.1));
    return event;
}

class SenderTest : public ::testing::Test {
  protected:
    void SetUp() override { REQUIRE_TEST_BUS(); }

    void startReceiver(const char* mode) {
        ASSERT_TRUE(receiver_.startServing(
            ProgramPath("ae_test_receiver"),
            {QStringLiteral("--name"), kName, QStringLiteral("--mode"), QLatin1String(mode)}))
            << receiver_.errorText();
    }

    Child receiver_;
};

TEST_F(SenderTest, AnAnsweredSendSucceeds) {
    startReceiver("answer");
    EXPECT_EQ(EventSender::Session().send(SetEvent()), SendOutcome::kAnswered);
}

TEST_F(SenderTest, WithNoReceiverTheSendFailsAtOnce) {
    EventSender::Session().send(SetEvent());  // connects to the bus
    milliseconds best = milliseconds::max();
    for (int i = 0; i < 3; ++i) {
        SendOutcome outcome = SendOutcome::kAnswered;
        best = std::min(best, Timed([&] { outcome = EventSender::Session().send(SetEvent()); }));
        EXPECT_EQ(outcome, SendOutcome::kNoReceiver);
    }
    EXPECT_LT(best.count(), 50);
}

TEST_F(SenderTest, AReceiverThatNeverAnswersCostsTheBoundAndNoMore) {
    startReceiver("never");
    SendOutcome outcome = SendOutcome::kAnswered;
    milliseconds took = Timed([&] { outcome = EventSender::Session().send(SetEvent()); });
    EXPECT_EQ(outcome, SendOutcome::kTimedOut);
    EXPECT_GE(took.count(), 200);
    EXPECT_LT(took.count(), 1500);
}

TEST_F(SenderTest, WhileItWaitsNoTimerOfTheCallerRuns) {
    startReceiver("never");
    bool fired = false;
    QTimer::singleShot(0, [&] { fired = true; });
    EventSender::Session().send(SetEvent());
    EXPECT_FALSE(fired);
    // The timer was live all along: it runs as soon as the loop runs again.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    EXPECT_TRUE(fired);
}

TEST_F(SenderTest, AReplyWithAnErrorNumberOrOfTheWrongShapeIsAFailure) {
    struct Case {
        const char* mode;
        SendOutcome outcome;
    } cases[] = {{"errn=-1708", SendOutcome::kErrorReply},
                 {"errn=0", SendOutcome::kAnswered},
                 {"badreply", SendOutcome::kFailed}};
    for (const Case& c : cases) {
        Child receiver;
        ASSERT_TRUE(receiver.startServing(
            ProgramPath("ae_test_receiver"),
            {QStringLiteral("--name"), kName, QStringLiteral("--mode"), QLatin1String(c.mode)}));
        Record reply;
        EXPECT_EQ(EventSender::Session().send(SetEvent(), &reply), c.outcome) << c.mode;
        EXPECT_EQ(Succeeded(c.outcome),
                  ReplyErrorNumber(reply) == 0 && c.outcome != SendOutcome::kFailed);
    }
}

TEST(SenderWithoutBus, EverySendFailsAndTheCallerGoesOn) {
    EnsureCoreApplication();
    EventSender sender("unix:path=/nonexistent/quorvant-no-bus");
    for (int i = 0; i < 2; ++i) {
        SendOutcome outcome = SendOutcome::kAnswered;
        milliseconds took = Timed([&] { outcome = sender.send(SetEvent()); });
        EXPECT_EQ(outcome, SendOutcome::kNoBus);
        EXPECT_LT(took.count(), 1000);
    }
}

}  // namespace
