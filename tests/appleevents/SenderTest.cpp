#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QTimer>
#include <cstring>

#include "platform/appleevents/EventSender.h"
#include "platform/appleevents/WireCodec.h"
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

// The tests' own receiver, in one of its modes, under the tests' name.
bool StartTestReceiver(Child& receiver, const char* mode) {
    return receiver.startServing(
        ProgramPath("ae_test_receiver"),
        {QStringLiteral("--name"), kName, QStringLiteral("--mode"), QLatin1String(mode)});
}

class SenderTest : public ::testing::Test {
  protected:
    void SetUp() override { REQUIRE_TEST_BUS(); }

    void startReceiver(const char* mode) {
        ASSERT_TRUE(StartTestReceiver(receiver_, mode)) << receiver_.errorText();
    }

    Child receiver_;
};

TEST_F(SenderTest, AnAnsweredSendSucceeds) {
    startReceiver("answer");
    EXPECT_EQ(Outcome(EventSender::Session().send(SetEvent())), "answered");
}

TEST_F(SenderTest, WithNoReceiverTheSendFailsAtOnce) {
    (void)EventSender::Session().send(SetEvent());  // connects to the bus
    milliseconds best = milliseconds::max();
    for (int i = 0; i < 3; ++i) {
        Result<Record> sent = Failure{"not sent"};
        best = std::min(best, Timed([&] { sent = EventSender::Session().send(SetEvent()); }));
        EXPECT_EQ(Outcome(sent), "nobody owns " + kName.toStdString());
    }
    EXPECT_LT(best.count(), 50);
}

// Whatever the receiver does, a send ends within its bound of 250 ms. The limit of 900 ms
// leaves a loaded machine room and still fails a bound of one second.
constexpr int kWellPastTheBoundMs = 900;

TEST_F(SenderTest, AReceiverThatNeverAnswersCostsTheBoundAndNoMore) {
    startReceiver("never");
    Result<Record> sent = Failure{"not sent"};
    milliseconds took = Timed([&] { sent = EventSender::Session().send(SetEvent()); });
    EXPECT_PRED2(StartsWith, Outcome(sent), "no reply from " + kName.toStdString());
    EXPECT_GE(took.count(), 200);
    EXPECT_LT(took.count(), kWellPastTheBoundMs);
}

// A reply too late, or too large to read in what is left of the bound, fails the send within
// the bound; a large reply below the stated size is read.
TEST_F(SenderTest, EveryReplyIsReadWithinTheBoundOrCountsAsAFailure) {
    struct Case {
        const char* mode;
        bool succeeds;
    } cases[] = {
        {"late=600", false},
        {"entries=60000", false},
        {"entries=2000", true},
    };
    for (const Case& c : cases) {
        Child receiver;
        ASSERT_TRUE(StartTestReceiver(receiver, c.mode)) << receiver.errorText();
        Result<Record> sent = Failure{"not sent"};
        milliseconds took = Timed([&] { sent = EventSender::Session().send(SetEvent()); });
        EXPECT_EQ(Succeeded(sent), c.succeeds) << c.mode << ": " << Outcome(sent);
        EXPECT_LT(took.count(), kWellPastTheBoundMs) << c.mode;
        if (c.succeeds && sent) {
            EXPECT_EQ(sent.value().entries().size(), 2000u) << c.mode;
        }
    }
}

// A property specifier whose container chain makes the parameters `depth` records deep.
Event EventNested(int depth) {
    Descriptor specifier = PropertySpecifier(Code("ASyO"));
    for (int level = 1; level < depth; ++level)
        specifier = PropertySpecifier(Code("cwin"), specifier);
    Event event = SetEvent();
    event.parameters.set(DirectObjectKey(), specifier);
    return event;
}

TEST_F(SenderTest, ParametersNestedPastTheLimitAreRefusedBeforeSending) {
    startReceiver("answer");
    EXPECT_EQ(Outcome(EventSender::Session().send(EventNested(kMaxNesting))), "answered");
    EXPECT_FALSE(receiver_.readLine().empty());
    for (int depth : {kMaxNesting + 1, 16}) {
        Result<Record> sent = Failure{"not tried"};
        milliseconds took = Timed([&] { sent = EventSender::Session().send(EventNested(depth)); });
        EXPECT_PRED2(StartsWith, Outcome(sent), "not sent") << depth;
        EXPECT_LT(took.count(), 50) << depth;
    }
    EXPECT_EQ(receiver_.readLine(milliseconds(300)), "") << "a refused event reached the bus";
    EXPECT_EQ(Outcome(EventSender::Session().send(SetEvent())), "answered");
}

