/*
 * Builds StaticText's class table on first lookup as a subclass of Label: Label's vtable inherited
 * unchanged, hidden member and property entries after Label's, a "Deprecated" attribute naming
 * Label, and its own mouse-events record.
 */
#include "platform/framework/windows/StaticText.h"

#include "platform/framework/core/HiddenEntries.h"
#include "platform/framework/windows/Label.h"
#include "platform/framework/windows/PropertyRows.h"
#include "platform/runtime/Runtime.h"

namespace StaticText {

ClassTable* ctbl_ = nullptr;

ClassTable* Lookup_() {
    if (!ctbl_)
        ctblinit_();
    return ctbl_;
}

void ctblinit_() {
    // A second call returns here, so the table is never built twice.
    if (ctbl_)
        return;
    ClassTable* parent = Label::Lookup_();
    ctbl_ = RuntimeNewClass(parent, kMemberCount, 1, kEventCount, 0, kPropertyCount, 1);
    ClassTable* cls = ctbl_;
    WriteClassHeader(cls, "StaticText", 0, kInstanceSize);
    InheritVtable(cls, kSlotCount);
    WriteHiddenMembers(cls, Label::kMemberCount);
    WriteHiddenProperties(cls, Label::kPropertyCount);
    WriteClassAttribute(cls, 0, "Deprecated", "Label");
    Label::WriteMouseEventsRecord(cls, 0);
}

}  // namespace StaticText
