/*
 * Builds the Application class table: 17 virtual methods and 8 further entries, ten event names,
 * and three properties, with the remaining member and property entries reserved. BuildTable starts
 * a root class, sets its init and exit routines, then writes members, events and properties in
 * that order. Entry and property indexes are fixed here and must stay in step with the counts in
 * the header. Lookup_ and ctblinit_ both give the table through BuildOnLookup.
 */
#include <cstdint>

#include "platform/framework/core/Application.h"
#include "platform/framework/core/Collections.h"
#include "platform/framework/core/HiddenEntries.h"
#include "platform/framework/core/MenuBar.h"
#include "platform/framework/core/ModuleGlobals.h"
#include "platform/runtime/Runtime.h"

ClassTable* Application::ctbl_ = nullptr;

namespace {

using Introspection::ObjectOf;
using MenuItemType = ObjectOf<&::MenuItem::Lookup_, "MenuItem">;
using MenuBarType = ObjectOf<&::MenuBar::Lookup_, "MenuBar">;

// Entries after the virtual methods' 0-16.
constexpr int32_t kCallFunctionEntry = 17;
// Each property accessor gets its own member entry, numbered right after the function member at
// 17.
constexpr int32_t kMenuBarGetEntry = 18;
constexpr int32_t kMenuBarSetEntry = 19;
constexpr int32_t kAutoQuitGetEntry = 20;
constexpr int32_t kAutoQuitSetEntry = 21;
constexpr int32_t kWindowCountGetEntry = 22;
constexpr int32_t kInitEntry = 23;
constexpr int32_t kExitEntry = 24;
// 17 virtual methods (0 to 16) plus 8 entries (17 to 24) make 25. The header counts 47 members, so
// 25 onward are left to WriteHiddenMembers.
constexpr int32_t kFirstReservedMember = 25;

constexpr int32_t kMenuBarProperty = 0;
constexpr int32_t kAutoQuitProperty = 1;
constexpr int32_t kWindowCountProperty = 2;
// Three properties are written here (0 to 2); the header counts 19, so 3 onward are reserved.
constexpr int32_t kFirstReservedProperty = 3;

int32_t WindowCount(Object* self, int32_t) {
    if (!self)
        RaiseNilObjectException();
    // WindowCount is computed, not stored: 0 while there is no window list, otherwise the list's
    // count. That is why it has no field offset and no setter.
    return WindowSupport_::Windows ? ObjectArray::Count(WindowSupport_::Windows) : 0;
}

void WriteMembers(ClassTable* cls) {
    using namespace Application;
    constexpr Scope kPublic = Scope::Public;
    // The virtual rows fill slots 0 to 16 with the same numbers as their member entries. An
    // "Untyped" row carries a type string where the argument is an object of a named class, such
    // as a FolderItem or TrayItem.
    WriteMethods(
        cls, {
                 VirtualMethod(kNewDocumentSlot, 0, "NewDocument", kPublic, kListed, Typed<void>,
                               &NewDocument),
                 VirtualMethod(kOpenDocumentSlot, 1, "OpenDocument", kPublic, kListed,
                               Untyped("%%o<FolderItem>"), &OpenDocument),
                 VirtualMethod(kDoEventsSlot, 2, "DoEvents", kPublic, kListed, Typed<void, int32_t>,
                               &DoEvents),
                 VirtualMethod(kAddMenuHandlerSlot, 3, "_AddMenuHandler", kPublic, kListed,
                               Typed<void, String*, void*>, &AddMenuHandler_),
                 VirtualMethod(kAddPollableObjectSlot, 4, "_AddPollableObject", kPublic, kListed,
                               Untyped("%%o<_Pollable>"), &AddPollableObject_),
                 VirtualMethod(kRemovePollableObjectSlot, 5, "_RemovePollableObject", kPublic,
                               kListed, Untyped("%%o<_Pollable>"), &RemovePollableObject_),
                 VirtualMethod(kAddTrayItemSlot, 6, "AddTrayItem", kPublic, kListed,
                               Untyped("%b%o<TrayItem>"), &AddTrayItem),
                 VirtualMethod(kRemoveTrayItemSlot, 7, "RemoveTrayItem", kPublic, kListed,
                               Untyped("%%o<TrayItem>"), &RemoveTrayItem),
                 VirtualMethod(kYieldToNextThreadSlot, 8, "YieldToNextThread", kPublic, kListed,
                               Typed<void>, &YieldToNextThread),
                 VirtualMethod(kSleepCurrentThreadSlot, 9, "SleepCurrentThread", kPublic, kListed,
                               Typed<void, int32_t>, &SleepCurrentThread),
                 VirtualMethod(kDoSingleEventSlot, 10, "_DoSingleEvent", kPublic, kListed,
                               Typed<void, bool>, &DoSingleEvent_),
                 VirtualMethod(kEnableMenuItemsSlot, 11, "_EnableMenuItems", kPublic, kListed,
                               Untyped("%%A1o<MenuItem>"), &EnableMenuItems_),
                 VirtualMethod(kCallOpenSlot, 12, "_CallOpen", kPublic, kListed, Typed<void>,
                               &CallOpen_),
                 VirtualMethod(kHandleMenuCommandSlot, 13, "_HandleMenuCommand", kPublic, kListed,
                               Typed<bool, MenuItemType>, &HandleMenuCommand_),
                 VirtualMethod(kLoadPictureFromBundleSlot, 14, "_LoadPictureFromBundle", kPublic,
                               kListed, Untyped("%o<Picture>%s"), &LoadPictureFromBundle_),
                 VirtualMethod(kLoadBundleSoundSlot, 15, "_LoadBundleSound", kPublic, kListed,
                               Untyped("%o<Sound>%s"), &LoadBundleSound_),
                 VirtualMethod(kDependencyListSlot, 16, "__DependencyList", kPublic, kListed,
                               Typed<void>, &DependencyList_),
                 OwnMethod(kCallFunctionEntry, "_CallFunctionWithExceptionHandling", kPublic,
                           kListed, Typed<void, void*>, &CallFunctionWithExceptionHandling_),
                 OwnMethod(kMenuBarGetEntry, "MenuBar.Get", kPublic, kListed,
                           Typed<MenuBarType, int32_t>, &Application::MenuBar::Get),
                 SetterMethod(kMenuBarSetEntry, "MenuBar.Set", kPublic, kListed,
                              Typed<void, int32_t, MenuBarType>, &Application::MenuBar::Set),
                 OwnMethod(kAutoQuitGetEntry, "AutoQuit.Get", kPublic, kListed,
                           Typed<bool, int32_t>, &AutoQuit::Get),
                 SetterMethod(kAutoQuitSetEntry, "AutoQuit.Set", kPublic, kListed,
                              Typed<void, int32_t, bool>, &AutoQuit::Set),
                 OwnMethod(kWindowCountGetEntry, "WindowCount.Get", kPublic, kListed,
                           Typed<int32_t, int32_t>, &WindowCount),
                 InitRoutine(kInitEntry, &Init_),
                 ExitRoutine(kExitEntry, &Exit_),
             });
    // Fills the entries from 25 onward so the member table reaches the header's count.
    WriteHiddenMembers(cls, kFirstReservedMember);
}

void WriteEvents(ClassTable* cls) {
    using namespace Application;
    // The names are written starting at Open's number, so their positions equal the event slot
    // numbers. For example, Open is 0, EnableMenuItems 2, OpenDocument 4 and UnhandledException 8,
    // which match the constants in the header.
    WriteEventNames(
        cls, kOpenEvent.number,
        {"Open", "Close", "EnableMenuItems", "NewDocument", "OpenDocument", "HandleAppleEvent",
         "Activate", "Deactivate", "UnhandledException", "CancelClose"});
}

void WriteProperties(ClassTable* cls) {
    using namespace Application;
    // Gives both the accessor methods and the field offset with Object introspection, so tools can
    // read or write the counted reference directly.
    WriteProperty(cls, {.index = kMenuBarProperty,
                        .name = "MenuBar",
                        .flags = kPropertyPublic | kPropertyWritable,
                        .typeCode = "o<MenuBar>",
                        .offset = kMenuBarOffset,
                        .getter = Fn(&Application::MenuBar::Get),
                        .setter = Fn(&Application::MenuBar::Set),
                        .introspectionGetter = &Object::Introspection::GetValue,
                        .introspectionSetter = &Object::Introspection::SetValue});
    // A Boolean at offset 28 with Boolean introspection; writes go through AutoQuit::Set.
    WriteProperty(cls, {.index = kAutoQuitProperty,
                        .name = "AutoQuit",
                        .flags = kPropertyPublic | kPropertyWritable,
                        .typeCode = "b",
                        .offset = kAutoQuitOffset,
                        .getter = Fn(&AutoQuit::Get),
                        .setter = Fn(&AutoQuit::Set),
                        .introspectionGetter = &Boolean::Introspection::GetValue,
                        .introspectionSetter = &Boolean::Introspection::SetValue});
    // Read-only: public but not writable, with only a getter and no offset, because the value is
    // computed by WindowCount.
    WriteProperty(cls, {.index = kWindowCountProperty,
                        .name = "WindowCount",
                        .flags = kPropertyPublic,
                        .typeCode = "i4",
                        .getter = Fn(&WindowCount),
                        .introspectionGetter = &Int32::Introspection::GetValue});
    // Fills the property entries from 3 onward up to the header's 19.
    WriteHiddenProperties(cls, kFirstReservedProperty);
}

void BuildTable() {
    using namespace Application;
    // A root class: no parent, so its virtual table starts empty.
    ClassTable* cls =
        BeginSubclass(ctbl_, nullptr, "Application", kInstanceSize, kSlotCount, kCounts);
    // The init and exit routines are set on the table here, and also listed as member entries 23
    // and 24.
    cls->init = &Init_;
    cls->exit = &Exit_;
    // Members come before events and properties; each step writes only its own section of the
    // table.
    WriteMembers(cls);
    WriteEvents(cls);
    WriteProperties(cls);
}

}  // namespace

ClassTable* Application::Lookup_() {
    return BuildOnLookup(ctbl_, &BuildTable);
}

void Application::ctblinit_() {
    // Only forces the build; the table is read later through Lookup_.
    Lookup_();
}
