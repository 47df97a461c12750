// The road from start-up to exit, run in this process as the executable runs it.
#include <gtest/gtest.h>

#include <QTimer>
#include <map>
#include <new>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/App.h"
#include "app/Startup.h"
#include "menubar/MenuBar1.h"
#include "platform/framework/PlatformServices.h"
#include "platform/framework/core/Collections.h"
#include "platform/framework/core/ModuleGlobals.h"
#include "platform/framework/core/RunLoop.h"
#include "platform/framework/windows/Control.h"
#include "platform/runtime/Runtime.h"
#include "tests/appleevents/TestBus.h"
#include "tests/support/LoopGuard.h"
#include "window/MainWin.h"
#include "window/Timer1.h"

namespace {

std::vector<std::string> gSteps;

// Puts a recorder in a class-table word for the length of a test, and the original back after.
template <class Word>
class Patch {
  public:
    Patch(Word& word, Word recorder) : word_(word), original_(word) { word_ = recorder; }
    ~Patch() { word_ = original_; }

  private:
    Word& word_;
    Word original_;
};

bool AppRegistered() {
    return FrameworkApplicationObject() != nullptr;
}

Object* AppMenuBar() {
    Object* app = FrameworkApplicationObject();
    return app ? Application::MenuBar::Get(app, 0).get() : nullptr;
}

// The unhandled-exception reports among what a run wrote on standard error, one per line.
std::vector<std::string> Reports(const std::string& written) {
    std::vector<std::string> reports;
    std::istringstream lines(written);
    for (std::string line; std::getline(lines, line);) {
        if (line.starts_with("Unhandled exception"))
            reports.push_back(line);
    }
    return reports;
}

// A class of the test's own: an object of it, when released, writes down the name the test gave
// it, so that one record shows the order in which several holders let go.
std::map<const Object*, std::string> gNames;

ClassTable* NamedClass() {
    static ClassTable* cls = nullptr;
    return BuildOnLookup(cls, [] {
        constexpr int32_t kHeaderOnly = 24;
        BeginSubclass(cls, nullptr, "StartupTest.Named", kHeaderOnly, 0, {});
        cls->exit = [](Object* self) { gSteps.push_back(gNames[self]); };
    });
}

class StartupTest : public ::testing::Test {
  protected:
    void SetUp() override {
        QtBackend::EnsureApplication();
        gSteps.clear();
        RuntimeInit();
        ModuleInitialize();
    }
    void TearDown() override {
        ModuleFinalize();
        RuntimeExit();
    }
};

// The application object is constructed, then given the shared menu bar (made here, before any
// window), then registered; the main window comes after, once.
TEST_F(StartupTest, ApplicationThenMenuBarThenRegistrationThenTheWindow) {
    Patch<Function> appConstructor(App::Lookup_()->vtable[App::kConstructorSlot.number],
                                   Fn(+[](Object*) {
                                       gSteps.push_back(std::string("app constructed") +
                                                        (AppRegistered() ? ", registered" : ""));
                                   }));
    Patch<Function> barConstructor(
        MenuBar1::Lookup_()->vtable[MenuBar1::kConstructorSlot.number], Fn(+[](Object*) {
            gSteps.push_back(std::string("menu bar made") +
                             (AppRegistered() ? ", app registered" : ""));
        }));
    static Function layout = MainWin::Lookup_()->events[Window::kLayoutEvent.number].handler;
    Patch<Function> windowLayout(
        MainWin::Lookup_()->events[Window::kLayoutEvent.number].handler, Fn(+[](Object* w) {
            bool shared = AppMenuBar() && AppMenuBar() == MenuBar1::implicitInstance_;
            gSteps.push_back(std::string("window layout") +
                             (AppRegistered() ? ", app registered" : "") +
                             (shared ? ", app has the shared bar" : ""));
            reinterpret_cast<void (*)(Object*)>(layout)(w);
        }));
    Startup_();
    EXPECT_EQ(gSteps,
              (std::vector<std::string>{"app constructed", "menu bar made",
                                        "window layout, app registered, app has the shared bar"}));
    EXPECT_EQ(RuntimePluginEntrypointCount(), 0);
    EXPECT_EQ(Application::MenuHandlerCount(FrameworkApplicationObject()), 0);
    // The accessor now finds that window and makes no other.
    Ref<Object> window = MainWin::MainWin();
    EXPECT_EQ(gSteps.size(), 3u);
    EXPECT_EQ(ObjectArray::Count(WindowSupport_::Windows), 1);
    EXPECT_EQ(Window::MenuBar::Get(window.get(), 0).get(), MenuBar1::implicitInstance_);
    CallSlot(window.get(), Window::kUnifiedCloseSlot);
}

TEST_F(StartupTest, OpeningTheApplicationSetsAutoQuitAndNothingElse) {
    NewAppInstance_();
    Object* app = FrameworkApplicationObject();
    ASSERT_TRUE(app);
    EXPECT_FALSE(Application::AutoQuit::Get(app, 0));
    int64_t live = RuntimeLiveCount();
    QtBackend::ProcessEvents(100, false);  // the framework raises Open from the loop
    EXPECT_TRUE(Application::AutoQuit::Get(app, 0));
    EXPECT_EQ(RuntimeLiveCount(), live);
}

// Finalisation clears the framework's six globals in their order and drops the shared menu bar
// last. Every global holds an object when finalisation begins, so each release is seen.
TEST_F(StartupTest, FinalisationReleasesTheMenuBarLast) {
    Ref<Object> bar = MenuBar1::MenuBar1();
    EXPECT_EQ(bar.get(), MenuBar1::MenuBar1().get());
    EXPECT_EQ(bar->refCount(), 2);  // the global's and this test's
    struct Global {
        const char* name;
        Object*& global;
    };
    const Global globals[] = {
        {"mDirtyWindows", WindowSupport_::mDirtyWindows},
        {"Windows", WindowSupport_::Windows},
        {"mArrayMap", Introspection::ArrayInfo::mArrayMap},
        {"sClassFQNToRefMap", Introspection::ClassInfo::sClassFQNToRefMap},
        {"sClassRefMap", Introspection::ClassInfo::sClassRefMap},
        {"mImplicitWindowList_", mImplicitWindowList_},
    };
    gNames.clear();
    for (const Global& g : globals) {
        Ref<Object> held = RuntimeNewObject(NamedClass());
        gNames[held.get()] = g.name;
        SetModuleGlobal(g.global, held.get());  // the global's reference is now the only one
    }
    Patch<ObjectRoutine> exit(
        MenuBar1::Lookup_()->exit, +[](Object*) { gSteps.push_back("the menu bar"); });
    bar.reset();
    gSteps.clear();
    ModuleFinalize();
    EXPECT_EQ(gSteps, (std::vector<std::string>{"mDirtyWindows", "Windows", "mArrayMap",
                                                "sClassFQNToRefMap", "sClassRefMap",
                                                "mImplicitWindowList_", "the menu bar"}));
    EXPECT_EQ(MenuBar1::implicitInstance_, nullptr);
}

// An exception out of the framework's initialisation: the loop is never entered, the very object
// is handed off, finalisation runs and the exit status says the run failed.
TEST_F(StartupTest, AnExceptionOutOfStartUpIsHandedOffAndTheRunFinalises) {
    static Object* raised = nullptr;
    Patch<Function> layout(
        MainWin::Lookup_()->events[Window::kLayoutEvent.number].handler, Fn(+[](Object*) {
            Ref<Object> exception =
                RuntimeNewException(NilObjectException::Lookup_(), "no menu bar today");
            raised = exception.get();
            RuntimeRaiseException(exception.get());
        }));
    // The run's reporter, which writes the line, is handed the object itself: another object of
    // the same class and message would read the same on standard error.
    static std::vector<Object*> handedOff;
    handedOff.clear();
    RuntimeSetExceptionReporter(+[](Object* exception) {
        handedOff.push_back(exception);
        RuntimeUnhandledException(exception);
    });
    testing::internal::CaptureStderr();
    Main_();
    std::string reported = testing::internal::GetCapturedStderr();
    EXPECT_EQ(
        Reports(reported),
        std::vector<std::string>{"Unhandled exception: NilObjectException: no menu bar today"})
        << reported;
    ASSERT_NE(raised, nullptr);
    EXPECT_EQ(handedOff, std::vector<Object*>{raised}) << "the report is not of the raised object";
    ModuleFinalize();
    EXPECT_EQ(RuntimeExit(), 1);
    RuntimeInit();  // for TearDown
}

// Not every exception that comes out of start-up is a runtime object: the C++ library and Qt throw
// their own. Each goes the same way, reported in one line that names it, and the whole process
// finalises and exits with a status that says the run failed.
TEST_F(StartupTest, AForeignExceptionOutOfStartUpIsReportedAndTheRunFinalises) {
    struct NoStandardException {};
    struct Case {
        const char* name;
        void (*raise)();
        const char* report;
    };
    static const Case cases[] = {
        {"bad_alloc", [] { throw std::bad_alloc(); }, "Unhandled exception: std::bad_alloc"},
        {"runtime_error", [] { throw std::runtime_error("the library gave up"); },
         "Unhandled exception: the library gave up"},
        {"unknown type", [] { throw NoStandardException(); },
         "Unhandled exception: an exception of unknown type"},
    };
    static const Case* current = nullptr;
    Patch<Function> layout(MainWin::Lookup_()->events[Window::kLayoutEvent.number].handler,
                           Fn(+[](Object*) { current->raise(); }));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        current = &c;
        LoopGuard guard;  // should the loop be entered after all
        std::optional<int32_t> status;
        testing::internal::CaptureStderr();
        try {
            status = ProcessMain();
        } catch (...) {
            // Left unset: the exception came out of the process's main.
        }
        std::string reported = testing::internal::GetCapturedStderr();
        // A run that ended so leaves its half-made window behind, and the next would find it.
        ASSERT_TRUE(status) << "the exception came out of ProcessMain\n" << reported;
        EXPECT_EQ(Reports(reported), std::vector<std::string>{c.report}) << reported;
        EXPECT_EQ(MenuBar1::implicitInstance_, nullptr) << "finalisation did not run";
        EXPECT_EQ(WindowSupport_::Windows, nullptr) << "finalisation did not run";
        EXPECT_NE(*status, 0);
        EXPECT_FALSE(guard.timedOut());
    }
}

