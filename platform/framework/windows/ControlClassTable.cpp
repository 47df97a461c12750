// Control's class table: slots 0-2 written together with member entries 0-2, the member
// "Window" at entry 3, events 0-2, and the properties Name, Index and Window.
#include "platform/framework/PaneLayout.h"
#include "platform/framework/windows/Control.h"
#include "platform/framework/windows/PropertyRows.h"
#include "platform/framework/windows/Window.h"
#include "platform/runtime/Runtime.h"

namespace Control {

// Starts null; BeginSubclass receives it when BuildTable runs.
ClassTable* ctbl_ = nullptr;

namespace {

using WindowObject = Introspection::ObjectOf<&::Window::Lookup_, "Window">;

}  // namespace

ClassTable* BeginControlClass(ClassTable*& global, ClassTable* parent, const char* name,
                              int32_t instanceSize, int32_t slotCount, const ClassCounts& counts,
                              ObjectRoutine exit, void (*createPane)(Object* self)) {
    // The common start of every control class's table; a class that passes no createPane writes no
    // CreatePane handler of its own here.
    ClassTable* cls = BeginSubclass(global, parent, name, instanceSize, slotCount, counts);
    cls->exit = exit;
    if (createPane)
        WriteEventHandler(cls, kCreatePaneEvent, createPane);
    // Always attribute index 0, so each control class's counts must provide exactly one class
    // attribute for this row.
    WriteClassAttribute(cls, 0, "__Scope", "Public");
    return cls;
}

namespace {

void BuildTable() {
    // Control is a root class, so the parent is nullptr; it passes no createPane because Control
    // itself makes no pane.
    ClassTable* cls = BeginControlClass(ctbl_, nullptr, "Control", ControlLayout::kControlSize,
                                        kSlotCount, kCounts, &Exit_);
    // Set after BeginControlClass, because that call sets only the exit routine.
    cls->init = &Init_;
    // Slots 0-2 are paired with entries 0-2, and Window at entry 3 completes the 4 members of
    // kCounts; the two underscore methods are hidden from listings.
    WriteMethods(
        cls, {
                 VirtualMethod(kCloseSlot, 0, "Close", Scope::Public, kListed, Typed<void>, &Close),
                 VirtualMethod(kSetWindowSlot, 1, "_SetWindow", Scope::Public, kHidden,
                               Typed<void, WindowObject>, &SetWindow_),
                 VirtualMethod(kCallOpenEventSlot, 2, "_CallOpenEvent", Scope::Public, kHidden,
                               Typed<void>, &CallOpenEvent_),
                 OwnMethod(3, "Window", Scope::Public, kListed, Typed<WindowObject>, &Window),
             });
    // Names events 0, 1 and 2 in the order of the EventSlot constants, starting from the number of
    // kCreatePaneEvent.
    WriteEventNames(cls, kCreatePaneEvent.number, {"CreatePane", "Open", "Close"});
    WriteProperties(cls, {
                             StoredProperty(0, "Name", "s", ControlLayout::kName),
                             StoredProperty(1, "Index", "i4", ControlLayout::kIndex),
                             // The owning window, which the control holds without counting it.
                             {.index = 2,
                              .name = "Window",
                              .flags = kPropertyPublic,
                              .typeCode = "o<Window>",
                              .getter = Fn(&Window_::Get),
                              .introspectionGetter = &Object::Introspection::GetValue},
                         });
}

}  // namespace

ClassTable* Lookup_() {
    // Returns Control's table through BuildOnLookup, with BuildTable as the builder.
    return BuildOnLookup(ctbl_, &BuildTable);
}

void ctblinit_() {
    // Only forces the table to exist.
    Lookup_();
}

}  // namespace Control
