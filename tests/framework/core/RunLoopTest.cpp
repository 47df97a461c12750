/*
 * Tests the framework run loop and the runtime's life cycle: registering the application object,
 * when its Open handler runs, how AutoQuit and closing windows end the loop, the exit status after
 * an unhandled exception, plugin table sizing, repeated class setup and the clearing of module
 * globals. SetUp initialises the runtime, resets the shared TestAppState and installs a new window
 * list holding one entry, so the loop sees one open window. runGuarded runs the real loop under a
 * LoopGuard and reports whether the guard had to stop it. A test that expects the loop to end by
 * itself therefore expects false, and one that expects it to keep running expects true.
 */
#include <gtest/gtest.h>

#include <QTimer>
#include <QWidget>

#include "TestApp.h"
#include "platform/framework/PlatformServices.h"
#include "platform/framework/core/Collections.h"
#include "platform/framework/core/FrameworkClasses.h"
#include "platform/framework/core/MenuBar.h"
#include "platform/framework/core/ModuleGlobals.h"
#include "platform/framework/core/RunLoop.h"
#include "tests/runtime/SelfStore.h"
#include "tests/support/LoopGuard.h"

namespace {

// Counts calls to CountStartup; being process-wide, it is reset to zero by the test that reads it.
int gStartups = 0;
void CountStartup() {
    ++gStartups;
}

class RunLoopTest : public ::testing::Test {
  protected:
    // The Qt application must exist before the runtime starts, and the window list is rebuilt for
    // every test so no entry from an earlier test remains.
    void SetUp() override {
        QtBackend::EnsureApplication();
        RuntimeInit();
        // AppState is a function-local static shared by every test, so assigning a default
        // TestAppState clears opens, autoQuitOnOpen and the exception answers left by the previous
        // test.
        AppState() = TestAppState();
        Ref<Object> windows = ObjectArray::New();
        // The local Ref goes at the end of SetUp, so from then on only the module global keeps the
        // list; FinalisationClearsEveryModuleGlobal counts on exactly that.
        SetModuleGlobal(WindowSupport_::Windows, windows.get());
        window_ = ObjectArray::New();  // stands in for an open window
        // window_ is kept so that closeWindowAfter can remove this very entry later.
        ObjectArray::Append(WindowSupport_::Windows, window_.get());
    }
    void TearDown() override {
        // The runtime is exited before the window list global is cleared.
        RuntimeExit();
        ClearModuleGlobal(WindowSupport_::Windows);
    }
    // Runs the loop with a guard that ends it after `ms`; true when the guard had to end it.
    bool runGuarded(int ms) {
        LoopGuard guard(ms);
        RuntimeRun_();
        return guard.timedOut();
    }
    Ref<Object> registerApp() {
        Ref<Object> app = RuntimeNewObject(TestAppClass());
        RuntimeRegisterAppObject_(app.get());
        return app;
    }
    void closeWindowAfter(int ms) {
        // A single-shot timer fires only while an event loop runs, so the close happens inside
        // runGuarded. The entry is removed before FrameworkWindowClosed is called, so the
        // notification sees the list without it.
        QTimer::singleShot(ms, [this] {
            ObjectArray::Remove(WindowSupport_::Windows, window_.get());
            FrameworkWindowClosed();
        });
    }
    Ref<Object> window_;
};

// The startup routine passed in runs exactly once, and a null routine raises instead of being
// called.
TEST_F(RunLoopTest, FrameworkInitializationCallsTheStartupRoutineOnce) {
    gStartups = 0;
    RunFrameworkInitialization_(Fn(&CountStartup));
    EXPECT_EQ(gStartups, 1);
    EXPECT_THROW(RunFrameworkInitialization_(nullptr), RaisedException);
}

// Registers one object twice, keeps only a weak reference, and checks that Open waits for the loop
// and then runs on the first run only.
TEST_F(RunLoopTest, RegisteredApplicationIsKeptAndOpenedOnceFromTheLoop) {
    Ref<Object> app = registerApp();
    RuntimeRegisterAppObject_(app.get());  // the same object again changes nothing
    WeakRef<Object> weak(app.get());
    app.reset();
    EXPECT_NE(weak.get(), nullptr) << "the registration keeps the application alive";
    EXPECT_EQ(AppState().opens, 0) << "Open waits for the event loop";
    // Without AutoQuit the loop only ends through its guard, so the return value is not checked
    // here.
    runGuarded(100);
    EXPECT_EQ(AppState().opens, 1);
    runGuarded(50);
    EXPECT_EQ(AppState().opens, 1);
    EXPECT_EQ(FrameworkApplicationObject(), weak.get());
    RuntimeExit();
    EXPECT_EQ(weak.get(), nullptr) << "RuntimeExit lets the application go";
}

// A null object, an object that is not of an Application class, and a second application are all
// refused, and the first registration stays in place.
TEST_F(RunLoopTest, RegistrationRefusesNilOtherClassesAndASecondApplication) {
    EXPECT_THROW(RuntimeRegisterAppObject_(nullptr), RaisedException);
    Ref<Object> notAnApp = ObjectArray::New();
    EXPECT_THROW(RuntimeRegisterAppObject_(notAnApp.get()), RaisedException);
    Ref<Object> app = registerApp();
    Ref<Object> other = RuntimeNewObject(TestAppClass());
    EXPECT_THROW(RuntimeRegisterAppObject_(other.get()), RaisedException);
    EXPECT_EQ(FrameworkApplicationObject(), app.get());
}

// autoQuitOnOpen makes TestAppOpen set AutoQuit. Removing the only window at 50 ms must then end
// the loop by itself, long before the 10 s guard.
TEST_F(RunLoopTest, AutoQuitEndsTheLoopWhenTheLastWindowCloses) {
    AppState().autoQuitOnOpen = true;
    Ref<Object> app = registerApp();
    closeWindowAfter(50);
    EXPECT_FALSE(runGuarded(10000));
    EXPECT_TRUE(Application::AutoQuit::Get(app.get(), 0));
}

// With a second entry in the list, closing the first still leaves one window open, so the loop
// runs until the 300 ms guard stops it.
TEST_F(RunLoopTest, AutoQuitWaitsWhileAWindowIsLeft) {
    AppState().autoQuitOnOpen = true;
    Ref<Object> app = registerApp();
    Ref<Object> second = ObjectArray::New();
    ObjectArray::Append(WindowSupport_::Windows, second.get());
    closeWindowAfter(30);
    EXPECT_TRUE(runGuarded(300));
}

// No AutoQuit: the framework window closes at 30 ms and a plain Qt window at 60 ms. The loop must
// still need the guard to end.
TEST_F(RunLoopTest, WithoutAutoQuitClosingEveryWindowKeepsTheLoopRunning) {
    Ref<Object> app = registerApp();
    closeWindowAfter(30);
    QWidget widget;  // Qt's own last-window rule must not end the loop either
    widget.show();
    QTimer::singleShot(60, &widget, [&widget] { widget.close(); });
    EXPECT_TRUE(runGuarded(400));
}

// A quit requested before the loop starts makes the run return without the 5 s guard firing.
TEST_F(RunLoopTest, AQuitBeforeTheLoopMakesItReturnAtOnce) {
    FrameworkQuit();
    EXPECT_FALSE(runGuarded(5000));
}

// With no exception the exit status is 0. After UnhandledException_ the report on stderr names the
// exception's class and the next exit is non-zero. A fresh RuntimeInit starts the count over, so
// the following exit is 0 again.
TEST_F(RunLoopTest, ExitStatusIsNonZeroOnlyAfterAnExceptionReachedTheTop) {
    EXPECT_EQ(RuntimeExit(), 0);
    RuntimeInit();
    Ref<Object> exception = RuntimeNewException(NilObjectException::Lookup_(), "");
    testing::internal::CaptureStderr();
    // stderr is captured only around this call, so the text searched below is this report alone.
    UnhandledException_(exception.get());
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("NilObjectException"), std::string::npos) << err;
    EXPECT_NE(RuntimeExit(), 0);
    RuntimeInit();
    EXPECT_EQ(RuntimeExit(), 0);
}

