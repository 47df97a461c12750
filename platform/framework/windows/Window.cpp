#include "platform/framework/windows/Window.h"

#include <exception>
#include <vector>

#include "platform/framework/PaneLayout.h"
#include "platform/framework/Panes.h"
#include "platform/framework/core/Collections.h"
#include "platform/framework/core/MenuBar.h"
#include "platform/framework/core/ModuleGlobals.h"
#include "platform/framework/core/RunLoop.h"
#include "platform/framework/windows/Control.h"
#include "platform/framework/windows/NativeParts.h"
#include "platform/framework/windows/PropertyRows.h"
#include "platform/runtime/Runtime.h"

WindowNative* WindowNativeOf(Object* window) {
    return NativePartOf<WindowNative>(window, Window::Lookup_());
}

// A window's life: its defaults, its construction and registration, showing, closing and the
// calls that reach its pane. Its control table is in WindowControls.cpp, the slots that only
// raise an event in WindowEvents.cpp.
namespace Window {

namespace W = WindowLayout;

namespace {

void Raise(Object* self, EventSlot<void(Object*)> event) {
    RaiseEvent(self, event);
}

void Register(Object* self) {
    if (!WindowSupport_::Windows) {
        Ref<Object> list = ObjectArray::New();
        SetModuleGlobal(WindowSupport_::Windows, list.get());
    }
    if (!ObjectArray::Contains(WindowSupport_::Windows, self)) {
        ObjectArray::Append(WindowSupport_::Windows, self);
    }
    if (!mImplicitWindowList_) {
        Ref<Object> dict = Dictionary::New();
        SetModuleGlobal(mImplicitWindowList_, dict.get());
    }
    std::string_view className = self->classTable()->nameView();
    if (!Dictionary::Get(mImplicitWindowList_, className)) {
        Dictionary::Set(mImplicitWindowList_, className, self);
    }
}

void Unregister(Object* self) {
    if (WindowSupport_::Windows)
        ObjectArray::Remove(WindowSupport_::Windows, self);
    if (!mImplicitWindowList_)
        return;
    std::string_view className = self->classTable()->nameView();
    Ref<Object> registered = Dictionary::Get(mImplicitWindowList_, className);
    if (registered.get() == self)
        Dictionary::Remove(mImplicitWindowList_, className);
}

}  // namespace

void Init_(Object* self) {
    self->setNative(std::make_unique<WindowNative>());
    Int32::Set(self, W::kWidth, 300);
    Int32::Set(self, W::kHeight, 300);
    Int32::Set(self, W::kMinWidth, 64);
    Int32::Set(self, W::kMinHeight, 64);
    Int32::Set(self, W::kMaxWidth, 32000);
    Int32::Set(self, W::kMaxHeight, 32000);
    Color::Set(self, W::kBackColor, 0xFFFFFF);
    for (int32_t flag : {W::kVisible, W::kCloseButton, W::kMinimizeButton, W::kMaximizeButton,
                         W::kResizeable, W::kMenuBarVisible}) {
        Boolean::Set(self, flag, true);
    }
}

void Exit_(Object* self) {
    String::Set(self, W::kTitle, nullptr);
    Object::Set(self, W::kMenuBar, nullptr);
}

void Show(Object* self) {
    ShownProperty::SetBoolean(self, W::kVisible, true);
}
void ShowWithin(Object* self, Object*) {
    Show(self);
}
// The run is not nested: a modal window shows and the call returns, as on every other path.
void ShowModalWithin(Object* self, Object*) {
    Show(self);
}
void ShowModal(Object* self) {
    Show(self);
}
void Hide(Object* self) {
    ShownProperty::SetBoolean(self, W::kVisible, false);
}

void Close(Object* self) {
    Ref<Object> protector(self);
    WindowNative* native = WindowNativeOf(self);
    if (native->pane && native->pane->isShown()) {
        native->pane->requestClose();
    } else {
        UnifiedClose_(self);
    }
}

void Refresh(Object* self) {
    if (WindowPane* pane = WindowNativeOf(self)->pane.get())
        pane->refresh();
}
void RefreshRect(Object* self, int32_t, int32_t, int32_t, int32_t) {
    Refresh(self);
}
// Drops reach no window of this framework; accepting a type is only checked.
void AcceptTextDrop(Object* self) {
    WindowNativeOf(self);
}
void AcceptPictureDrop(Object* self) {
    WindowNativeOf(self);
}
void AcceptFileDrop(Object* self, String*) {
    WindowNativeOf(self);
}
void AcceptMacDataDrop(Object* self, String*) {
    WindowNativeOf(self);
}
void AcceptRawDataDrop(Object* self, String*) {
    WindowNativeOf(self);
}

void SetFocus(Object* self) {
    if (WindowPane* pane = WindowNativeOf(self)->pane.get())
        pane->setShown(pane->isShown());
}

void DrawInto(Object* self, Object* graphics, int32_t, int32_t) {
    if (!self || !graphics)
        RaiseNilObjectException();
    RaiseRuntimeException("DrawInto needs a Graphics object, which this framework does not make");
}
void DrawBackground_(Object* self, Object*) {
    Refresh(self);
}
void UpdateNow(Object* self) {
    Refresh(self);
}

void AddMenuHandler_(Object* self, String*, void*) {
    WindowNativeOf(self);
}
void Window(Object* self) {
    Constructor(self);
}
Ref<Object> Operator_Convert(Object* self) {
    return Ref<Object>(self);
}

Ref<Object> New_(Object* self, ClassTable* cls) {
    WindowNativeOf(self);
    if (!cls)
        RaiseNilObjectException();
    return RuntimeNewObject(cls);
}

void Move_(Object* self, int32_t left, int32_t top, int32_t width, int32_t height) {
    ShownProperty::SetInt32(self, W::kLeft, left);
    ShownProperty::SetInt32(self, W::kTop, top);
    ShownProperty::SetInt32(self, W::kWidth, width);
    ShownProperty::SetInt32(self, W::kHeight, height);
}

namespace {
void SetState(Object* self, WindowPane::State state, EventSlot<void(Object*)> event) {
    Ref<Object> protector(self);
    if (WindowPane* pane = WindowNativeOf(self)->pane.get())
        pane->setState(state);
    Raise(self, event);
}
}  // namespace

void Maximize(Object* self) {
    SetState(self, WindowPane::State::Maximized, kMaximizeEvent);
}
void Minimize(Object* self) {
    SetState(self, WindowPane::State::Minimized, kMinimizeEvent);
}
void Restore(Object* self) {
    SetState(self, WindowPane::State::Normal, kRestoreEvent);
}
void Update_(Object* self) {
    Refresh(self);
}
// The window keeps no menu handlers of its own: a command is never handled here.
bool HandleMenuCommand_(Object* self, String*) {
    WindowNativeOf(self);
    return false;
}

bool UnifiedClose_(Object* self) {
    Ref<Object> protector(self);
    WindowNative* native = WindowNativeOf(self);
    if (native->closed)
        return true;
    if (RaiseEvent(self, kCancelCloseEvent))
        return false;
    Raise(self, kCloseEvent);
    native->closed = true;
    // From here on the window is closed whatever a control's Close handler raises: every control
    // is still closed, the window leaves the lists and the run learns of it (so the last window's
    // close still ends the loop), and only then does the first exception go on to the caller.
    std::vector<WindowNative::Entry> controls;
    controls.swap(native->controls);
    std::exception_ptr firstFailure;
    for (const auto& entry : controls) {
        if (!RuntimeObjectIsa(entry.control.get(), ::Control::Lookup_()))
            continue;
        try {
            CallSlot(entry.control.get(), ::Control::kCloseSlot);
        } catch (...) {
            if (!firstFailure)
                firstFailure = std::current_exception();
        }
    }
    controls.clear();
    Unregister(self);
    FrameworkWindowClosed();
    if (firstFailure)
        std::rethrow_exception(firstFailure);
    return true;
}

Ref<Object> DependencyList_(Object* self) {
    WindowNativeOf(self);
    return nullptr;
}

namespace {
// Builds the window once: the pane, the registration, then its events in order.
void DefaultConstructor(Object* self) {
    WindowNative* native = WindowNativeOf(self);
    if (native->pane)
        return;  // constructed once
    native->pane = NewWindowPane(self);
    Register(self);
    Raise(self, kLayoutEvent);
    Raise(self, kCreateControlsEvent);
    // Each control's Open comes after its blob, which CreateControls applied.
    std::vector<Ref<Object>> controls;
    for (const auto& entry : native->controls)
        controls.push_back(entry.control);
    for (const Ref<Object>& control : controls) {
        if (RuntimeObjectIsa(control.get(), ::Control::Lookup_())) {
            CallSlot(control.get(), ::Control::kCallOpenEventSlot);
        }
    }
    native->constructed = true;
    UpdateTabOrder_(self);
    Raise(self, kOpenEvent);
    if (!native->closed && native->pane) {
        native->pane->setShown(Boolean::Get(self, W::kVisible));
    }
}
}  // namespace

void Constructor(Object* self) {
    Ref<Object> protector(self);
    DefaultConstructor(self);
    // The window is built: nothing that its handlers set while building it counts as a change.
    Boolean::Set(self, W::kContentsChanged, false);
}

Ref<Object> TrueWindow(Object* self) {
    return Ref<Object>(self);
}

void FocusNext(Object* self) {
    if (WindowPane* pane = WindowNativeOf(self)->pane.get())
        pane->focusNext(true);
}
void FocusPrevious(Object* self) {
    if (WindowPane* pane = WindowNativeOf(self)->pane.get())
        pane->focusNext(false);
}

namespace MenuBar {
void Set(Object* self, int32_t, Object* bar) {
    WindowNativeOf(self);
    RuntimeCheckCast(bar, ::MenuBar::Lookup_());
    Object::Set(self, W::kMenuBar, bar);
    ShownProperty::Changed(self, W::kMenuBar);
}
Ref<Object> Get(Object* self, int32_t) {
    return Object::Get(self, W::kMenuBar);
}
}  // namespace MenuBar

}  // namespace Window

Ref<Object> GetImplicitWindow_(String* className) {
    if (!mImplicitWindowList_)
        return nullptr;
    return Dictionary::Get(mImplicitWindowList_, String::ViewOf(className));
}
