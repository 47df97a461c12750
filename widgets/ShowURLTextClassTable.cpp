// The class table of the link label.
#include "widgets/ShowURLText.h"

namespace ShowURLText {

ClassTable* ctbl_ = nullptr;

namespace {

using I4 = int32_t;

// Its one property entry follows StaticText's 47; its one interface record is `_MouseEvents`.
constexpr int32_t kURLProperty = 47;
constexpr int32_t kMouseEventsRecord = 0;

// Members 110 to 115, each the handler in the slot of the same rank after StaticText's 30.
void WriteOwnMethods(ClassTable* cls) {
    constexpr Scope kPublic = Scope::Public;
    WriteMethods(cls, {
                          VirtualMethod(kEventMouseDownSlot, 110, "Event_MouseDown", kPublic,
                                        kListed, Typed<bool, I4, I4>, &Event_MouseDown),
                          VirtualMethod(kEventMouseDragSlot, 111, "Event_MouseDrag", kPublic,
                                        kListed, Typed<void, I4, I4>, &Event_MouseDrag),
                          VirtualMethod(kEventMouseUpSlot, 112, "Event_MouseUp", kPublic, kListed,
                                        Typed<void, I4, I4>, &Event_MouseUp),
                          VirtualMethod(kEventOpenSlot, 113, "Event_Open", kPublic, kListed,
                                        Typed<void>, &Event_Open),
                          VirtualMethod(kEventMouseEnterSlot, 114, "Event_MouseEnter", kPublic,
                                        kListed, Typed<void>, &Event_MouseEnter),
                          VirtualMethod(kEventMouseExitSlot, 115, "Event_MouseExit", kPublic,
                                        kListed, Typed<void>, &Event_MouseExit),
                      });
}

void WriteEvents(ClassTable* cls) {
    WriteEventNames(cls, kActionEvent.number, {"Action"});
    WriteEventHandler(cls, kMouseDownEvent, &Event_MouseDown);
    WriteEventHandler(cls, kMouseDragEvent, &Event_MouseDrag);
    WriteEventHandler(cls, kMouseUpEvent, &Event_MouseUp);
    WriteEventHandler(cls, kOpenEvent, &Event_Open);
    WriteEventHandler(cls, kMouseEnterEvent, &Event_MouseEnter);
    WriteEventHandler(cls, kMouseExitEvent, &Event_MouseExit);
}

void BuildTable() {
    // Slots 0 to 29 hold what StaticText holds there (Label's functions, unchanged).
    ClassTable* cls = BeginSubclass(ctbl_, StaticText::Lookup_(), "ShowURLText", kInstanceSize,
                                    kSlotCount, kCounts);
    cls->exit = &Exit_;
    WriteOwnMethods(cls);
    WriteEvents(cls);
    WriteProperty(cls, FieldProperty(kURLProperty, "URL", kPropertyPublic | kPropertyWritable,
                                     "Public", "s", kURLOffset));
    WriteClassAttribute(cls, 0, "Deprecated", "Label");
    MouseEvents_::Lookup_(&cls->interfaces[kMouseEventsRecord]);
}

}  // namespace

ClassTable* Lookup_() {
    return BuildOnLookup(ctbl_, &BuildTable);
}

void ctblinit_() {
    Lookup_();
}

namespace MouseEvents_ {
Function* Lookup_(InterfaceRecord* record) {
    // The label's own press, drag and release routes, the functions that StaticText's record
    // holds: press raises event 16, release raises 18, and a drag raises nothing.
    return Label::WriteMouseEventsRecord(record);
}
}  // namespace MouseEvents_

void Exit_(Object* self) {
    String::Set(self, kURLOffset, nullptr);
}

}  // namespace ShowURLText
