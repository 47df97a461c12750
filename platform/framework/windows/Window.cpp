#include "platform/framework/windows/Window.h"

#include <algorithm>
#include <cctype>
#include <exception>

#include "platform/framework/PaneInterface.h"
#include "platform/framework/core/Collections.h"
#include "platform/framework/core/Interfaces.h"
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

namespace Window {

namespace W = WindowLayout;

namespace {

bool SameName(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

bool IsControl(Object* obj) {
    return RuntimeObjectIsa(obj, ::Control::Lookup_());
}

const InterfaceRecord* PaneChildRecord(Object* obj) {
    return RuntimeFindInterface(obj->classTable(), WindowChild_::Lookup_());
}

void Raise(Object* self, int32_t event) {
    RaiseEvent<void(Object*)>(self, event);
}

void Register(Object* self) {
    if (!WindowSupport::Windows) {
        Ref<Object> list = ObjectArray::New();
        SetModuleGlobal(WindowSupport::Windows, list.get());
    }
    if (!ObjectArray::Contains(WindowSupport::Windows, self)) {
        ObjectArray::Append(WindowSupport::Windows, self);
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
    if (WindowSupport::Windows)
        ObjectArray::Remove(WindowSupport::Windows, self);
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

Ref<Object> Control(Object* self, int32_t index) {
    const auto& controls = WindowNativeOf(self)->controls;
    if (index < 0 || index >= static_cast<int32_t>(controls.size()))
        return nullptr;
    return controls[index].control;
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

void AddControl_(Object* self, String* name, Object* control) {
    if (!control)
        RaiseNilObjectException();
    Ref<Object> protector(self);
    WindowNative* native = WindowNativeOf(self);
    if (native->closed)
        RaiseRuntimeException("a closed window takes no controls");
    native->controls.push_back({std::string(String::ViewOf(name)), Ref<Object>(control)});
    if (IsControl(control)) {
        CallSlot<void(Object*, Object*)>(control, ::Control::kSlotSetWindow, self);
        if (native->constructed)
            UpdateTabOrder_(self);
    } else if (const InterfaceRecord* record = PaneChildRecord(control)) {
        CallInterface<void(Object*, Object*)>(control, record, WindowChild_::kSetWindow, self);
    }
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
void SetState(Object* self, WindowPane::State state, int32_t event) {
    Ref<Object> protector(self);
    if (WindowPane* pane = WindowNativeOf(self)->pane.get())
        pane->setState(state);
    Raise(self, event);
}
}  // namespace

void Maximize(Object* self) {
    SetState(self, WindowPane::State::Maximized, kMaximize);
}
void Minimize(Object* self) {
    SetState(self, WindowPane::State::Minimized, kMinimize);
}
void Restore(Object* self) {
    SetState(self, WindowPane::State::Normal, kRestore);
}
void Update_(Object* self) {
    Refresh(self);
}
void CallMoved_(Object* self) {
    Raise(self, kMoved);
}
void EnableMenuItems_(Object* self) {
    Raise(self, kEnableMenuItems);
}
void CallActivated_(Object* self) {
    Raise(self, kActivate);
}
void CallDeactivated_(Object* self) {
    Raise(self, kDeactivate);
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
    if (RaiseEvent<bool(Object*)>(self, kCancelClose))
        return false;
    Raise(self, kClose);
    native->closed = true;
    // From here on the window is closed whatever a control's Close handler raises: every control
    // is still closed, the window leaves the lists and the run learns of it (so the last window's
    // close still ends the loop), and only then does the first exception go on to the caller.
    std::vector<WindowNative::Entry> controls;
    controls.swap(native->controls);
    std::exception_ptr firstFailure;
    for (const auto& entry : controls) {
        if (!IsControl(entry.control.get()))
            continue;
        try {
            CallSlot<void(Object*)>(entry.control.get(), ::Control::kSlotClose);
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

bool CallMouseDown_(Object* self, int32_t x, int32_t y) {
    return RaiseEvent<bool(Object*, int32_t, int32_t)>(self, kMouseDown, x, y);
}
void CallResized_(Object* self) {
    Raise(self, kResized);
}
void CallResizing_(Object* self) {
    Raise(self, kResizing);
}

void RemoveControl_(Object* self, Object* control) {
    Ref<Object> protector(self);
    auto& controls = WindowNativeOf(self)->controls;
    auto at = std::find_if(controls.begin(), controls.end(),
                           [control](const auto& entry) { return entry.control.get() == control; });
    if (at == controls.end())
        return;
    Ref<Object> removed = std::move(at->control);
    controls.erase(at);
    if (IsControl(removed.get()))
        CallSlot<void(Object*)>(removed.get(), ::Control::kSlotClose);
}

void MouseEnter_(Object* self) {
    Raise(self, kMouseEnter);
}
void MouseExit_(Object* self) {
    Raise(self, kMouseExit);
}
void MouseMove_(Object* self, int32_t x, int32_t y) {
    RaiseEvent<void(Object*, int32_t, int32_t)>(self, kMouseMove, x, y);
}
void Paint_(Object* self, Object* graphics) {
    RaiseEvent<void(Object*, Object*)>(self, kPaint, graphics);
}
bool MouseWheel_(Object* self, int32_t x, int32_t y, int32_t deltaX, int32_t deltaY) {
    return RaiseEvent<bool(Object*, int32_t, int32_t, int32_t, int32_t)>(self, kMouseWheel, x, y,
                                                                         deltaX, deltaY);
}
bool KeyDown_(Object* self, String* key) {
    return RaiseEvent<bool(Object*, String*)>(self, kKeyDown, key);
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
    Raise(self, kLayout);
    Raise(self, kCreateControls);
    // Each control's Open comes after its blob, which CreateControls applied.
    std::vector<Ref<Object>> controls;
    for (const auto& entry : native->controls)
        controls.push_back(entry.control);
    for (const Ref<Object>& control : controls) {
        if (IsControl(control.get())) {
            CallSlot<void(Object*)>(control.get(), ::Control::kSlotCallOpenEvent);
        }
    }
    native->constructed = true;
    UpdateTabOrder_(self);
    Raise(self, kOpen);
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

Ref<Object> ControlByName_(Object* self, String* name) {
    for (const auto& entry : WindowNativeOf(self)->controls) {
        if (SameName(entry.name, String::ViewOf(name)))
            return entry.control;
    }
    return nullptr;
}

Ref<Object> ControlByNameIndex_(Object* self, String* name, int32_t index) {
    for (const auto& entry : WindowNativeOf(self)->controls) {
        if (!SameName(entry.name, String::ViewOf(name)))
            continue;
        Object* control = entry.control.get();
        int32_t held = 0;
        if (IsControl(control)) {
            held = Int32::Get(control, ControlLayout::kIndex);
        } else if (const InterfaceRecord* record = PaneChildRecord(control)) {
            held = CallInterface<int32_t(Object*)>(control, record, WindowChild_::kIndex);
        }
        if (held == index)
            return entry.control;
    }
    return nullptr;
}

void UpdateTabOrder_(Object* self) {
    WindowNative* native = WindowNativeOf(self);
    if (!native->pane)
        return;
    std::vector<std::pair<int32_t, ControlPane*>> order;
    for (const auto& entry : native->controls) {
        ControlPane* pane = ControlPaneOf(entry.control.get());
        if (!pane)
            continue;
        order.emplace_back(Int32::Get(entry.control.get(), ControlLayout::kTabIndex), pane);
    }
    std::stable_sort(order.begin(), order.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<ControlPane*> panes;
    for (const auto& item : order)
        panes.push_back(item.second);
    native->pane->setTabOrder(panes);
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
