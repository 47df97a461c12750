// StaticText's class table: Label's slots and events unchanged, the reserved member and property
// entries after Label's, the class attribute "Deprecated" naming "Label", and its own
// _MouseEvents record.
#include "platform/framework/core/HiddenEntries.h"
#include "platform/framework/windows/Label.h"
#include "platform/framework/windows/StaticText.h"
#include "platform/runtime/Runtime.h"

namespace StaticText {

ClassTable* ctbl_ = nullptr;

namespace {

void BuildTable() {
    ClassTable* cls =
        BeginSubclass(ctbl_, Label::Lookup_(), "StaticText", kInstanceSize, kSlotCount, kCounts);
    WriteHiddenMembers(cls, Label::kCounts.members);
    WriteHiddenProperties(cls, Label::kCounts.properties);
    WriteClassAttribute(cls, 0, "Deprecated", "Label");
    Label::WriteMouseEventsRecord(&cls->interfaces[Label::kMouseEventsRecord]);
}

}  // namespace

ClassTable* Lookup_() {
    return BuildOnLookup(ctbl_, &BuildTable);
}

void ctblinit_() {
    Lookup_();
}

}  // namespace StaticText
