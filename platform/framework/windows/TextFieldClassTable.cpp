// TextField's class table: slots 25-26 written together with member entries 26-27, events 15-22,
// TextEdit's sixteen text properties again from entry 35 (Text with the field's own accessors)
// and the field's own properties 51-59.
#include "platform/framework/PaneLayout.h"
#include "platform/framework/windows/Control.h"
#include "platform/framework/windows/PropertyRows.h"
#include "platform/framework/windows/TextEdit.h"
#include "platform/framework/windows/TextField.h"
#include "platform/runtime/Runtime.h"

namespace TextField {

// Stays null until the first Lookup_ builds the table.
ClassTable* ctbl_ = nullptr;

namespace {

namespace L = ControlLayout;

// Writes every property entry this class adds, from 35 through 59, within the 60 of
// kCounts.properties.
void WriteOwnProperties(ClassTable* cls) {
    // Declares TextEdit's sixteen rows again from 35 to 50. Text, at 35 + 9 = 44, uses Text::Get
    // and Text::Set, so setting it updates the widget and can raise TextChange.
    TextEdit::WriteSharedProperties(cls, TextEdit::kCounts.properties,
                                    {.getter = Fn(&Text::Get), .setter = Fn(&Text::Set)});
    // The field's own properties fill 51-59. SelStart at 58 keeps its stored field, but reads ask
    // the widget and writes clamp to the text length through SelStart::Set.
    WriteProperties(cls,
                    {
                        StoredProperty(51, "Password", "b", L::kPassword),
                        StoredProperty(52, "CueText", "s", L::kCueText),
                        StoredProperty(53, "Mask", "s", L::kMask),
                        StoredProperty(54, "AcceptTabs", "b", L::kAcceptTabs),
                        StoredProperty(55, "HasBackColor", "b", L::kHasBackColor),
                        StoredProperty(56, "TextSize", "f4", L::kTextSize),
                        TextUnitProperty(57, Fn(&TextUnit::Set)),
                        // The caret the widget really has, once it exists.
                        WithSetter(WithGetter(StoredProperty(58, "SelStart", "i4", L::kSelStart),
                                              Fn(&SelStart::Get)),
                                   Fn(&SelStart::Set)),
                        StoredProperty(59, "SelLength", "i4", L::kSelLength),
                    });
}

// Order of the build: class header, then the two methods, event names and properties.
void BuildTable() {
    // TextEdit is the parent and the instance size is the same kTextEditSize. Exit_ is empty
    // because TextEdit's exit already drops the strings, and Event_CreatePane is passed in
    // alongside the exit routine.
    ClassTable* cls =
        Control::BeginControlClass(ctbl_, TextEdit::Lookup_(), "TextField", L::kTextEditSize,
                                   kSlotCount, kCounts, &Exit_, &Event_CreatePane);
    // Slots 25 and 26 go with member entries 26 and 27, the last of the 28 members; both are
    // hidden.
    WriteMethods(cls, {
                          VirtualMethod(kEventCreatePaneSlot, 26, "Event_CreatePane", Scope::Public,
                                        kHidden, Typed<void>, &Event_CreatePane),
                          VirtualMethod(kCallTextChangeSlot, 27, "_CallTextChange", Scope::Public,
                                        kHidden, Typed<void>, &CallTextChange_),
                      });
    // Names start after TextEdit's 15 events, so GotFocus is 15 and TextChange (position 5) is 20,
    // the number of kTextChangeEvent. Reordering the list changes which event that constant
    // raises.
    WriteEventNames(cls, TextEdit::kCounts.events,
                    {"GotFocus", "LostFocus", "MouseDown", "MouseUp", "SelChange", "TextChange",
                     "EnableMenuItems", "ValidationError"});
    // Properties are written last, after the methods and event names.
    WriteOwnProperties(cls);
}

}  // namespace

// Builds the table on first call and returns the same ctbl_ after that.
ClassTable* Lookup_() {
    return BuildOnLookup(ctbl_, &BuildTable);
}

// Only forces the build so the table is ready before any lookup.
void ctblinit_() {
    Lookup_();
}

}  // namespace TextField
