/*
 * Builds the class tables for MenuItem and its subclass MenuBar. MenuItem is a root class: 23
 * virtual methods in slots and entries 0-22, its init and exit routines as hidden members,
 * reserved placeholder members and properties after those, two events, and ten properties, nine
 * stored in fields plus a computed Count. MenuBar takes MenuItem's table as its parent, adds two
 * methods in slots 23 and 24 and entries 49 and 50, and has its own init, which names the bar.
 */
#include <cstdint>

#include "platform/framework/core/HiddenEntries.h"
#include "platform/framework/core/MenuBar.h"
#include "platform/framework/core/MenuItem.h"
#include "platform/runtime/Runtime.h"

ClassTable* MenuItem::ctbl_ = nullptr;
ClassTable* MenuBar::ctbl_ = nullptr;

namespace {

// MenuItem's entries after the virtual methods' 0-22.
constexpr int32_t kInitEntry = 23;
// Entries 23 and 24 hold the hidden "__Init" and "__Exit" rows; reserved members fill from entry
// 25 to the table's member count.
constexpr int32_t kExitEntry = 24;
constexpr int32_t kFirstReservedMember = 25;

constexpr int32_t kTextProperty = 0;
constexpr int32_t kNameProperty = 1;
constexpr int32_t kIndexProperty = 2;
constexpr int32_t kKeyboardShortcutProperty = 3;
constexpr int32_t kHelpTagProperty = 4;
constexpr int32_t kEnabledProperty = 5;
constexpr int32_t kCheckedProperty = 6;
constexpr int32_t kVisibleProperty = 7;
constexpr int32_t kAutoEnableProperty = 8;
constexpr int32_t kCountProperty = 9;
// Properties 0-9 are real; 10 up to the property count are reserved placeholders.
constexpr int32_t kFirstReservedProperty = 10;

// MenuBar's own entries after MenuItem's 49.
constexpr int32_t kDependencyListEntry = 49;
constexpr int32_t kInstallCloneEntry = 50;

// Getter for the read-only Count property; the index parameter is unused.
int32_t CountProperty(Object* self, int32_t) {
    return MenuItem::Count(self);
}

void WriteMenuItemProperties(ClassTable* cls) {
    using namespace MenuItem;
    // Every property but Count is public, writable and stored in the object field at the given
    // offset.
    constexpr int32_t kStored = kPropertyPublic | kPropertyWritable;
    for (const PropertyRow& row : {
             FieldProperty(kTextProperty, "Text", kStored, "Public", "s", kTextOffset),
             FieldProperty(kNameProperty, "Name", kStored, "Public", "s", kNameOffset),
             FieldProperty(kIndexProperty, "Index", kStored, "Public", "i4", kIndexOffset),
             FieldProperty(kKeyboardShortcutProperty, "KeyboardShortcut", kStored, "Public", "s",
                           kKeyboardShortcutOffset),
             FieldProperty(kHelpTagProperty, "HelpTag", kStored, "Public", "s", kHelpTagOffset),
             FieldProperty(kEnabledProperty, "Enabled", kStored, "Public", "b", kEnabledOffset),
             FieldProperty(kCheckedProperty, "Checked", kStored, "Public", "b", kCheckedOffset),
             FieldProperty(kVisibleProperty, "Visible", kStored, "Public", "b", kVisibleOffset),
             FieldProperty(kAutoEnableProperty, "AutoEnable", kStored, "Public", "b",
                           kAutoEnableOffset),
             PropertyRow{.index = kCountProperty,
             .name = "Count",
             .flags = kPropertyPublic,
             .typeCode = "i4",
             .getter = Fn(&CountProperty),
             .introspectionGetter = &Int32::Introspection::GetValue},
         }) {
        WriteProperty(cls, row);
    }
    // Fills the reserved tail after the ten real properties.
    WriteHiddenProperties(cls, kFirstReservedProperty);
}

// No method of MenuItem's own can be called through introspection: each keeps its signature
// text and no invoke thunk.
void WriteMenuItemMembers(ClassTable* cls) {
    using namespace MenuItem;
    constexpr Scope kPublic = Scope::Public;
    // In each row the first argument is the slot and the second the entry, and the two numbers
    // match for 0-22. The three "Remove" rows and the two "_Lookup" rows are overloads told apart
    // by their signatures, and the two _Lookup rows take the matching overload of Lookup_.
    WriteMethods(
        cls,
        {
            VirtualMethod(kEnableSlot, 0, "Enable", kPublic, kListed, Untyped("%%"), &Enable),
            VirtualMethod(kCloseSlot, 1, "Close", kPublic, kListed, Untyped("%%"), &Close),
            VirtualMethod(kItemSlot, 2, "Item", kPublic, kListed, Untyped("%o<MenuItem>%i4"),
                          &Item),
            VirtualMethod(kCountSlot, 3, "Count", kPublic, kListed, Untyped("%i4%"), &Count),
            VirtualMethod(kChildSlot, 4, "Child", kPublic, kListed, Untyped("%o<MenuItem>%s"),
                          &Child),
            VirtualMethod(kAppendSlot, 5, "Append", kPublic, kListed, Untyped("%%o<MenuItem>"),
                          &Append),
            VirtualMethod(kInsertSlot, 6, "Insert", kPublic, kListed, Untyped("%%i4o<MenuItem>"),
                          &Insert),
            VirtualMethod(kRemoveAtSlot, 7, "Remove", kPublic, kListed, Untyped("%%i4"), &RemoveAt),
            VirtualMethod(kRemoveItemSlot, 8, "Remove", kPublic, kListed, Untyped("%%o<MenuItem>"),
                          &RemoveItem),
            VirtualMethod(kRemoveNamedSlot, 9, "Remove", kPublic, kListed, Untyped("%%s"),
                          &RemoveNamed),
            VirtualMethod(kLookupSlot, 10, "_Lookup", kPublic, kListed, Untyped("%o<MenuItem>%s"),
                          &Lookup_),
            VirtualMethod(kLookupIndexSlot, 11, "_Lookup", kPublic, kListed,
                          Untyped("%o<MenuItem>%si4"), &Lookup_),
            VirtualMethod(kMenuItemCtorSlot, 12, "MenuItem", kPublic, kListed, Untyped("%%"),
                          &MenuItemCtor),
            VirtualMethod(kConstructorSlot, 13, "Constructor", kPublic, kListed, Untyped("%%sv"),
                          &Constructor),
            VirtualMethod(kPopUpSlot, 14, "PopUp", kPublic, kListed, Untyped("%o<MenuItem>%"),
                          &PopUp),
            VirtualMethod(kPopUpAtSlot, 15, "PopUp", kPublic, kListed, Untyped("%o<MenuItem>%i4i4"),
                          &PopUpAt),
            VirtualMethod(kSwapSlot, 16, "_Swap", kPublic, kListed, Untyped("%%so<MenuItem>"),
                          &Swap_),
            VirtualMethod(kDisableEntirelySlot, 17, "_DisableEntirely", kPublic, kListed,
                          Untyped("%%"), &DisableEntirely_),
            VirtualMethod(kSelfEnableSlot, 18, "_SelfEnable", kPublic, kListed, Untyped("%%"),
                          &SelfEnable_),
            VirtualMethod(kMenuItemCtorTextSlot, 19, "MenuItem", kPublic, kListed, Untyped("%%sv"),
                          &MenuItemCtorText),
            VirtualMethod(kConstructorDefaultSlot, 20, "Constructor", kPublic, kListed,
                          Untyped("%%"), &ConstructorDefault),
            VirtualMethod(kCloneSlot, 21, "Clone", kPublic, kListed, Untyped("%o<MenuItem>%"),
                          &Clone),
            VirtualMethod(kConstructorCopySlot, 22, "Constructor", kPublic, kListed,
                          Untyped("%%o<MenuItem>"), &ConstructorCopy),
            InitRoutine(kInitEntry, &Init_),
            ExitRoutine(kExitEntry, &Exit_),
        });
    // Reserved members start right after the exit routine's entry 24.
    WriteHiddenMembers(cls, kFirstReservedMember);
}

// A new bar starts with the Name "MenuBar"; the Ref releases the local reference after the field
// stores it.
void MenuBarInit(Object* self) {
    Ref<String> name = String::Make("MenuBar");
    String::Set(self, MenuItem::kNameOffset, name.get());
}

void BuildMenuItem() {
    using namespace MenuItem;
    // A root class: no parent, so its virtual table starts empty.
    ClassTable* cls = BeginSubclass(ctbl_, nullptr, "MenuItem", kInstanceSize, kSlotCount, kCounts);
    cls->init = &Init_;
    cls->exit = &Exit_;
    WriteMenuItemMembers(cls);
    // Event numbers start at kActionEvent.number: "Action" takes that number and "EnableMenu" the
    // next.
    WriteEventNames(cls, kActionEvent.number, {"Action", "EnableMenu"});
    WriteMenuItemProperties(cls);
}

// A MenuItem whose virtual table starts with MenuItem's functions under their numbers, with two
// slots of its own after them.
void BuildMenuBar() {
    using namespace MenuBar;
    // Looking up the parent builds MenuItem's table first if needed, so the inherited slots 0-22
    // are in place before the bar's two are written.
    ClassTable* cls =
        BeginSubclass(ctbl_, MenuItem::Lookup_(), "MenuBar", kInstanceSize, kSlotCount, kCounts);
    // Replaces only the init routine; the exit routine is left as it is.
    cls->init = &MenuBarInit;
    WriteMethods(
        cls, {
                 VirtualMethod(kDependencyListSlot, kDependencyListEntry, "__DependencyList",
                               Scope::Public, kListed, Typed<void>, &DependencyList_),
                 VirtualMethod(kInstallCloneSlot, kInstallCloneEntry, "_InstallClone",
                               Scope::Public, kHidden,
                               Typed<void, Introspection::ObjectOf<&MenuItem::Lookup_, "MenuItem">>,
                               &InstallClone_),
             });
}

}  // namespace

