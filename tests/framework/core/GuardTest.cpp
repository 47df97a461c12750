/*
 * Tests CallGuarded and the helpers built on it. An exception raised inside a guarded call is
 * reported as one "Unhandled exception:" line on standard error and not thrown further. End
 * exceptions pass silently, and foreign C++ exceptions are reported too. The application object's
 * handler may take an exception before it is reported, and the run loop keeps going after a
 * failing handler. CallFunctionWithExceptionHandling_ hands back nil or the raised object. Each
 * test starts and ends the runtime itself, and AppState is reset each time, so counters do not
 * carry from one test to the next.
 */
#include <gtest/gtest.h>

#include <QTimer>
#include <stdexcept>
#include <string>

#include "TestApp.h"
#include "platform/framework/PlatformServices.h"
#include "platform/framework/UserInput.h"
#include "platform/framework/core/ExceptionGuard.h"
#include "platform/framework/core/RunLoop.h"

namespace {

class GuardTest : public ::testing::Test {
  protected:
    void SetUp() override {
        RuntimeInit();
        AppState() = TestAppState();
    }
    void TearDown() override { RuntimeExit(); }
    // Runs fn through the guard and returns what it wrote on standard error.
    template <class F>
    std::string guarded(F fn) {
        // Capture brackets only the guarded call, so the returned text is exactly what the guard
        // wrote.
        testing::internal::CaptureStderr();
        CallGuarded(fn);
        return testing::internal::GetCapturedStderr();
    }
};

TEST_F(GuardTest, ARuntimeExceptionIsReportedOnOneLineAndGoesNoFurther) {
    std::string err = guarded([] { RaiseRuntimeException("boom"); });
    // Form is "Unhandled exception: <class>: <message>"; the nil-object exception carries no
    // message, so its line ends at the class name.
    EXPECT_EQ(err, "Unhandled exception: RuntimeException: boom\n");
    err = guarded([] { RaiseNilObjectException(); });
    EXPECT_EQ(err, "Unhandled exception: NilObjectException\n");
}

TEST_F(GuardTest, EndExceptionsAreDroppedSilently) {
    EXPECT_EQ(guarded([] { RaiseException(EndException::Lookup_(), "end"); }), "");
    EXPECT_EQ(guarded([] { RaiseException(ThreadEndException::Lookup_(), "end"); }), "");
}

TEST_F(GuardTest, AForeignExceptionIsReportedToo) {
    // Only the message's presence is checked; the exact line for a foreign exception is not fixed.
    std::string err = guarded([] { throw std::runtime_error("odd"); });
    EXPECT_NE(err.find("odd"), std::string::npos) << err;
}

TEST_F(GuardTest, TheApplicationsHandlerMayTakeTheException) {
    Ref<Object> app = RuntimeNewObject(TestAppClass());
    RuntimeRegisterAppObject_(app.get());
    AppState().takeException = true;
    EXPECT_EQ(guarded([] { RaiseRuntimeException("taken"); }), "");
    AppState().takeException = false;
    std::string err = guarded([] { RaiseRuntimeException("declined"); });
    // offered counts both raises, the taken one and the declined one, so the handler sees every
    // exception. Only a declined exception reaches standard error.
    EXPECT_EQ(AppState().offered, 2);
    EXPECT_NE(err.find("declined"), std::string::npos) << err;
}

TEST_F(GuardTest, TheLoopGoesOnAfterAFailingHandler) {
    QtBackend::EnsureApplication();
    bool later = false;
    testing::internal::CaptureStderr();
    // The 0 ms timer raises inside the loop; the 20 ms timer then sets later and quits, which
    // proves the loop survived the failure. The 10 s timer ends the loop if neither quit happens.
    QTimer::singleShot(0, [] { CallGuarded([] { RaiseRuntimeException("first"); }); });
    QTimer::singleShot(20, [&later] {
        later = true;
        FrameworkQuit();
    });
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [] { FrameworkQuit(); });
    guard.start(10000);
    RuntimeRun_();
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(later);
    EXPECT_NE(err.find("RuntimeException: first"), std::string::npos) << err;
    EXPECT_EQ(RuntimeExit(), 0) << "a reported handler failure does not fail the run";
}

// Records the argument so the test can see the helper passed it through unchanged.
void* gReceived = nullptr;
void Succeeds(void* argument) {
    gReceived = argument;
}
void RaisesNil(void*) {
    RaiseNilObjectException();
}
void RaisesForeign(void*) {
    throw std::logic_error("not ours");
}

TEST_F(GuardTest, ExceptionHelperReturnsNilOrTheException) {
    int marker = 0;
    // A call that returns normally gives back nil; a raised runtime exception comes back as an
    // object; a null function gives a NilObjectException. A foreign C++ exception is not caught
    // and passes through.
    EXPECT_FALSE(CallFunctionWithExceptionHandling_(reinterpret_cast<void*>(&Succeeds), &marker));
    EXPECT_EQ(gReceived, &marker);
    Ref<Object> raised =
        CallFunctionWithExceptionHandling_(reinterpret_cast<void*>(&RaisesNil), nullptr);
    EXPECT_TRUE(RuntimeObjectIsa(raised.get(), NilObjectException::Lookup_()));
    Ref<Object> nilFunction = CallFunctionWithExceptionHandling_(nullptr, nullptr);
    EXPECT_TRUE(RuntimeObjectIsa(nilFunction.get(), NilObjectException::Lookup_()));
    EXPECT_THROW(
        CallFunctionWithExceptionHandling_(reinterpret_cast<void*>(&RaisesForeign), nullptr),
        std::logic_error);
}

void RaisesPlain() {
    RaiseRuntimeException("through the member");
}

TEST_F(GuardTest, ApplicationMemberCallsGuarded) {
    Ref<Object> app = RuntimeNewObject(TestAppClass());
    testing::internal::CaptureStderr();
    // The Application member variant takes a function with no argument, and reports the raise on
    // standard error instead of throwing it.
    EXPECT_NO_THROW(Application::CallFunctionWithExceptionHandling_(
        app.get(), reinterpret_cast<void*>(&RaisesPlain)));
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("through the member"), std::string::npos) << err;
}

TEST_F(GuardTest, RuntimeInitInstallsTheReporter) {
    Ref<Object> exception = RuntimeNewException(IllegalCastException::Lookup_(), "bad cast");
    testing::internal::CaptureStderr();
    // After RuntimeInit, reporting an exception directly prints the same one-line form the guard
    // uses.
    RuntimeReportException(exception.get());
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "Unhandled exception: IllegalCastException: bad cast\n");
}

}  // namespace