// The whole run: the window opens, the timer sends, the user closes the window; the controls
// close, the timer goes with the control table, the loop ends, and once finalised the run has
// given back every object and string it made.
TEST_F(StartupTest, AClosedWindowEndsTheRunAndEverythingIsGivenBack) {
    ModuleFinalize();  // the class tables stay; the module globals go
    int64_t before = RuntimeLiveCount();
    RuntimeInit();
    ModuleInitialize();

    static std::vector<std::string> closed;
    closed.clear();
    static WeakRef<Object> timer;
    Patch<Function> afterOpen(
        MainWin::Lookup_()->events[Window::kOpenEvent.number].handler, Fn(+[](Object* w) {
            reinterpret_cast<void (*)(Object*)>(
                MainWin::Lookup_()->vtable[MainWin::kEventOpenSlot.number])(w);
            Ref<Object> label = MainWin::Controls::StaticText1(w);
            label->ownEvents()[2].handler = Fn(+[](Object*) { closed.push_back("StaticText1"); });
            timer = WeakRef<Object>(MainWin::Controls::Timer1(w).get());
        }));
    // Main_ runs Startup_ and then the loop; a timer closes the window once it is up.
    QTimer::singleShot(300, [] {
        Ref<String> key = String::Make("MainWin.MainWin");
        if (Ref<Object> window = GetImplicitWindow_(key.get()))
            CallSlot(window.get(), Window::kCloseSlot);
    });
    LoopGuard guard;
    Main_();
    EXPECT_FALSE(guard.timedOut());
    EXPECT_EQ(closed, std::vector<std::string>{"StaticText1"});
    EXPECT_EQ(timer.get(), nullptr) << "the timer outlived the window's control table";
    ModuleFinalize();
    EXPECT_EQ(RuntimeExit(), 0);
    EXPECT_EQ(RuntimeLiveCount(), before);
    RuntimeInit();
    ModuleInitialize();
}

}  // namespace
