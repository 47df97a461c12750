/*
 * Builds the framework's class tables in one fixed order when the module starts, and creates the
 * module-global list of windows. Window and Timer tables are built only when their headers exist.
 * Window's table comes first, then the window list, then the other window classes' tables. All
 * other tables follow.
 */
#include "platform/framework/FrameworkClasses.h"

#include "platform/framework/Application.h"
#include "platform/framework/Collections.h"
#include "platform/framework/Interfaces.h"
#include "platform/framework/MenuBar.h"
#include "platform/framework/MenuItem.h"
#include "platform/framework/ModuleGlobals.h"
#include "platform/runtime/Runtime.h"

#if __has_include("platform/framework/WindowClasses.h")
#include "platform/framework/Window.h"
#include "platform/framework/WindowClasses.h"
// Defined only when the header is found, so the same file builds with or without window classes.
#define QUORVANT_HAS_WINDOW_CLASSES 1
#endif
#if __has_include("platform/framework/Timer.h")
#include "platform/framework/Timer.h"
#define QUORVANT_HAS_TIMER 1
#endif

namespace {

// The list of windows exists from module initialisation on; a second call keeps the one there.
void CreateWindowList() {
    // A list already set is kept, so calling this twice makes no second list.
    if (WindowSupport::Windows)
        return;
    Ref<Object> windows = ObjectArray::New();
    SetModuleGlobal(WindowSupport::Windows, windows.get());
}

}  // namespace

void FrameworkInitializeClasses() {
#ifdef QUORVANT_HAS_WINDOW_CLASSES
    Window::ctblinit_();
    CreateWindowList();  // right after Window's table; builds ObjectArray's on its first use
    BuildWindowClassTables();
#else
    CreateWindowList();
#endif
    ObjectArray::ctblinit_();
    Dictionary::ctblinit_();
    MenuBar::ctblinit_();
    MenuItem::ctblinit_();
    Application::ctblinit_();
#ifdef QUORVANT_HAS_TIMER
    Timer::ctblinit_();
#endif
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