// The table takes a count of 0 or 3 exactly as given, and a negative count raises.
TEST_F(RunLoopTest, PluginTableHasTheCountAsked) {
    RuntimeAllocatePluginEntrypointsTable(0);
    EXPECT_EQ(RuntimePluginEntrypointCount(), 0);
    RuntimeAllocatePluginEntrypointsTable(3);
    EXPECT_EQ(RuntimePluginEntrypointCount(), 3);
    EXPECT_THROW(RuntimeAllocatePluginEntrypointsTable(-1), RaisedException);
}

// A second call must keep both class tables and the window list that SetUp installed, rather than
// building new ones.
TEST_F(RunLoopTest, InitializingClassesTwiceChangesNothing) {
    FrameworkInitializeClasses();
    ClassTable* app = Application::Lookup_();
    ClassTable* bar = MenuBar::Lookup_();
    Object* windows = WindowSupport_::Windows;
    FrameworkInitializeClasses();
    EXPECT_EQ(Application::Lookup_(), app);
    EXPECT_EQ(MenuBar::Lookup_(), bar);
    EXPECT_EQ(WindowSupport_::Windows, windows);
}

// Setting MenuBar adds one reference to the bar, Get returns the same bar, a non-MenuBar raises,
// and destroying the application gives its reference back.
TEST_F(RunLoopTest, ApplicationMenuBarIsACountedStore) {
    Ref<Object> app = RuntimeNewObject(TestAppClass());
    Ref<Object> bar = RuntimeNewObject(MenuBar::Lookup_());
    // Measured while the local Ref already holds the bar, so the only change afterwards comes from
    // the store.
    int32_t before = bar->refCount();
    Application::MenuBar::Set(app.get(), 0, bar.get());
    EXPECT_EQ(bar->refCount(), before + 1);
    EXPECT_EQ(Application::MenuBar::Get(app.get(), 0).get(), bar.get());
    Ref<Object> notABar = ObjectArray::New();
    EXPECT_THROW(Application::MenuBar::Set(app.get(), 0, notABar.get()), RaisedException);
    // This drops the only reference to the application, so it is destroyed and releases the bar it
    // held.
    app.reset();
    EXPECT_EQ(bar->refCount(), before);
}