TEST_F(SenderTest, WhileItWaitsNoTimerOfTheCallerRuns) {
    startReceiver("never");
    bool fired = false;
    QTimer::singleShot(0, [&] { fired = true; });
    (void)EventSender::Session().send(SetEvent());
    EXPECT_FALSE(fired);
    // The timer was live all along: it runs as soon as the loop runs again.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    EXPECT_TRUE(fired);
}

TEST_F(SenderTest, AReplyWithAnErrorNumberOrOfTheWrongShapeIsAFailure) {
    struct Case {
        const char* mode;
        const char* outcome;  // what Outcome() starts with
        bool succeeds;
    } cases[] = {{"errn=-1708", "errn -1708", false},
                 {"errn=0", "answered", true},
                 {"badreply", "a bad reply: (s), not (a{s(sv)})", false}};
    for (const Case& c : cases) {
        Child receiver;
        ASSERT_TRUE(StartTestReceiver(receiver, c.mode)) << receiver.errorText();
        Result<Record> sent = EventSender::Session().send(SetEvent());
        EXPECT_PRED2(StartsWith, Outcome(sent), c.outcome) << c.mode;
        EXPECT_EQ(Succeeded(sent), c.succeeds) << c.mode;
    }
}

// A unix socket that takes connections and never says a word: the kernel completes each
// connect while nobody accepts it.
class SilentBus {
  public:
    SilentBus() : path_(QDir::tempPath() + QStringLiteral("/quorvant-silent-%1").arg(::getpid())) {
        ::unlink(path_.toUtf8().constData());
        sockaddr_un where{};
        where.sun_family = AF_UNIX;
        std::strncpy(where.sun_path, path_.toUtf8().constData(), sizeof where.sun_path - 1);
        fd_ = ::socket(AF_UNIX, SOCK_STREAM, 0);
        listening_ = ::bind(fd_, reinterpret_cast<sockaddr*>(&where), sizeof where) == 0 &&
                     ::listen(fd_, 16) == 0;
    }
    ~SilentBus() {
        ::close(fd_);
        ::unlink(path_.toUtf8().constData());
    }
    bool listening() const { return listening_; }
    std::string address() const { return "unix:path=" + path_.toStdString(); }

  private:
    QString path_;
    int fd_ = -1;
    bool listening_ = false;
};

TEST(SenderOnASilentBus, EverySendFailsWithinTheBound) {
    EnsureCoreApplication();
    SilentBus silent;
    ASSERT_TRUE(silent.listening());
    EventSender sender(silent.address());
    for (int i = 0; i < 2; ++i) {
        Result<Record> sent = Failure{"not sent"};
        milliseconds took = Timed([&] { sent = sender.send(SetEvent()); });
        // The probe's own words: the bus took the connection and never said a thing.
        EXPECT_PRED2(StartsWith, Outcome(sent), "no bus: the bus did not answer") << "send " << i;
        EXPECT_LT(took.count(), kWellPastTheBoundMs) << "send " << i;
    }
}

// A bus that appears after the first send, dies, and comes back at the same place: each send
// after a change finds the bus as it now is.
TEST(SenderOnABusThatComesAndGoes, ALaterSendConnectsAgain) {
    EnsureCoreApplication();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString listen = QStringLiteral("unix:path=") + dir.path() + QStringLiteral("/bus");
    EventSender sender(listen.toStdString());
    EXPECT_PRED2(StartsWith, Outcome(sender.send(SetEvent())), "no bus: ");
    for (int life = 0; life < 2; ++life) {
        BusDaemon bus;
        if (!bus.start(listen))
            GTEST_SKIP() << "no dbus-daemon to start a bus with";
        EXPECT_PRED2(StartsWith, Outcome(sender.send(SetEvent())), "nobody owns ")
            << "life " << life;
        bus.kill();
        Result<Record> sent = Failure{"not sent"};
        milliseconds took = Timed([&] { sent = sender.send(SetEvent()); });
        EXPECT_PRED2(StartsWith, Outcome(sent), "no bus: ") << "life " << life;
        EXPECT_LT(took.count(), kWellPastTheBoundMs);
    }
}

TEST(SenderWithoutBus, EverySendFailsAndTheCallerGoesOn) {
    EnsureCoreApplication();
    EventSender sender("unix:path=/nonexistent/quorvant-no-bus");
    for (int i = 0; i < 2; ++i) {
        Result<Record> sent = Failure{"not sent"};
        milliseconds took = Timed([&] { sent = sender.send(SetEvent()); });
        EXPECT_PRED2(StartsWith, Outcome(sent), "no bus: cannot connect");
        EXPECT_LT(took.count(), 1000);
    }
}

}  // namespace
