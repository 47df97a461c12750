/*
 * Implements Control's methods over a ControlNative part that holds the Qt pane and a weak
 * reference to the owning window. The window arrives through SetWindow_, which raises CreatePane;
 * the concrete class's handler then calls MakePane. Close raises Close and then drops the pane.
 */
#include "platform/framework/windows/Control.h"

#include "platform/framework/PaneLayout.h"
#include "platform/framework/Panes.h"
#include "platform/framework/windows/NativeParts.h"
#include "platform/framework/windows/PropertyRows.h"
#include "platform/framework/windows/Window.h"
#include "platform/runtime/Runtime.h"

ControlNative* ControlNativeOf(Object* control) {
    return NativePartOf<ControlNative>(control, Control::Lookup_());
}

ControlPane* ControlPaneOf(Object* control) {
    // Any object that is not a Control gives nil here instead of raising.
    if (!RuntimeObjectIsa(control, Control::Lookup_()))
        return nullptr;
    return ControlNativeOf(control)->pane.get();
}

namespace Control {

void Init_(Object* self) {
    self->setNative(std::make_unique<ControlNative>());
}

void Exit_(Object* self) {
    // Releases the Name string by storing nil in its field.
    String::Set(self, ControlLayout::kName, nullptr);
}

void Close(Object* self) {
    Ref<Object> protector(self);
    ControlNative* native = ControlNativeOf(self);
    // A control without a pane is closed or was never given one, so a second Close raises no
    // event.
    if (!native->pane)
        return;
    RaiseEvent(self, kCloseEvent);
    // The pane is dropped only after the event, so Close handlers can still reach it.
    native->pane.reset();
}

void SetWindow_(Object* self, Object* window) {
    Ref<Object> protector(self);
    ControlNative* native = ControlNativeOf(self);
    native->window = WeakRef<Object>(window);
    // A control that already has a pane keeps it; only the window reference changes.
    if (window && !native->pane)
        RaiseEvent(self, kCreatePaneEvent);
}

void CallOpenEvent_(Object* self) {
    Ref<Object> protector(self);
    RaiseEvent(self, kOpenEvent);
}

Ref<Object> Window(Object* self) {
    return ControlNativeOf(self)->window.strong();
}

void MakePane(Object* self, std::unique_ptr<ControlPane> (*make)(Object* control, Object* window)) {
    Ref<Object> window = Window(self);
    if (!window)
        RaiseNilObjectException();
    ControlNativeOf(self)->pane = make(self, window.get());
}

namespace Window_ {
Ref<Object> Get(Object* self, int32_t) {
    return Control::Window(self);
}
}  // namespace Window_

}  // namespace Control
