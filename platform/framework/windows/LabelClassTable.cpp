// Label's class table: slots 25-29 written together with member entries 26-30, the member
// _SetAttribute at 31, its own __DependencyList in RectControl's slot 22, events 15-18, the text
// properties 19-32, and the _MouseEvents record through which its pane reports the mouse.
#include "platform/framework/PaneLayout.h"
#include "platform/framework/core/Interfaces.h"
#include "platform/framework/windows/Control.h"
#include "platform/framework/windows/Label.h"
#include "platform/framework/windows/PropertyRows.h"
#include "platform/framework/windows/RectControl.h"
#include "platform/runtime/Runtime.h"

namespace Label {

// Starts null; BeginSubclass receives it when BuildTable runs.
ClassTable* ctbl_ = nullptr;

Function* WriteMouseEventsRecord(InterfaceRecord* record) {
    // Fills the record's entries in the order down, drag, up; subclasses call this so that they
    // keep Label's mouse routes.
    return WriteInterfaceRecord(record, MouseEvents_::Lookup_(),
                                {Fn(&MouseDown_), Fn(&MouseDrag_), Fn(&MouseUp_)});
}

namespace {

namespace L = ControlLayout;
using I4 = int32_t;

void WriteSlotsAndMembers(ClassTable* cls) {
    constexpr Scope kPublic = Scope::Public;
    // Each VirtualMethod pairs slot k with member entry k + 1 (25 with 26, 29 with 30);
    // _SetAttribute at entry 31 takes no slot.
    WriteMethods(cls, {
                          VirtualMethod(kEventCreatePaneSlot, 26, "Event_CreatePane", kPublic,
                                        kHidden, Typed<void>, &Event_CreatePane),
                          VirtualMethod(kSetStringSlot, 27, "setString", kPublic, kHidden,
                                        Typed<void, String*>, &setString),
                          VirtualMethod(kMouseDownSlot, 28, "_MouseDown", kPublic, kHidden,
                                        Typed<bool, I4, I4>, &MouseDown_),
                          VirtualMethod(kMouseDragSlot, 29, "_MouseDrag", kPublic, kHidden,
                                        Typed<void, I4, I4>, &MouseDrag_),
                          VirtualMethod(kMouseUpSlot, 30, "_MouseUp", kPublic, kHidden,
                                        Typed<void, I4, I4>, &MouseUp_),
                          OwnMethod(31, "_SetAttribute", kPublic, kHidden, Typed<void, I4, bool>,
                                    &SetAttribute_),
                      });
    // Replaces the slot inherited from RectControl with Label's own version, which answers nil.
    OverrideSlot(cls, RectControl::kDependencyListSlot, &DependencyList_);
}

void WriteOwnProperties(ClassTable* cls) {
    // Indices 19 to 32 are the last of kCounts' 33 properties. Rows without WithSetter are stored
    // directly, while TextColor, the three styles, TextSize and TextUnit go through Label's
    // setters.
    WriteProperties(
        cls,
        {
            StoredProperty(19, "Text", "s", L::kText),
            StoredProperty(20, "TextAlign", "i4", L::kAlignment),
            WithSetter(StoredProperty(21, "TextColor", "c", L::kTextColor), Fn(&TextColor::Set)),
            StoredProperty(22, "MultiLine", "b", L::kMultiLine),
            StoredProperty(23, "Selectable", "b", L::kSelectable),
            StoredProperty(24, "Transparent", "b", L::kTransparent),
            // The styles go through the label-attribute setter.
            WithSetter(StoredProperty(25, "Bold", "b", L::kBold), Fn(&Bold::Set)),
            WithSetter(StoredProperty(26, "Italic", "b", L::kItalic), Fn(&Italic::Set)),
            WithSetter(StoredProperty(27, "Underline", "b", L::kUnderline), Fn(&Underline::Set)),
            StoredProperty(28, "TextFont", "s", L::kTextFont),
            WithSetter(StoredProperty(29, "TextSize", "f4", L::kTextSize), Fn(&TextSize::Set)),
            TextUnitProperty(30, Fn(&TextUnit::Set)),
            StoredProperty(31, "DataSource", "s", L::kDataSource),
            StoredProperty(32, "DataField", "s", L::kDataField),
        });
}

void BuildTable() {
    // RectControl is the parent; Label's exit releases its strings, and Event_CreatePane becomes
    // the handler of Control's event 0.
    ClassTable* cls =
        Control::BeginControlClass(ctbl_, RectControl::Lookup_(), "Label", L::kLabelSize,
                                   kSlotCount, kCounts, &Exit_, &Event_CreatePane);
    WriteSlotsAndMembers(cls);
    // Label's events start where RectControl's count ends, so AcceleratorKey is 15 and MouseUp is
    // 18, which totals the 19 of kCounts.
    WriteEventNames(cls, RectControl::kCounts.events,
                    {"AcceleratorKey", "MouseDown", "MouseDrag", "MouseUp"});
    WriteOwnProperties(cls);
    // Label's single interface record, index 0, written by the same writer its subclasses use; the
    // returned table is not needed here.
    WriteMouseEventsRecord(&cls->interfaces[kMouseEventsRecord]);
}

}  // namespace

ClassTable* Lookup_() {
    // Returns Label's table through BuildOnLookup, with BuildTable as the builder.
    return BuildOnLookup(ctbl_, &BuildTable);
}

void ctblinit_() {
    // Only forces the table to exist.
    Lookup_();
}

}  // namespace Label
