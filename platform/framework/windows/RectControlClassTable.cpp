// RectControl's class table: slots 3-24 written together with member entries 4-25, events 3-14
// and the rectangle's properties 3-18 after Control's.
#include "platform/framework/PaneLayout.h"
#include "platform/framework/windows/Control.h"
#include "platform/framework/windows/PropertyRows.h"
#include "platform/framework/windows/RectControl.h"
#include "platform/runtime/Runtime.h"

namespace RectControl {

// Stays null until the first Lookup_ call has BuildOnLookup run BuildTable; TextEdit gets its
// parent table through that same Lookup_.
ClassTable* ctbl_ = nullptr;

namespace {

namespace L = ControlLayout;
using I4 = int32_t;

// Writes slots 3-24 with their member entries; each row's number is its slot plus one, so
// kDrawIntoSlot{3} goes with entry 4 and kTrueWindowSlot{24} with entry 25, the last of the 26 in
// kCounts.members. Moving a row or renumbering a slot in the header without its entry breaks that
// pairing.
void WriteSlotsAndMembers(ClassTable* cls) {
    // Every method here is public; the kHidden flag, set on the names with a leading underscore
    // and on RectControl, is what keeps them out of the listed members.
    constexpr Scope kPublic = Scope::Public;
    // DrawInto, __DependencyList and TrueWindow give a type string that names their object class
    // in place of a Typed list. The two "Invalidate" rows share a name but sit in slots 19 and 20,
    // and each slot's signature picks which overload of Invalidate is bound.
    WriteMethods(cls, {
                          VirtualMethod(kDrawIntoSlot, 4, "DrawInto", kPublic, kListed,
                                        Untyped("%%o<Graphics>i4i4"), &DrawInto),
                          VirtualMethod(kRefreshSlot, 5, "Refresh", kPublic, kListed,
                                        Typed<void, bool>, &Refresh),
                          VirtualMethod(kRefreshRectSlot, 6, "RefreshRect", kPublic, kListed,
                                        Typed<void, I4, I4, I4, I4, bool>, &RefreshRect),
                          VirtualMethod(kSetFocusSlot, 7, "SetFocus", kPublic, kListed, Typed<void>,
                                        &SetFocus),
                          VirtualMethod(kAcceptTextDropSlot, 8, "AcceptTextDrop", kPublic, kListed,
                                        Typed<void>, &AcceptTextDrop),
                          VirtualMethod(kAcceptPictureDropSlot, 9, "AcceptPictureDrop", kPublic,
                                        kListed, Typed<void>, &AcceptPictureDrop),
                          VirtualMethod(kAcceptFileDropSlot, 10, "AcceptFileDrop", kPublic, kListed,
                                        Typed<void, String*>, &AcceptFileDrop),
                          VirtualMethod(kAcceptMacDataDropSlot, 11, "AcceptMacDataDrop", kPublic,
                                        kListed, Typed<void, String*>, &AcceptMacDataDrop),
                          VirtualMethod(kAcceptRawDataDropSlot, 12, "AcceptRawDataDrop", kPublic,
                                        kListed, Typed<void, String*>, &AcceptRawDataDrop),
                          VirtualMethod(kAddMenuHandlerSlot, 13, "_AddMenuHandler", kPublic,
                                        kHidden, Typed<void, String*, void*>, &AddMenuHandler_),
                          VirtualMethod(kConstructorSlot, 14, "Constructor", kPublic, kListed,
                                        Typed<void>, &Constructor),
                          VirtualMethod(kMoveSlot, 15, "_Move", kPublic, kHidden,
                                        Typed<void, I4, I4, I4, I4>, &Move_),
                          VirtualMethod(kMouseEnterSlot, 16, "_MouseEnter", kPublic, kHidden,
                                        Typed<void>, &MouseEnter_),
                          VirtualMethod(kMouseExitSlot, 17, "_MouseExit", kPublic, kHidden,
                                        Typed<void>, &MouseExit_),
                          VirtualMethod(kMouseMoveSlot, 18, "_MouseMove", kPublic, kHidden,
                                        Typed<void, I4, I4>, &MouseMove_),
                          VirtualMethod(kMouseWheelSlot, 19, "_MouseWheel", kPublic, kHidden,
                                        Typed<bool, I4, I4, I4, I4>, &MouseWheel_),
                          VirtualMethod(kInvalidateSlot, 20, "Invalidate", kPublic, kListed,
                                        Typed<void, bool>, &Invalidate),
                          VirtualMethod(kInvalidateRectSlot, 21, "Invalidate", kPublic, kListed,
                                        Typed<void, I4, I4, I4, I4, bool>, &Invalidate),
                          VirtualMethod(kKeyDownSlot, 22, "_KeyDown", kPublic, kHidden,
                                        Typed<bool, String*>, &KeyDown_),
                          VirtualMethod(kDependencyListSlot, 23, "__DependencyList", kPublic,
                                        kHidden, Untyped("%o<Object>%"), &DependencyList_),
                          VirtualMethod(kRectControlSlot, 24, "RectControl", kPublic, kHidden,
                                        Typed<void>, &RectControl),
                          VirtualMethod(kTrueWindowSlot, 25, "TrueWindow", kPublic, kListed,
                                        Untyped("%o<Window>%"), &TrueWindow),
                      });
}

// Writes property entries 3-18, after Control's, inside the 19 of kCounts.properties, each bound
// to its field in ControlLayout.
void WriteOwnProperties(ClassTable* cls) {
    // Width and Height keep their stored field for writes, but reads go through Width::Get and
    // Height::Get, so code sees the pane's real size once the pane exists.
    WriteProperties(cls,
                    {
                        StoredProperty(3, "Left", "i4", L::kLeft),
                        StoredProperty(4, "Top", "i4", L::kTop),
                        // The size the pane really has, once it exists.
                        WithGetter(StoredProperty(5, "Width", "i4", L::kWidth), Fn(&Width::Get)),
                        WithGetter(StoredProperty(6, "Height", "i4", L::kHeight), Fn(&Height::Get)),
                        StoredProperty(7, "LockLeft", "b", L::kLockLeft),
                        StoredProperty(8, "LockTop", "b", L::kLockTop),
                        StoredProperty(9, "LockRight", "b", L::kLockRight),
                        StoredProperty(10, "LockBottom", "b", L::kLockBottom),
                        StoredProperty(11, "TabPanelIndex", "i4", L::kTabPanelIndex),
                        StoredProperty(12, "TabIndex", "i4", L::kTabIndex),
                        StoredProperty(13, "TabStop", "b", L::kTabStop),
                        StoredProperty(14, "Visible", "b", L::kVisible),
                        StoredProperty(15, "Enabled", "b", L::kEnabled),
                        StoredProperty(16, "AutoDeactivate", "b", L::kAutoDeactivate),
                        StoredProperty(17, "InitialParent", "s", L::kInitialParent),
                        StoredProperty(18, "HelpTag", "s", L::kHelpTag),
                    });
}

// Builds the whole table in one pass: class header and counts first, then methods, event names and
// properties, each writer filling its own entries.
void BuildTable() {
    // Control is the parent, kRectControlSize the instance size, and Exit_ the routine run when an
    // instance goes away; kSlotCount and kCounts must match the highest slot, member, event and
    // property numbers written below.
    ClassTable* cls = Control::BeginControlClass(ctbl_, Control::Lookup_(), "RectControl",
                                                 L::kRectControlSize, kSlotCount, kCounts, &Exit_);
    WriteSlotsAndMembers(cls);
    // The twelve names start at Control's event count, which is 15 - 12 = 3, so list position p
    // lands at event 3 + p. MouseMove (p 0) is event 3, MouseWheel (p 4) is 7 and KeyDown (p 10)
    // is 13, which are the numbers of the EventSlot constants in the header. Reordering this list
    // changes which event those constants raise.
    WriteEventNames(cls, Control::kCounts.events,
                    {"MouseMove", "MouseEnter", "MouseExit", "DropObject", "MouseWheel",
                     "ConstructContextualMenu", "ContextualMenuAction", "DragEnter", "DragExit",
                     "DragOver", "KeyDown", "KeyUp"});
    // Properties come last, after the methods and events are in place.
    WriteOwnProperties(cls);
}

}  // namespace

// Returns the table, building it on the first call; later calls hand back the same ctbl_.
ClassTable* Lookup_() {
    return BuildOnLookup(ctbl_, &BuildTable);
}

// Only forces the build, so the table exists before anything looks it up.
void ctblinit_() {
    Lookup_();
}

}  // namespace RectControl
