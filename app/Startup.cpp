#include "app/Startup.h"

#include <exception>

#include "app/App.h"
#include "menubar/MenuBar1.h"
#include "platform/framework/core/Application.h"
#include "platform/framework/core/FrameworkClasses.h"
#include "platform/framework/core/ModuleGlobals.h"
#include "platform/framework/core/RunLoop.h"
#include "platform/runtime/Runtime.h"
#include "widgets/ShowURLText.h"
#include "window/MainWin.h"
#include "window/Timer1.h"

void ModuleInitialize() {
    FrameworkInitializeClasses();
    App::ctblinit_();
    MainWin::ctblinit_();
    MainWin::Timer1::ctblinit_();
    MenuBar1::ctblinit_();
    ShowURLText::ctblinit_();
}

namespace {

// The framework receives only the addresses of these two functions; the delegates that yield
// those addresses are dropped at once.
Function AddressOf(Function invoker, Function function, const char* signature) {
    Ref<String> text = String::Make(signature);
    Ref<Delegate> delegate = RuntimeCreateDelegate(invoker, function, nullptr, text.get(), 0);
    return RuntimeDelegateToPtr(delegate.get());
}

}  // namespace

void Main_() {
    try {
        RuntimeSetExceptionHelper_(AddressOf(DelegateInvoker<Ref<Object>(void*, void*)>::Address(),
                                             Fn(&CallFunctionWithExceptionHandling_),
                                             "( Ptr, Ptr ) as Object"));
        RunFrameworkInitialization_(
            AddressOf(DelegateInvoker<void()>::Address(), Fn(&Startup_), "(  )"));
        RuntimeRun_();
    } catch (const RaisedException& escaped) {
        UnhandledException_(escaped.object());
    } catch (...) {
        // More than the runtime's exceptions can come out: the C++ library and Qt throw their
        // own (std::bad_alloc among them). Such a one ends the run the same way, reported.
        UnhandledForeignException(std::current_exception());
    }
}

void Startup_() {
    RuntimeInitExternalClasses_();
    InitPluginEntrypoints_();
    InitFileTypes_();
    NewAppInstance_();
    ApplicationAddMenuHandlers_();
    MakeDefaultView_();
}

void InitPluginEntrypoints_() {
    RuntimeAllocatePluginEntrypointsTable(0);
}

void InitFileTypes_() {}

void ApplicationAddMenuHandlers_() {}

void NewAppInstance_() {
    Ref<Object> app = RuntimeNewObject(App::Lookup_());
    CallSlot(app.get(), App::kConstructorSlot);
    if (!app)
        RaiseNilObjectException();
    {
        Ref<Object> menuBar = MenuBar1::MenuBar1();
        Application::MenuBar::Set(app.get(), 0, menuBar.get());
    }
    RuntimeRegisterAppObject_(app.get());
}

void MakeDefaultView_() {
    MainWin::MainWin();
}

void ModuleFinalize() {
    ClearFrameworkModuleGlobals();
    MenuBar1::ExitImplicitInstance_();
}

int32_t ProcessMain() {
    RuntimeInit();
    ModuleInitialize();
    Main_();
    ModuleFinalize();
    return RuntimeExit();
}
