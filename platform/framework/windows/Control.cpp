#include "platform/framework/windows/Control.h"

#include "platform/framework/windows/ControlLayout.h"
#include "platform/framework/windows/Pane.h"
#include "platform/runtime/Runtime.h"

ControlNative* ControlNativeOf(Object* control) {
    if (!control)
        RaiseNilObjectException();
    auto* native = dynamic_cast<ControlNative*>(control->native<NativePart*>());
    if (!native)
        RaiseRuntimeException("the object is no control of the framework");
    return native;
}

Pane* PaneOf(Object* control) {
    if (!control)
        return nullptr;
    auto* native = dynamic_cast<ControlNative*>(control->native<NativePart*>());
    return native ? native->pane.get() : nullptr;
}

namespace Control {

void Init_(Object* self) {
    self->setNative(std::make_unique<ControlNative>());
}

void Exit_(Object* self) {
    String::Set(self, ControlLayout::kName, nullptr);
}

void Close(Object* self) {
    Ref<Object> protector(self);
    ControlNative* native = ControlNativeOf(self);
    if (!native->pane)
        return;
    RaiseEvent(self, kCloseEvent);
    native->pane.reset();
}

void SetWindow_(Object* self, Object* window) {
    Ref<Object> protector(self);
    ControlNative* native = ControlNativeOf(self);
    native->window = WeakHandle(window);
    if (window && !native->pane)
        RaiseEvent(self, kCreatePaneEvent);
}

void CallOpenEvent_(Object* self) {
    Ref<Object> protector(self);
    RaiseEvent(self, kOpenEvent);
}

Ref<Object> Window(Object* self) {
    Counted* window = ControlNativeOf(self)->window.get();
    return Ref<Object>(static_cast<Object*>(window));
}

void MakePane(Object* self, std::unique_ptr<Pane> (*make)(Object* control, Object* window)) {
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
