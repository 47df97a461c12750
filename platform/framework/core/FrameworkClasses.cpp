/*
 * Builds the framework's class tables at startup in one fixed order and creates the module-global
 * list of windows right after Window's table. Each ctblinit_ call forces its class's lookup, so
 * the tables exist before any object of these classes is made.
 */
#include "platform/framework/core/FrameworkClasses.h"

#include "platform/framework/appleevents/AppleEvent.h"
#include "platform/framework/appleevents/AppleEventObjectSpecifier.h"
#include "platform/framework/core/Application.h"
#include "platform/framework/core/Collections.h"
#include "platform/framework/core/Interfaces.h"
#include "platform/framework/core/MenuBar.h"
#include "platform/framework/core/MenuItem.h"
#include "platform/framework/core/ModuleGlobals.h"
#include "platform/framework/core/Timer.h"
#include "platform/framework/windows/Window.h"
#include "platform/framework/windows/WindowClasses.h"
#include "platform/runtime/Runtime.h"

namespace {

// The list of windows exists from module initialisation on; a second call keeps the one there.
void CreateWindowList() {
    // The list is created only once; a set global means an earlier call already made it.
    if (WindowSupport_::Windows)
        return;
    Ref<Object> windows = ObjectArray::New();
    // The local Ref keeps the new array alive only until the return, so the global is what holds
    // it afterwards.
    SetModuleGlobal(WindowSupport_::Windows, windows.get());
}

}  // namespace

void FrameworkInitializeClasses() {
    Window::ctblinit_();
    CreateWindowList();  // right after Window's table; builds ObjectArray's on its first use
    BuildWindowClassTables();
    // By now ObjectArray's table already exists, because CreateWindowList built it, so this call
    // finds it and returns.
    ObjectArray::ctblinit_();
    Dictionary::ctblinit_();
    MenuBar::ctblinit_();
    MenuItem::ctblinit_();
    Application::ctblinit_();
    Timer::ctblinit_();
    AppleEvent::ctblinit_();
    AppleEventObjectSpecifier::ctblinit_();
    PaneChild_::ctblinit_();
    MouseEvents_::ctblinit_();
    actionSource::ctblinit_();
    actionNotificationReceiver::ctblinit_();
    RuntimeException::ctblinit_();
    NilObjectException::ctblinit_();
    IllegalCastException::ctblinit_();
    EndException::ctblinit_();
    ThreadEndException::ctblinit_();
    UnsupportedFormatException::ctblinit_();
}
