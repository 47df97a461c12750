// The class table of the link label.
#include "platform/framework/core/Interfaces.h"
#include "platform/framework/windows/StaticText.h"
#include "widgets/ShowURLText.h"

namespace ShowURLText {

// Set at the start of ctblinit_, before the table is filled, so a lookup made during the build
// gets this partly written table instead of starting another.
ClassTable* ctbl_ = nullptr;

ClassTable* Lookup_() {
    if (!ctbl_)
        ctblinit_();
    return ctbl_;
}

namespace {

// Added after the parent's slots; with StaticText's 30 they fill 30 to 35, matching the
// kEvent…Slot numbers in the header.
constexpr int32_t kOwnSlots = 6;
constexpr int32_t kFirstOwnMember = 110;

// Slots 0 to 29 hold what StaticText holds there (Label's functions, unchanged), then the six
// handlers of the class's own.
void WriteVirtualTable(ClassTable* cls, const ClassTable* parent) {
    InheritVtable(cls, parent->slotCount + kOwnSlots);
    // Order matters: entry i lands in slot parent->slotCount + i, so MouseDown goes to 30 and
    // MouseExit to 35.
    const Function own[kOwnSlots] = {Fn(&Event_MouseDown),  Fn(&Event_MouseDrag),
                                     Fn(&Event_MouseUp),    Fn(&Event_Open),
                                     Fn(&Event_MouseEnter), Fn(&Event_MouseExit)};
    for (int32_t i = 0; i < kOwnSlots; ++i)
        cls->vtable[parent->slotCount + i] = own[i];
}

void WriteMembers(ClassTable* cls) {
    using Introspection::Invoke;
    // Each row makes a handler reachable by name; the invoke adapter's template arguments must
    // match the function's return and parameter types.
    const MemberRow rows[] = {
        // entry 110 (byte offset 3080)
        {.index = 110,
         .name = "Event_MouseDown",
         .flags = kMemberPublic,
         .signature = "%b%i4i4",
         .function = Fn(&Event_MouseDown),
         .invoke = &Invoke<bool, int32_t, int32_t>},
        // entry 111 (3108)
        {.index = 111,
         .name = "Event_MouseDrag",
         .flags = kMemberPublic,
         .signature = "%%i4i4",
         .function = Fn(&Event_MouseDrag),
         .invoke = &Invoke<void, int32_t, int32_t>},
        // entry 112 (3136)
        {.index = 112,
         .name = "Event_MouseUp",
         .flags = kMemberPublic,
         .signature = "%%i4i4",
         .function = Fn(&Event_MouseUp),
         .invoke = &Invoke<void, int32_t, int32_t>},
        // entry 113 (3164)
        {.index = 113,
         .name = "Event_Open",
         .flags = kMemberPublic,
         .signature = "%%",
         .function = Fn(&Event_Open),
         .invoke = &Invoke<void>},
        // entry 114 (3192)
        {.index = 114,
         .name = "Event_MouseEnter",
         .flags = kMemberPublic,
         .signature = "%%",
         .function = Fn(&Event_MouseEnter),
         .invoke = &Invoke<void>},
        // entry 115 (3220)
        {.index = 115,
         .name = "Event_MouseExit",
         .flags = kMemberPublic,
         .signature = "%%",
         .function = Fn(&Event_MouseExit),
         .invoke = &Invoke<void>},
    };
    for (const MemberRow& row : rows)
        WriteMember(cls, row);
}

void WriteEvents(ClassTable* cls) {
    // Names the class's own event 19 and binds the six inherited events to the same handlers that
    // the virtual slots hold.
    WriteEventName(cls, kActionEvent, "Action");
    WriteEventHandler(cls, kMouseDownEvent, Fn(&Event_MouseDown));
    WriteEventHandler(cls, kMouseDragEvent, Fn(&Event_MouseDrag));
    WriteEventHandler(cls, kMouseUpEvent, Fn(&Event_MouseUp));
    WriteEventHandler(cls, kOpenEvent, Fn(&Event_Open));
    WriteEventHandler(cls, kMouseEnterEvent, Fn(&Event_MouseEnter));
    WriteEventHandler(cls, kMouseExitEvent, Fn(&Event_MouseExit));
}

}  // namespace

void ctblinit_() {
    // A second call after the table exists does nothing.
    if (ctbl_)
        return;
    ClassTable* parent = StaticText::Lookup_();
    ctbl_ = RuntimeNewClass(parent, 116, 1, 20, 0, 48, 1);
    ClassTable* cls = ctbl_;
    WriteClassHeader(cls, "ShowURLText", 0, kInstanceSize);
    // Runs when an object of the class goes away, to release the URL string.
    cls->exit = &Exit_;
    WriteVirtualTable(cls, parent);
    WriteMembers(cls);
    WriteEvents(cls);
    // property entry 47 (byte offset 1880)
    WriteProperty(cls, FieldProperty(47, "URL", kPropertyPublic | kPropertyWritable, "Public", "s",
                                     kURLOffset));
    WriteClassAttribute(cls, 0, "Deprecated", "Label");
    // Fills the class's only interface record as _MouseEvents.
    MouseEvents_::Lookup_(&cls->interfaces[0]);
}

namespace MouseEvents_ {
Function* Lookup_(InterfaceRecord* record) {
    // The label's own press, drag and release routes, the same functions that StaticText's record
    // holds: press raises event 16, release raises 18, and a drag raises nothing.
    const InterfaceRecord* labels =
        RuntimeFindInterface(StaticText::Lookup_(), ::MouseEvents_::Lookup_());
    record->interface = ::MouseEvents_::Lookup_();
    record->slotCount = 3;
    // A new three-entry table, so the class's record is separate from StaticText's even though its
    // entries are the same.
    record->functions = RuntimeNewVtable(3);
    for (int32_t slot = 0; slot < 3; ++slot) {
        // When StaticText has no _MouseEvents record, the three functions stay null rather than
        // failing.
        record->functions[slot] = labels ? labels->functions[slot] : nullptr;
    }
    return record->functions;
}
}  // namespace MouseEvents_

void Exit_(Object* self) {
    // Clears the URL field as the object is torn down, dropping the string held there.
    String::Set(self, kURLOffset, nullptr);
}

}  // namespace ShowURLText
