// PushButton's class table: slots 25-29 written together with member entries 26-30, events
// 15-19, the button's properties 19-28, and the actionSource record.
#include "platform/framework/PaneLayout.h"
#include "platform/framework/core/Interfaces.h"
#include "platform/framework/windows/Control.h"
#include "platform/framework/windows/PropertyRows.h"
#include "platform/framework/windows/PushButton.h"
#include "platform/framework/windows/RectControl.h"
#include "platform/runtime/Runtime.h"

namespace PushButton {

// Null until Lookup_ first builds the table.
ClassTable* ctbl_ = nullptr;

namespace {

namespace L = ControlLayout;
using ReceiverObject =
    Introspection::ObjectOf<&actionNotificationReceiver::Lookup_, "actionNotificationReceiver">;

// Each entry pairs a slot with the member entry one higher, for example slot 25 with member 26, as
// kCounts requires. Event_CreatePane and _CallAction are hidden; the other three are listed.
void WriteSlotsAndMembers(ClassTable* cls) {
    constexpr Scope kPublic = Scope::Public;
    WriteMethods(
        cls, {
                 VirtualMethod(kEventCreatePaneSlot, 26, "Event_CreatePane", kPublic, kHidden,
                               Typed<void>, &Event_CreatePane),
                 VirtualMethod(kCallActionSlot, 27, "_CallAction", kPublic, kHidden, Typed<void>,
                               &CallAction_),
                 VirtualMethod(kPushSlot, 28, "Push", kPublic, kListed, Typed<void>, &Push),
                 VirtualMethod(kAddActionNotificationReceiverSlot, 29,
                               "addActionNotificationReceiver", kPublic, kListed,
                               Typed<void, ReceiverObject>, &addActionNotificationReceiver),
                 VirtualMethod(kRemoveActionNotificationReceiverSlot, 30,
                               "removeActionNotificationReceiver", kPublic, kListed,
                               Typed<void, ReceiverObject>, &removeActionNotificationReceiver),
             });
}

// Rows 19 to 28: ButtonStyle is an enum stored in the shared kAlignment field. TextUnit is the
// only row that comes from TextUnitProperty, because StoredProperty has no case for its one-byte
// type.
void WriteOwnProperties(ClassTable* cls) {
    WriteProperties(cls, {
                             StoredProperty(19, "Caption", "s", L::kText),
                             StoredProperty(20, "ButtonStyle", "i4<PushButton.ButtonFrameStyle>",
                                            L::kAlignment),
                             StoredProperty(21, "TextFont", "s", L::kTextFont),
                             StoredProperty(22, "TextSize", "f4", L::kTextSize),
                             TextUnitProperty(23, Fn(&TextUnit::Set)),
                             StoredProperty(24, "Bold", "b", L::kBold),
                             StoredProperty(25, "Italic", "b", L::kItalic),
                             StoredProperty(26, "Underline", "b", L::kUnderline),
                             StoredProperty(27, "Default", "b", L::kDefault),
                             StoredProperty(28, "Cancel", "b", L::kCancel),
                         });
}

void BuildTable() {
    // The table starts from RectControl's table, with instance size kPushButtonSize and with Exit_
    // and Event_CreatePane as the exit and pane-making routines.
    ClassTable* cls =
        Control::BeginControlClass(ctbl_, RectControl::Lookup_(), "PushButton", L::kPushButtonSize,
                                   kSlotCount, kCounts, &Exit_, &Event_CreatePane);
    WriteSlotsAndMembers(cls);
    // The five names are written after RectControl's own events; their order must match the event
    // indices the header declares, starting with Action at 15.
    WriteEventNames(cls, RectControl::kCounts.events,
                    {"Action", "MouseDown", "MouseUp", "GotFocus", "LostFocus"});
    WriteOwnProperties(cls);
    // The actionSource record's two entries are add, then remove, in that order.
    WriteInterfaceRecord(
        cls, kActionSourceRecord, actionSource::Lookup_(),
        {Fn(&addActionNotificationReceiver), Fn(&removeActionNotificationReceiver)});
}

}  // namespace

ClassTable* Lookup_() {
    return BuildOnLookup(ctbl_, &BuildTable);
}

void ctblinit_() {
    // Called only so that the table exists before it is first needed.
    Lookup_();
}

}  // namespace PushButton
