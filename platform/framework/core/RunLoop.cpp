/*
 * Keeps one run's state in a single RunState reached through State(). RuntimeInit resets it.
 * RunFrameworkInitialization_ starts the Qt application, builds the class tables and calls the
 * startup code. RuntimeRegisterAppObject_ stores the application and raises its Open, either at
 * once or through the event loop. RuntimeRun_ runs that loop, and FrameworkQuit either ends it or
 * marks the quit for the next run. RuntimeExit drops the application and returns 1 if an unhandled
 * exception was reported.
 */
#include "platform/framework/core/RunLoop.h"

#include <cstdio>
#include <exception>
#include <vector>

#include "platform/framework/PlatformServices.h"
#include "platform/framework/UserInput.h"
#include "platform/framework/core/Application.h"
#include "platform/framework/core/Collections.h"
#include "platform/framework/core/ExceptionGuard.h"
#include "platform/framework/core/FrameworkClasses.h"
#include "platform/framework/core/ModuleGlobals.h"
#include "platform/runtime/Runtime.h"

namespace {

// The state of one run. Everything runs on the main thread, so nothing here is locked.
struct RunState {
    Ref<Object> application;
    bool openRaised = false;
    // Set by both unhandled-exception paths. Only RuntimeInit clears it, so RuntimeExit still sees
    // it.
    bool failed = false;
    // A quit asked for while no loop runs, which makes the next RuntimeRun_ return without
    // entering the loop.
    bool quitRequested = false;
    int loopDepth = 0;
    Function exceptionHelper = nullptr;
    std::vector<Function> pluginEntrypoints;
};

RunState& State() {
    static RunState* state = new RunState();  // never destroyed: the run may end during exit
    return *state;
}

void RaiseOpen(Object* app) {
    RunState& state = State();
    // Open is raised at most once per registration, and only for the application currently
    // registered.
    if (state.openRaised || state.application.get() != app)
        return;
    state.openRaised = true;
    // Keeps the application alive while its Open handler runs, even if that handler drops the
    // registered reference.
    Ref<Object> protector(app);
    CallGuarded([app] { CallSlot(app, Application::kCallOpenSlot); });
}

}  // namespace

void RuntimeInit() {
    RunState& state = State();
    state.application.reset();
    state.openRaised = false;
    state.failed = false;
    state.quitRequested = false;
    state.exceptionHelper = nullptr;
    state.pluginEntrypoints.clear();
    RuntimeSetExceptionReporter(&RuntimeUnhandledException);
}

int32_t RuntimeExit() {
    RunState& state = State();
    // Moving the reference out first leaves state.application empty while the application's own
    // teardown runs.
    Ref<Object> app = std::move(state.application);
    state.openRaised = false;
    state.quitRequested = false;
    app.reset();  // the application object, and what it holds, go now
    return state.failed ? 1 : 0;
}

void RuntimeSetExceptionHelper_(Function helper) {
    State().exceptionHelper = helper;
}

Function FrameworkExceptionHelper() {
    return State().exceptionHelper;
}

void RunFrameworkInitialization_(Function startup) {
    if (!startup)
        RaiseNilObjectException();
    QtBackend::EnsureApplication();
    FrameworkInitializeClasses();
    CallWord<void()>(startup);
}

void RuntimeRun_() {
    RunState& state = State();
    if (state.quitRequested) {
        state.quitRequested = false;
        return;
    }
    ++state.loopDepth;
    // The destructor lowers loopDepth even when RunEventLoop throws.
    struct Leave {
        ~Leave() { --State().loopDepth; }
    } leave;
    QtBackend::RunEventLoop();
    state.quitRequested = false;
}

void FrameworkQuit() {
    RunState& state = State();
    // With a loop running, it is ended directly. Otherwise the request is remembered.
    if (state.loopDepth > 0) {
        QtBackend::QuitEventLoop();
        return;
    }
    state.quitRequested = true;
}

void UnhandledException_(Object* exception) {
    State().failed = true;
    RuntimeReportException(exception);
}

void UnhandledForeignException(std::exception_ptr escaped) {
    State().failed = true;
    RuntimeReportForeignException(escaped);
}

void RuntimeUnhandledException(Object* exception) {
    try {
        std::fprintf(stderr, "Unhandled exception: %s\n",
                     RuntimeDescribeException(exception).c_str());
    } catch (...) {
        // Describing it could only fail for want of memory; the report is then dropped.
    }
    std::fflush(stderr);
}

void RuntimeInitExternalClasses_() {
    FrameworkInitializeClasses();
}

void RuntimeAllocatePluginEntrypointsTable(int32_t count) {
    if (count < 0)
        RaiseRuntimeException("a plug-in entry-point table cannot have fewer than 0 entries");
    // Replaces any earlier table with count nil entries.
    State().pluginEntrypoints.assign(static_cast<size_t>(count), nullptr);
}

int32_t RuntimePluginEntrypointCount() {
    return static_cast<int32_t>(State().pluginEntrypoints.size());
}

void RuntimeRegisterAppObject_(Object* app) {
    if (!app)
        RaiseNilObjectException();
    RuntimeCheckCast(app, Application::Lookup_());
    RunState& state = State();
    // Registering the same object again does nothing; registering a different one raises.
    if (state.application.get() == app)
        return;
    if (state.application)
        RaiseRuntimeException("an application object is already registered");
    state.application = Ref<Object>(app);
    state.openRaised = false;
    // Without a Qt application, Open is raised now. Otherwise it is posted to run once the loop
    // starts, and the weak reference means nothing is raised if the application is destroyed
    // first.
    if (!QtBackend::HasApplication()) {
        RaiseOpen(app);
        return;
    }
    WeakRef<Object> weak(app);
    QtBackend::PostToEventLoop([weak] {
        if (Object* target = weak.get())
            RaiseOpen(target);
    });
}

Object* FrameworkApplicationObject() {
    return State().application.get();
}

void FrameworkWindowClosed() {
    Object* app = FrameworkApplicationObject();
    if (!app || !Application::AutoQuit::Get(app, 0))
        return;
    // A nil window list counts as empty, so the application quits only when AutoQuit is on and no
    // window remains.
    if (WindowSupport_::Windows && ObjectArray::Count(WindowSupport_::Windows) > 0)
        return;
    FrameworkQuit();
}

// Returns a raised RuntimeException instead of letting it propagate, rethrows any other raised
// exception, and returns nil when the function completes.
Ref<Object> CallFunctionWithExceptionHandling_(void* function, void* argument) {
    try {
        if (!function)
            RaiseNilObjectException();
        CallAddress<void(void*)>(function, argument);
    } catch (const RaisedException& e) {
        if (RuntimeObjectIsa(e.object(), RuntimeException::Lookup_())) {
            return Ref<Object>(e.object());
        }
        throw;
    }
    return nullptr;
}
