#include "platform/framework/windows/PushButton.h"

#include <algorithm>

#include "platform/framework/PaneInterface.h"
#include "platform/framework/core/Interfaces.h"
#include "platform/framework/windows/Control.h"
#include "platform/framework/windows/NativeParts.h"
#include "platform/framework/windows/PropertyRows.h"
#include "platform/framework/windows/RectControl.h"
#include "platform/runtime/Runtime.h"

namespace PushButton {

namespace L = ControlLayout;

ClassTable* ctbl_ = nullptr;

ClassTable* Lookup_() {
    if (!ctbl_)
        ctblinit_();
    return ctbl_;
}

void Exit_(Object* self) {
    ShownProperty::ReleaseTextStrings(self);
}

void Event_CreatePane(Object* self) {
    Ref<Object> window = Control::Window(self);
    if (!window)
        RaiseNilObjectException();
    ControlNativeOf(self)->pane = NewButtonPane(self, window.get());
}

void CallAction_(Object* self) {
    Ref<Object> protector(self);
    RaiseEvent<void(Object*)>(self, kEventAction);
    // A copy: a receiver may remove itself while it is told.
    std::vector<Ref<Object>> receivers = ControlNativeOf(self)->actionReceivers;
    for (const Ref<Object>& receiver : receivers) {
        const InterfaceRecord* record =
            RuntimeFindInterface(receiver->classTable(), actionNotificationReceiver::Lookup_());
        CallInterface<void(Object*, Object*)>(receiver.get(), record, 0, self);
    }
}

void Push(Object* self) {
    CallAction_(self);
}

void addActionNotificationReceiver(Object* self, Object* receiver) {
    if (!receiver)
        RaiseNilObjectException();
    RuntimeCheckCast(receiver, actionNotificationReceiver::Lookup_());
    auto& receivers = ControlNativeOf(self)->actionReceivers;
    for (const Ref<Object>& held : receivers) {
        if (held.get() == receiver)
            return;
    }
    receivers.emplace_back(receiver);
}

void removeActionNotificationReceiver(Object* self, Object* receiver) {
    auto& receivers = ControlNativeOf(self)->actionReceivers;
    std::erase_if(receivers,
                  [receiver](const Ref<Object>& held) { return held.get() == receiver; });
}

namespace TextUnit {
void Set(Object* self, int32_t, uint8_t unit) {
    ShownProperty::SetUnit(self, L::kTextUnit, unit);
}
}  // namespace TextUnit

namespace {

void WriteMembers(ClassTable* cls) {
    using Introspection::Invoke;
    using Introspection::ObjectOf;
    int32_t i = RectControl::kMemberCount;
    WriteMember(cls, {.index = i++,
                      .name = "Event_CreatePane",
                      .flags = 1,
                      .hidden = true,
                      .function = Fn(&Event_CreatePane),
                      .invoke = &Invoke<void>});
    WriteMember(cls, {.index = i++,
                      .name = "_CallAction",
                      .flags = 1,
                      .hidden = true,
                      .function = Fn(&CallAction_),
                      .invoke = &Invoke<void>});
    WriteMember(
        cls,
        {.index = i++, .name = "Push", .flags = 1, .function = Fn(&Push), .invoke = &Invoke<void>});
    WriteMember(cls, {.index = i++,
                      .name = "addActionNotificationReceiver",
                      .flags = 1,
                      .signature = "%%o<actionNotificationReceiver>",
                      .function = Fn(&addActionNotificationReceiver),
                      .invoke = &Invoke<void, ObjectOf<actionNotificationReceiver::Lookup_>>});
    WriteMember(cls, {.index = i++,
                      .name = "removeActionNotificationReceiver",
                      .flags = 1,
                      .signature = "%%o<actionNotificationReceiver>",
                      .function = Fn(&removeActionNotificationReceiver),
                      .invoke = &Invoke<void, ObjectOf<actionNotificationReceiver::Lookup_>>});
}

void WriteProperties(ClassTable* cls) {
    int32_t i = RectControl::kPropertyCount;
    WriteProperty(cls, StoredProperty(i++, "Caption", "s", L::kText));
    WriteProperty(
        cls, StoredProperty(i++, "ButtonStyle", "i4<PushButton.ButtonFrameStyle>", L::kAlignment));
    WriteProperty(cls, StoredProperty(i++, "TextFont", "s", L::kTextFont));
    WriteProperty(cls, StoredProperty(i++, "TextSize", "f4", L::kTextSize));
    WriteProperty(cls, {.index = i++,
                        .name = "TextUnit",
                        .flags = 5,
                        .typeCode = "u1<FontUnits>",
                        .offset = L::kTextUnit,
                        .getter = Fn(&ShownProperty::GetUnit),
                        .setter = Fn(&TextUnit::Set)});
    WriteProperty(cls, StoredProperty(i++, "Bold", "b", L::kBold));
    WriteProperty(cls, StoredProperty(i++, "Italic", "b", L::kItalic));
    WriteProperty(cls, StoredProperty(i++, "Underline", "b", L::kUnderline));
    WriteProperty(cls, StoredProperty(i++, "Default", "b", L::kDefault));
    WriteProperty(cls, StoredProperty(i++, "Cancel", "b", L::kCancel));
}

}  // namespace

void ctblinit_() {
    if (ctbl_)
        return;
    ClassTable* parent = RectControl::Lookup_();
    ctbl_ = RuntimeNewClass(parent, kMemberCount, 1, kEventCount, 0, kPropertyCount, 1);
    ClassTable* cls = ctbl_;
    WriteClassHeader(cls, "PushButton", 0, L::kPushButtonSize);
    cls->exit = &Exit_;
    InheritVtable(cls, kSlotCount);
    cls->vtable[25] = Fn(&Event_CreatePane);
    cls->vtable[26] = Fn(&CallAction_);
    cls->vtable[27] = Fn(&Push);
    cls->vtable[28] = Fn(&addActionNotificationReceiver);
    cls->vtable[29] = Fn(&removeActionNotificationReceiver);
    WriteMembers(cls);
    WriteEventNames(cls, 15, {"Action", "MouseDown", "MouseUp", "GotFocus", "LostFocus"});
    WriteEventHandler(cls, 0, Fn(&Event_CreatePane));
    WriteProperties(cls);
    WriteClassAttribute(cls, 0, "__Scope", "Public");
    WriteInterfaceRecord(
        cls, 0, actionSource::Lookup_(),
        {Fn(&addActionNotificationReceiver), Fn(&removeActionNotificationReceiver)});
}

}  // namespace PushButton
