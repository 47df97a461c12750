// The class table of the main window's timer: five virtual methods of its own after Timer's, the
// fields `Index` and `ownerWindow`, and its two interface records.
#include "platform/framework/core/Interfaces.h"
#include "platform/framework/windows/Window.h"
#include "platform/runtime/Runtime.h"
#include "window/Timer1.h"

namespace MainWin::Timer1 {

// Starts null. Lookup_ hands it to BuildOnLookup together with BuildTable, which fills it on first
// use.
ClassTable* ctbl_ = nullptr;

namespace {

using AnyWindow = Introspection::ObjectOf<&::Window::Lookup_, "Window">;

// Its own property entries follow Timer's 4; its interface records are `actionSource` and
// `_PaneChild`, in that order.
constexpr int32_t kIndexProperty = 4;
constexpr int32_t kOwnerWindowProperty = 5;
constexpr int32_t kActionSourceRecord = 0;
constexpr int32_t kPaneChildRecord = 1;

// The hidden methods are the ones the _PaneChild record also points to. Window and Constructor are
// listed.
void WriteOwnMethods(ClassTable* cls) {
    constexpr Scope kPublic = Scope::Public;
    WriteMethods(
        cls,
        {
            VirtualMethod(kSetWindowSlot, 12, "_SetWindow", kPublic, kHidden,
                          Typed<void, AnyWindow>, &SetWindow_),
            VirtualMethod(kWindowSlot, 13, "Window", kPublic, kListed, Typed<AnyWindow>, &Window),
            VirtualMethod(kIndexSlot, 14, "_Index", kPublic, kHidden, Typed<int32_t>, &Index_),
            VirtualMethod(kSetIndexSlot, 15, "_SetIndex", kPublic, kHidden, Typed<void, int32_t>,
                          &SetIndex_),
            VirtualMethod(kConstructorSlot, 16, "Constructor", kPublic, kListed, Typed<void>,
                          &Constructor),
        });
}

// Both properties name the same offsets the accessors use, so reading a property and calling the
// accessor touch the same storage. Index is public and writable as an i4, and ownerWindow is
// private and writable as a Window object.
void WriteOwnProperties(ClassTable* cls) {
    WriteProperties(
        cls, {
                 FieldProperty(kIndexProperty, "Index", kPropertyPublic | kPropertyWritable,
                               "Public", "i4", kIndexOffset),
                 FieldProperty(kOwnerWindowProperty, "ownerWindow", kPropertyWritable, "Private",
                               "o<Window>", kOwnerWindowOffset),
             });
}

void BuildTable() {
    // Slots 0 to 3 keep Timer's functions.
    ClassTable* cls = BeginSubclass(ctbl_, ::Timer::Lookup_(), "MainWin.Timer1", kInstanceSize,
                                    kSlotCount, kCounts);
    // Installing Exit_ here makes the instance drop its owner window when its exit routine runs.
    cls->exit = &Exit_;
    WriteOwnMethods(cls);
    WriteOwnProperties(cls);
    WriteClassAttribute(cls, 0, "__Scope", "Private");
    // Each record is written in place in the table's interface array, at the index set by the
    // constants above. The function tables these calls return are not kept.
    actionSource::Lookup_(&cls->interfaces[kActionSourceRecord]);
    PaneChild_::Lookup_(&cls->interfaces[kPaneChildRecord]);
}

}  // namespace

// Returns ctbl_, which BuildOnLookup passes through BuildTable when it is needed.
ClassTable* Lookup_() {
    return BuildOnLookup(ctbl_, &BuildTable);
}

// Called only to force the table to be built; the returned table is discarded.
void ctblinit_() {
    Lookup_();
}

namespace actionSource {
// The record's two functions are Timer's own add and remove of action receivers, so this class
// handles action notifications exactly as Timer does.
Function* Lookup_(InterfaceRecord* record) {
    return WriteInterfaceRecord(record, ::actionSource::Lookup_(),
                                {Fn(&::Timer::addActionNotificationReceiver),
                                 Fn(&::Timer::removeActionNotificationReceiver)});
}
}  // namespace actionSource

namespace PaneChild_ {
// Points the _PaneChild record at this class's four field accessors in the order listed. A window
// can then set and read the timer's window and index through the interface.
Function* Lookup_(InterfaceRecord* record) {
    return WriteInterfaceRecord(record, ::PaneChild_::Lookup_(),
                                {Fn(&SetWindow_), Fn(&Window), Fn(&Index_), Fn(&SetIndex_)});
}
}  // namespace PaneChild_

}  // namespace MainWin::Timer1
