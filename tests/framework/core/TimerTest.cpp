/*
 * Tests the framework Timer against the Qt event loop: its defaults, its three modes, the Enabled
 * flag, stopping on exit or destruction, period changes while it runs, refusal of unknown modes,
 * the reporting of a raising Action handler, and the notification of registered receivers. SetUp
 * makes a new timer and writes CountTick straight into its Action event slot, so every tick
 * increments gTicks. Ticks happen only while events are processed, which the tests drive through
 * QTest waits or LoopPass. arm sets the period before the mode, so a timer that the mode switches
 * on starts with the period the test asked for.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTest>
#include <chrono>
#include <thread>

#include "platform/framework/PlatformServices.h"
#include "platform/framework/core/Interfaces.h"
#include "platform/framework/core/RunLoop.h"
#include "platform/framework/core/Timer.h"
#include "platform/runtime/Runtime.h"

namespace {

// The receiver class below: the header alone, no slot, one interface record.
constexpr int32_t kReceiverSize = 24;
// Matches the single record that ReceiverClass writes at index 0.
constexpr ClassCounts kReceiverCounts{.interfaces = 1};

int gTicks = 0;
bool gRaiseInHandler = false;
int gNotified = 0;

// Counts before it raises, so a failing tick is still counted.
void CountTick(Object*) {
    ++gTicks;
    if (gRaiseInHandler)
        RaiseRuntimeException("tick failed");
}

class TimerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        QtBackend::EnsureApplication();
        RuntimeInit();
        gTicks = 0;
        gRaiseInHandler = false;
        timer_ = RuntimeNewObject(Timer::Lookup_());
        // The handler goes into the timer's own event table at the Action event's number.
        timer_->ownEvents()[Timer::kActionEvent.number].handler = Fn(&CountTick);
    }
    void TearDown() override {
        timer_.reset();
        RuntimeExit();
    }
    void arm(int32_t mode, int32_t period) {
        Timer::Period::Set(timer_.get(), 0, period);
        Timer::Mode::Set(timer_.get(), 0, mode);
    }
    Ref<Object> timer_;
};

// A new timer is off, has a 1000 ms period and is enabled. Its platform timer exists, is precise
// and is not yet active.
TEST_F(TimerTest, NewTimerIsOffAndPrecise) {
    EXPECT_EQ(Timer::Mode::Get(timer_.get(), 0), Timer::kModeOff);
    EXPECT_EQ(Timer::Period::Get(timer_.get(), 0), 1000);
    EXPECT_TRUE(Timer::Enabled::Get(timer_.get(), 0));
    // mImp_ holds the platform timer behind the framework object.
    auto* platformTimer = static_cast<PlatformTimer*>(Timer::mImp_::Get(timer_.get(), 0));
    ASSERT_NE(platformTimer, nullptr);
    EXPECT_TRUE(platformTimer->isPrecise());
    EXPECT_FALSE(platformTimer->isActive());
}

// A 20 ms period must give at least five ticks within 10 s, and repeating mode stays set after
// ticking.
TEST_F(TimerTest, RepeatingModeTicksAgainAndAgain) {
    arm(Timer::kModeMultiple, 20);
    EXPECT_TRUE(QTest::qWaitFor([] { return gTicks >= 5; }, 10000));
    EXPECT_EQ(Timer::Mode::Get(timer_.get(), 0), Timer::kModeMultiple);
}

// After the first tick, a further 200 ms (ten periods) must bring no second tick, and the mode
// must have returned to off.
TEST_F(TimerTest, SingleModeTicksOnceAndTurnsOff) {
    arm(Timer::kModeSingle, 20);
    EXPECT_TRUE(QTest::qWaitFor([] { return gTicks >= 1; }, 10000));
    QTest::qWait(200);
    EXPECT_EQ(gTicks, 1);
    EXPECT_EQ(Timer::Mode::Get(timer_.get(), 0), Timer::kModeOff);
}

// Off mode with a 10 ms period gives no tick. A disabled timer in repeating mode neither ticks nor
// runs.
TEST_F(TimerTest, OffModeAndDisabledTimerNeverTick) {
    arm(Timer::kModeOff, 10);
    QTest::qWait(150);
    EXPECT_EQ(gTicks, 0);
    Timer::Enabled::Set(timer_.get(), 0, false);
    arm(Timer::kModeMultiple, 10);
    QTest::qWait(150);
    EXPECT_EQ(gTicks, 0);
    EXPECT_FALSE(Timer::IsRunning(timer_.get()));
}

// Exit_ must stop the running Qt timer at once, and no tick may arrive later.
TEST_F(TimerTest, ExitRoutineStopsTheQtTimer) {
    arm(Timer::kModeMultiple, 10);
    ASSERT_TRUE(Timer::IsRunning(timer_.get()));
    Timer::Exit_(timer_.get());
    EXPECT_FALSE(Timer::IsRunning(timer_.get()));
    QTest::qWait(100);
    EXPECT_EQ(gTicks, 0);
}

// Dropping the only reference to a running timer must stop it; no tick may reach the handler
// afterwards.
TEST_F(TimerTest, DestroyedRunningTimerTicksNoMore) {
    arm(Timer::kModeMultiple, 10);
    timer_.reset();
    QTest::qWait(100);
    EXPECT_EQ(gTicks, 0);
}

// One pass of the event loop, as the real run makes them: whatever is due is handled, then the
// loop idles a little. Tests count passes to show that the loop really turned.
void LoopPass() {
    // Handles everything already due, then sleeps 2 ms, so a pass takes at least that long.
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
}

// A one-second timer watched over a second and a half of a busy event loop: it ticks once (twice
// at most, should the loop run late), never before its second is up, and not at every pass.
TEST_F(TimerTest, OneSecondTimerTicksAtItsPeriodNotAtEveryLoopPass) {
    QElapsedTimer clock;
    clock.start();
    arm(Timer::kModeMultiple, 1000);
    int passes = 0;
    qint64 firstTickAt = -1;
    // Records when the first tick was seen, measured from just before arming, over 1500 ms.
    while (clock.elapsed() < 1500) {
        LoopPass();
        ++passes;
        if (gTicks > 0 && firstTickAt < 0)
            firstTickAt = clock.elapsed();
    }
    // At 2 ms of sleep a pass, 1.5 s allows far more than 20 passes. Fewer would mean the loop
    // hardly ran.
    EXPECT_GE(passes, 20) << "the loop hardly turned, so the count proves nothing";
    EXPECT_GE(gTicks, 1);
    EXPECT_LE(gTicks, 2) << "over " << passes << " passes of the loop";
    // Allows the tick up to 50 ms before the full second.
    EXPECT_GE(firstTickAt, 950);
}

// A new period set while the timer runs replaces the old countdown at once, shorter or longer.
TEST_F(TimerTest, PeriodChangedWhileRunningTakesEffect) {
    // One pass starts the 5 s countdown. The new 20 ms period must then give three ticks within 4
    // s, which the old countdown could not.
    arm(Timer::kModeMultiple, 5000);
    LoopPass();
    Timer::Period::Set(timer_.get(), 0, 20);
    EXPECT_TRUE(QTest::qWaitFor([] { return gTicks >= 3; }, 4000))
        << "a 20 ms period still waited for the old 5 s";

    // Back to 5 s: over the next second at most one tick is allowed, for one that was already due.
    Timer::Period::Set(timer_.get(), 0, 5000);
    int before = gTicks;
    QElapsedTimer clock;
    clock.start();
    int passes = 0;
    while (clock.elapsed() < 1000) {
        LoopPass();
        ++passes;
    }
    EXPECT_GE(passes, 20);
    EXPECT_LE(gTicks - before, 1) << "a 5 s period still ticked at the old 20 ms";
    EXPECT_EQ(Timer::Mode::Get(timer_.get(), 0), Timer::kModeMultiple);
}

// The values 3 and -1 raise, and the mode stays at off.
TEST_F(TimerTest, ModesOutsideTheThreeAreRefused) {
    EXPECT_THROW(Timer::Mode::Set(timer_.get(), 0, 3), RaisedException);
    EXPECT_THROW(Timer::Mode::Set(timer_.get(), 0, -1), RaisedException);
    EXPECT_EQ(Timer::Mode::Get(timer_.get(), 0), Timer::kModeOff);
}

TEST_F(TimerTest, AFailingHandlerIsReportedAndTheTimerGoesOn) {
    gRaiseInHandler = true;
    // Capture starts before arming, so the report of the very first tick is caught.
    testing::internal::CaptureStderr();
    arm(Timer::kModeMultiple, 10);
    bool reached = QTest::qWaitFor([] { return gTicks >= 3; }, 10000);
    std::string err = testing::internal::GetCapturedStderr();
    // Three ticks despite every handler raising show that the timer keeps running after a failure.
    EXPECT_TRUE(reached);
    EXPECT_NE(err.find("RuntimeException: tick failed"), std::string::npos) << err;
}

// A receiver class of the test's own that implements actionNotificationReceiver.
void Notified(Object*, Object*) {
    ++gNotified;
}

// Built once on first lookup: no superclass, an instance of kReceiverSize bytes, no slots, one
// interface record.
ClassTable* ReceiverClass() {
    static ClassTable* cls = nullptr;
    return BuildOnLookup(cls, [] {
        ClassTable* c =
            BeginSubclass(cls, nullptr, "TestReceiver", kReceiverSize, 0, kReceiverCounts);
        // Record 0 binds the actionNotificationReceiver interface to Notified as its one function.
        WriteInterfaceRecord(c, 0, actionNotificationReceiver::Lookup_(), {Fn(&Notified)});
    });
}

// Calls the Action slot directly, without the loop. Each call runs the handler, and notifies the
// receiver only while it is registered.
TEST_F(TimerTest, ActionTellsRegisteredReceiversUntilRemoved) {
    gNotified = 0;
    Ref<Object> receiver = RuntimeNewObject(ReceiverClass());
    CallSlot(timer_.get(), Timer::kAddActionNotificationReceiverSlot, receiver.get());
    CallSlot(timer_.get(), Timer::kCallActionSlot);
    EXPECT_EQ(gTicks, 1);
    EXPECT_EQ(gNotified, 1);
    CallSlot(timer_.get(), Timer::kRemoveActionNotificationReceiverSlot, receiver.get());
    CallSlot(timer_.get(), Timer::kCallActionSlot);
    EXPECT_EQ(gNotified, 1);
    EXPECT_EQ(gTicks, 2);
}

// This timer has no handler written into its table, so calling Action on it must not raise.
TEST_F(TimerTest, ActionWithoutHandlerDoesNothing) {
    Ref<Object> bare = RuntimeNewObject(Timer::Lookup_());
    EXPECT_NO_THROW(Timer::CallAction_(bare.get()));
}

}  // namespace