// Application.MenuBar.Set and a module global, each given the object that it alone holds.
TEST_F(RunLoopTest, StoringTheHeldObjectAgainKeepsIt) {
    // Each case hands the helper a new object, a setter that stores it and a getter that reads it
    // back.
    Ref<Object> app = RuntimeNewObject(TestAppClass());
    {
        SCOPED_TRACE("Application.MenuBar.Set");
        ExpectStoringTheHeldObjectAgainKeepsIt(
            RuntimeNewObject(MenuBar::Lookup_()),
            [&](Object* bar) { Application::MenuBar::Set(app.get(), 0, bar); },
            [&] { return Application::MenuBar::Get(app.get(), 0); });
    }
    {
        SCOPED_TRACE("SetModuleGlobal");
        ExpectStoringTheHeldObjectAgainKeepsIt(
            ObjectArray::New(),
            [](Object* list) { SetModuleGlobal(WindowSupport_::Windows, list); },
            [] { return Ref<Object>(WindowSupport_::Windows); });
    }
}

// Fills five globals with new dictionaries, clears them all, and checks that every global is null
// and that exactly the expected objects are freed.
TEST_F(RunLoopTest, FinalisationClearsEveryModuleGlobal) {
    // Looked up before the baseline count, so the strings its class table makes for the whole
    // process are not counted as a difference.
    Dictionary::Lookup_();  // its table's strings live for the whole process
    int64_t live = RuntimeLiveCount();
    for (Object** global : {&WindowSupport_::mDirtyWindows, &Introspection::ArrayInfo::mArrayMap,
                            &Introspection::ClassInfo::sClassFQNToRefMap,
                            &Introspection::ClassInfo::sClassRefMap, &mImplicitWindowList_}) {
        // The local Ref ends with each pass, so each dictionary is then held only by its global.
        Ref<Object> value = Dictionary::New();
        SetModuleGlobal(*global, value.get());
    }
    // After this the window entry is held only by the window list.
    window_.reset();
    ClearFrameworkModuleGlobals();
    for (Object* global :
         {WindowSupport_::mDirtyWindows, WindowSupport_::Windows,
          Introspection::ArrayInfo::mArrayMap, Introspection::ClassInfo::sClassFQNToRefMap,
          Introspection::ClassInfo::sClassRefMap, mImplicitWindowList_}) {
        EXPECT_EQ(global, nullptr);
    }
    // Worked count: baseline L already includes the list and its entry from SetUp. The five
    // dictionaries make L+5, and clearing frees those five plus the list and its entry, giving
    // L-2.
    EXPECT_EQ(RuntimeLiveCount(), live - 2) << "the window list and its stand-in window are gone";
}

}  // namespace
