#include "platform/framework/windows/RectControl.h"

#include "platform/framework/PaneInterface.h"
#include "platform/framework/windows/Control.h"
#include "platform/framework/windows/NativeParts.h"
#include "platform/framework/windows/PropertyRows.h"
#include "platform/runtime/Runtime.h"

namespace RectControl {

namespace L = ControlLayout;

ClassTable* ctbl_ = nullptr;

ClassTable* Lookup_() {
    if (!ctbl_)
        ctblinit_();
    return ctbl_;
}

void Exit_(Object* self) {
    String::Set(self, L::kInitialParent, nullptr);
    String::Set(self, L::kHelpTag, nullptr);
}

void DrawInto(Object* self, Object* graphics, int32_t, int32_t) {
    if (!self || !graphics)
        RaiseNilObjectException();
    RaiseRuntimeException("DrawInto needs a Graphics object, which this framework does not make");
}

void Refresh(Object* self, bool) {
    if (ControlPane* pane = ControlPaneOf(self))
        pane->refresh();
}

void RefreshRect(Object* self, int32_t, int32_t, int32_t, int32_t, bool) {
    if (ControlPane* pane = ControlPaneOf(self))
        pane->refresh();
}

void SetFocus(Object* self) {
    if (ControlPane* pane = ControlPaneOf(self))
        pane->setFocus();
}

// Drops are not delivered by this framework's panes; accepting a type is therefore only checked.
void AcceptTextDrop(Object* self) {
    ControlNativeOf(self);
}
void AcceptPictureDrop(Object* self) {
    ControlNativeOf(self);
}
void AcceptFileDrop(Object* self, String*) {
    ControlNativeOf(self);
}
void AcceptMacDataDrop(Object* self, String*) {
    ControlNativeOf(self);
}
void AcceptRawDataDrop(Object* self, String*) {
    ControlNativeOf(self);
}
void AddMenuHandler_(Object* self, String*, void*) {
    ControlNativeOf(self);
}

void Constructor(Object* self) {
    if (!self)
        RaiseNilObjectException();
    Boolean::Set(self, L::kVisible, true);
    Boolean::Set(self, L::kEnabled, true);
    Boolean::Set(self, L::kTabStop, true);
    Boolean::Set(self, L::kAutoDeactivate, true);
    Int32::Set(self, L::kIndex, INT32_MIN);
}

void Move_(Object* self, int32_t left, int32_t top, int32_t width, int32_t height) {
    ShownProperty::SetInt32(self, L::kLeft, left);
    ShownProperty::SetInt32(self, L::kTop, top);
    ShownProperty::SetInt32(self, L::kWidth, width);
    ShownProperty::SetInt32(self, L::kHeight, height);
}

void MouseEnter_(Object* self) {
    Ref<Object> protector(self);
    RaiseEvent<void(Object*)>(self, kEventMouseEnter);
}

void MouseExit_(Object* self) {
    Ref<Object> protector(self);
    RaiseEvent<void(Object*)>(self, kEventMouseExit);
}

void MouseMove_(Object* self, int32_t x, int32_t y) {
    Ref<Object> protector(self);
    RaiseEvent<void(Object*, int32_t, int32_t)>(self, kEventMouseMove, x, y);
}

bool MouseWheel_(Object* self, int32_t x, int32_t y, int32_t deltaX, int32_t deltaY) {
    Ref<Object> protector(self);
    return RaiseEvent<bool(Object*, int32_t, int32_t, int32_t, int32_t)>(self, kEventMouseWheel, x,
                                                                         y, deltaX, deltaY);
}

void Invalidate(Object* self, bool erase) {
    Refresh(self, erase);
}

void Invalidate(Object* self, int32_t left, int32_t top, int32_t width, int32_t height,
                bool erase) {
    RefreshRect(self, left, top, width, height, erase);
}

bool KeyDown_(Object* self, String* key) {
    Ref<Object> protector(self);
    return RaiseEvent<bool(Object*, String*)>(self, kEventKeyDown, key);
}

Ref<Object> DependencyList_(Object* self) {
    if (!self)
        RaiseNilObjectException();
    return nullptr;
}

void RectControl(Object* self) {
    Constructor(self);
}

Ref<Object> TrueWindow(Object* self) {
    return Control::Window(self);
}

namespace Width {
int32_t Get(Object* self, int32_t) {
    ControlPane* pane = ControlPaneOf(self);
    return pane ? pane->width() : Int32::Get(self, L::kWidth);
}
}  // namespace Width

namespace Height {
int32_t Get(Object* self, int32_t) {
    ControlPane* pane = ControlPaneOf(self);
    return pane ? pane->height() : Int32::Get(self, L::kHeight);
}
}  // namespace Height

namespace {

using InvalidateAll = void (*)(Object*, bool);
using InvalidateRect = void (*)(Object*, int32_t, int32_t, int32_t, int32_t, bool);

void WriteMembers(ClassTable* cls) {
    using Introspection::Invoke;
    using Introspection::ObjectOf;
    struct Row {
        const char* name;
        const char* signature;
        Function function;
        InvokeThunk invoke;
        bool hidden;
    };
    const Row rows[] = {
        {"DrawInto", "%%o<Graphics>i4i4", Fn(&DrawInto), nullptr, false},
        {"Refresh", "%%b", Fn(&Refresh), &Invoke<void, bool>, false},
        {"RefreshRect", "%%i4i4i4i4b", Fn(&RefreshRect),
         &Invoke<void, int32_t, int32_t, int32_t, int32_t, bool>, false},
        {"SetFocus", "%%", Fn(&SetFocus), &Invoke<void>, false},
        {"AcceptTextDrop", "%%", Fn(&AcceptTextDrop), &Invoke<void>, false},
        {"AcceptPictureDrop", "%%", Fn(&AcceptPictureDrop), &Invoke<void>, false},
        {"AcceptFileDrop", "%%s", Fn(&AcceptFileDrop), &Invoke<void, String*>, false},
        {"AcceptMacDataDrop", "%%s", Fn(&AcceptMacDataDrop), &Invoke<void, String*>, false},
        {"AcceptRawDataDrop", "%%s", Fn(&AcceptRawDataDrop), &Invoke<void, String*>, false},
        {"_AddMenuHandler", "%%sp", Fn(&AddMenuHandler_), &Invoke<void, String*, void*>, true},
        {"Constructor", "%%", Fn(&Constructor), &Invoke<void>, false},
        {"_Move", "%%i4i4i4i4", Fn(&Move_), &Invoke<void, int32_t, int32_t, int32_t, int32_t>,
         true},
        {"_MouseEnter", "%%", Fn(&MouseEnter_), &Invoke<void>, true},
        {"_MouseExit", "%%", Fn(&MouseExit_), &Invoke<void>, true},
        {"_MouseMove", "%%i4i4", Fn(&MouseMove_), &Invoke<void, int32_t, int32_t>, true},
        {"_MouseWheel", "%b%i4i4i4i4", Fn(&MouseWheel_),
         &Invoke<bool, int32_t, int32_t, int32_t, int32_t>, true},
        {"Invalidate", "%%b", Fn(static_cast<InvalidateAll>(&Invalidate)), &Invoke<void, bool>,
         false},
        {"Invalidate", "%%i4i4i4i4b", Fn(static_cast<InvalidateRect>(&Invalidate)),
         &Invoke<void, int32_t, int32_t, int32_t, int32_t, bool>, false},
        {"_KeyDown", "%b%s", Fn(&KeyDown_), &Invoke<bool, String*>, true},
        {"__DependencyList", "%o<Object>%", Fn(&DependencyList_), nullptr, true},
        {"RectControl", "%%", Fn(&RectControl), &Invoke<void>, true},
        {"TrueWindow", "%o<Window>%", Fn(&TrueWindow), nullptr, false},
    };
    int32_t index = Control::kMemberCount;
    for (const Row& row : rows) {
        WriteMember(cls, {.index = index++,
                          .name = row.name,
                          .flags = 1,
                          .hidden = row.hidden,
                          .signature = row.signature,
                          .function = row.function,
                          .invoke = row.invoke});
    }
}

void WriteProperties(ClassTable* cls) {
    int32_t i = Control::kPropertyCount;
    WriteProperty(cls, StoredProperty(i++, "Left", "i4", L::kLeft));
    WriteProperty(cls, StoredProperty(i++, "Top", "i4", L::kTop));
    PropertyRow width = StoredProperty(i++, "Width", "i4", L::kWidth);
    width.getter = Fn(&Width::Get);
    WriteProperty(cls, width);
    PropertyRow height = StoredProperty(i++, "Height", "i4", L::kHeight);
    height.getter = Fn(&Height::Get);
    WriteProperty(cls, height);
    WriteProperty(cls, StoredProperty(i++, "LockLeft", "b", L::kLockLeft));
    WriteProperty(cls, StoredProperty(i++, "LockTop", "b", L::kLockTop));
    WriteProperty(cls, StoredProperty(i++, "LockRight", "b", L::kLockRight));
    WriteProperty(cls, StoredProperty(i++, "LockBottom", "b", L::kLockBottom));
    WriteProperty(cls, StoredProperty(i++, "TabPanelIndex", "i4", L::kTabPanelIndex));
    WriteProperty(cls, StoredProperty(i++, "TabIndex", "i4", L::kTabIndex));
    WriteProperty(cls, StoredProperty(i++, "TabStop", "b", L::kTabStop));
    WriteProperty(cls, StoredProperty(i++, "Visible", "b", L::kVisible));
    WriteProperty(cls, StoredProperty(i++, "Enabled", "b", L::kEnabled));
    WriteProperty(cls, StoredProperty(i++, "AutoDeactivate", "b", L::kAutoDeactivate));
    WriteProperty(cls, StoredProperty(i++, "InitialParent", "s", L::kInitialParent));
    WriteProperty(cls, StoredProperty(i++, "HelpTag", "s", L::kHelpTag));
}

}  // namespace

void ctblinit_() {
    if (ctbl_)
        return;
    ClassTable* parent = Control::Lookup_();
    ctbl_ = RuntimeNewClass(parent, kMemberCount, 0, kEventCount, 0, kPropertyCount, 1);
    ClassTable* cls = ctbl_;
    WriteClassHeader(cls, "RectControl", 0, L::kRectControlSize);
    cls->exit = &Exit_;
    InheritVtable(cls, kSlotCount);
    const Function own[] = {Fn(&DrawInto),
                            Fn(&Refresh),
                            Fn(&RefreshRect),
                            Fn(&SetFocus),
                            Fn(&AcceptTextDrop),
                            Fn(&AcceptPictureDrop),
                            Fn(&AcceptFileDrop),
                            Fn(&AcceptMacDataDrop),
                            Fn(&AcceptRawDataDrop),
                            Fn(&AddMenuHandler_),
                            Fn(&Constructor),
                            Fn(&Move_),
                            Fn(&MouseEnter_),
                            Fn(&MouseExit_),
                            Fn(&MouseMove_),
                            Fn(&MouseWheel_),
                            Fn(static_cast<InvalidateAll>(&Invalidate)),
                            Fn(static_cast<InvalidateRect>(&Invalidate)),
                            Fn(&KeyDown_),
                            Fn(&DependencyList_),
                            Fn(&RectControl),
                            Fn(&TrueWindow)};
    int32_t slot = Control::kSlotCount;
    for (Function f : own)
        cls->vtable[slot++] = f;
    WriteMembers(cls);
    WriteEventNames(cls, 3,
                    {"MouseMove", "MouseEnter", "MouseExit", "DropObject", "MouseWheel",
                     "ConstructContextualMenu", "ContextualMenuAction", "DragEnter", "DragExit",
                     "DragOver", "KeyDown", "KeyUp"});
    WriteProperties(cls);
    WriteClassAttribute(cls, 0, "__Scope", "Public");
}

}  // namespace RectControl
