#include "platform/framework/windows/Control.h"

#include "platform/framework/PaneInterface.h"
#include "platform/framework/windows/NativeParts.h"
#include "platform/framework/windows/PropertyRows.h"
#include "platform/framework/windows/Window.h"
#include "platform/runtime/Runtime.h"

ControlNative* ControlNativeOf(Object* control) {
    return NativePartOf<ControlNative>(control, Control::Lookup_());
}

ControlPane* ControlPaneOf(Object* control) {
    if (!RuntimeObjectIsa(control, Control::Lookup_()))
        return nullptr;
    return ControlNativeOf(control)->pane.get();
}

namespace Control {

ClassTable* ctbl_ = nullptr;

ClassTable* Lookup_() {
    if (!ctbl_)
        ctblinit_();
    return ctbl_;
}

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
    RaiseEvent<void(Object*)>(self, 2);
    native->pane.reset();
}

void SetWindow_(Object* self, Object* window) {
    Ref<Object> protector(self);
    ControlNative* native = ControlNativeOf(self);
    native->window = WeakHandle(window);
    if (window && !native->pane)
        RaiseEvent<void(Object*)>(self, 0);
}

void CallOpenEvent_(Object* self) {
    Ref<Object> protector(self);
    RaiseEvent<void(Object*)>(self, 1);
}

Ref<Object> Window(Object* self) {
    Counted* window = ControlNativeOf(self)->window.get();
    return Ref<Object>(static_cast<Object*>(window));
}

namespace Window_ {
Ref<Object> Get(Object* self, int32_t) {
    return Control::Window(self);
}
}  // namespace Window_

void ctblinit_() {
    if (ctbl_)
        return;
    ctbl_ = RuntimeNewClass(nullptr, kMemberCount, 0, kEventCount, 0, kPropertyCount, 1);
    ClassTable* cls = ctbl_;
    WriteClassHeader(cls, "Control", 0, ControlLayout::kControlSize);
    cls->init = &Init_;
    cls->exit = &Exit_;
    WriteVtable(cls, {Fn(&Close), Fn(&SetWindow_), Fn(&CallOpenEvent_)});
    using Introspection::Invoke;
    using Introspection::ObjectOf;
    WriteMember(
        cls,
        {.index = 0, .name = "Close", .flags = 1, .function = Fn(&Close), .invoke = &Invoke<void>});
    WriteMember(cls, {.index = 1,
                      .name = "_SetWindow",
                      .flags = 1,
                      .hidden = true,
                      .signature = "%%o<Window>",
                      .function = Fn(&SetWindow_),
                      .invoke = &Invoke<void, ObjectOf<::Window::Lookup_>>});
    WriteMember(cls, {.index = 2,
                      .name = "_CallOpenEvent",
                      .flags = 1,
                      .hidden = true,
                      .function = Fn(&CallOpenEvent_),
                      .invoke = &Invoke<void>});
    WriteMember(cls, {.index = 3,
                      .name = "Window",
                      .flags = 1,
                      .signature = "%o<Window>%",
                      .function = Fn(&Window),
                      .invoke = &Invoke<ObjectOf<::Window::Lookup_>>});
    WriteEventNames(cls, 0, {"CreatePane", "Open", "Close"});
    WriteProperty(cls, StoredProperty(0, "Name", "s", ControlLayout::kName));
    WriteProperty(cls, StoredProperty(1, "Index", "i4", ControlLayout::kIndex));
    WriteProperty(cls, {.index = 2,
                        .name = "Window",
                        .flags = 1,
                        .typeCode = "o<Window>",
                        .getter = Fn(&Window_::Get),
                        .introspectionGetter = &Object::Introspection::GetValue});
    WriteClassAttribute(cls, 0, "__Scope", "Public");
}

}  // namespace Control