ClassTable* MenuItem::Lookup_() {
    return BuildOnLookup(ctbl_, &BuildMenuItem);
}

void MenuItem::ctblinit_() {
    Lookup_();
}

ClassTable* MenuBar::Lookup_() {
    return BuildOnLookup(ctbl_, &BuildMenuBar);
}

void MenuBar::ctblinit_() {
    Lookup_();
}

// Does nothing beyond rejecting a nil bar.
void MenuBar::DependencyList_(Object* self) {
    if (!self)
        RaiseNilObjectException();
}

// Installs a copy of the item as a new menu of the bar.
void MenuBar::InstallClone_(Object* self, Object* item) {
    if (!item)
        RaiseNilObjectException();
    // The bar holds its own copy, so later changes to item do not reach the installed menu.
    Ref<Object> copy = MenuItem::Clone(item);
    MenuItem::Append(self, copy.get());
}

// Only the Visible field of direct children is checked. For example, a bar whose two menus both
// have Visible false counts as empty, and so does a nil bar.
bool MenuBar::IsEmpty(Object* bar) {
    if (!bar)
        return true;
    for (int32_t i = 0, n = MenuItem::Count(bar); i < n; ++i) {
        Ref<Object> menu = MenuItem::Item(bar, i);
        if (menu->field<bool>(MenuItem::kVisibleOffset))
            return false;
    }
    return true;
}
