// TextEdit's class table: RectControl's slots and events unchanged, and the sixteen text
// properties 19-34 that TextField declares again from its entry 35 on.
#include "platform/framework/PaneLayout.h"
#include "platform/framework/windows/Control.h"
#include "platform/framework/windows/PropertyRows.h"
#include "platform/framework/windows/RectControl.h"
#include "platform/framework/windows/TextEdit.h"
#include "platform/runtime/Runtime.h"

namespace TextEdit {

// Stays null until the first Lookup_ builds the table; TextField's build looks it up as its
// parent.
ClassTable* ctbl_ = nullptr;

namespace {

namespace L = ControlLayout;

// Starts as the plain stored Text field and swaps in only the accessors that are non-null.
// TextEdit passes none, so its Text reads and writes L::kText directly. TextField passes both, so
// its Text goes through its own getter and setter.
PropertyRow TextProperty(int32_t index, TextAccessors accessors) {
    PropertyRow row = StoredProperty(index, "Text", "s", L::kText);
    if (accessors.getter)
        row.getter = accessors.getter;
    if (accessors.setter)
        row.setter = accessors.setter;
    return row;
}

}  // namespace

// The sixteen rows always keep this order, so their entries run from first to first + 15. With
// first 19, Border is entry 19, Text is 28 and AutomaticallyCheckSpelling is 34. TextField's call
// with first 35 puts Text at 44. The caller's property count must reach first + 16, as TextEdit's
// 35 = 19 + 16 does.
void WriteSharedProperties(ClassTable* cls, int32_t first, TextAccessors text) {
    WriteProperties(
        cls, {
                 StoredProperty(first + 0, "Border", "b", L::kBorder),
                 StoredProperty(first + 1, "UseFocusRing", "b", L::kUseFocusRing),
                 StoredProperty(first + 2, "TextColor", "c", L::kTextColor),
                 StoredProperty(first + 3, "BackColor", "c", L::kBackColor),
                 StoredProperty(first + 4, "Format", "s", L::kFormat),
                 StoredProperty(first + 5, "TextFont", "s", L::kTextFont),
                 StoredProperty(first + 6, "Bold", "b", L::kBold),
                 StoredProperty(first + 7, "Italic", "b", L::kItalic),
                 StoredProperty(first + 8, "Underline", "b", L::kUnderline),
                 TextProperty(first + 9, text),
                 StoredProperty(first + 10, "ReadOnly", "b", L::kReadOnly),
                 StoredProperty(first + 11, "LimitText", "i4", L::kLimitText),
                 StoredProperty(first + 12, "Alignment", "i4", L::kAlignment),
                 StoredProperty(first + 13, "DataSource", "s", L::kDataSource),
                 StoredProperty(first + 14, "DataField", "s", L::kDataField),
                 StoredProperty(first + 15, "AutomaticallyCheckSpelling", "b", L::kSpellCheck),
             });
}

namespace {

void BuildTable() {
    // RectControl is the parent and Exit_ the exit routine. kSlotCount and the member and event
    // counts equal RectControl's, so TextEdit adds no methods or events.
    ClassTable* cls = Control::BeginControlClass(ctbl_, RectControl::Lookup_(), "TextEdit",
                                                 L::kTextEditSize, kSlotCount, kCounts, &Exit_);
    // RectControl's 19 properties fill entries 0-18, so the shared text rows begin at 19.
    WriteSharedProperties(cls, RectControl::kCounts.properties);
}

}  // namespace

// Builds the table on first call and returns the same ctbl_ after that.
ClassTable* Lookup_() {
    return BuildOnLookup(ctbl_, &BuildTable);
}

void ctblinit_() {
    Lookup_();
}

}  // namespace TextEdit
