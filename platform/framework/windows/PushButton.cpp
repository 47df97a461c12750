/*
 * Implements a push button's own behaviour: making its pane, raising Action and then telling the
 * receivers kept in the control's native part, and adding or removing those receivers. A press
 * from code (Push) takes the same path as CallAction_. Exit_ drops the text strings shared with
 * labels and text fields.
 */
#include "platform/framework/windows/PushButton.h"

#include <algorithm>

#include "platform/framework/PaneLayout.h"
#include "platform/framework/Panes.h"
#include "platform/framework/core/Interfaces.h"
#include "platform/framework/windows/Control.h"
#include "platform/framework/windows/NativeParts.h"
#include "platform/framework/windows/PropertyRows.h"
#include "platform/runtime/Runtime.h"

namespace PushButton {

namespace L = ControlLayout;

void Exit_(Object* self) {
    ShownProperty::ReleaseTextStrings(self);
}

void Event_CreatePane(Object* self) {
    Control::MakePane(self, &NewButtonPane);
}

void CallAction_(Object* self) {
    Ref<Object> protector(self);
    // Handlers of the Action event run before any registered receiver is told.
    RaiseEvent(self, kActionEvent);
    // A copy: a receiver may remove itself while it is told.
    std::vector<Ref<Object>> receivers = ControlNativeOf(self)->actionReceivers;
    for (const Ref<Object>& receiver : receivers) {
        // The record is looked up on each call; a receiver's interface was already checked when it
        // was added.
        const InterfaceRecord* record =
            RuntimeFindInterface(receiver->classTable(), actionNotificationReceiver::Lookup_());
        CallInterface(receiver.get(), record, actionNotificationReceiver::kPerformActionSlot, self);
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
    // A receiver already held is not added a second time, so each receiver is told once per
    // action.
    for (const Ref<Object>& held : receivers) {
        if (held.get() == receiver)
            return;
    }
    receivers.emplace_back(receiver);
}

void removeActionNotificationReceiver(Object* self, Object* receiver) {
    auto& receivers = ControlNativeOf(self)->actionReceivers;
    // Removing a receiver that is not held leaves the list unchanged.
    std::erase_if(receivers,
                  [receiver](const Ref<Object>& held) { return held.get() == receiver; });
}

namespace TextUnit {
// The index argument is ignored; the unit always goes to the shared kTextUnit offset.
void Set(Object* self, int32_t, uint8_t unit) {
    ShownProperty::SetUnit(self, L::kTextUnit, unit);
}
}  // namespace TextUnit

}  // namespace PushButton
