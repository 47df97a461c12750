#include <cstdint>

#include "platform/framework/core/HiddenEntries.h"
#include "platform/framework/core/MenuBar.h"
#include "platform/framework/core/MenuItem.h"
#include "platform/runtime/Runtime.h"

namespace {

ClassTable* gMenuItemCtbl = nullptr;
ClassTable* gMenuBarCtbl = nullptr;

// Member entries of MenuItem's 23 virtual methods, in slot order.
constexpr const char* kSlotNames[MenuItem::kSlotCount] = {
    "Enable",      "Close",       "Item",        "Count",  "Child",      "Append",
    "Insert",      "Remove",      "Remove",      "Remove", "_Lookup",    "_Lookup",
    "MenuItem",    "Constructor", "PopUp",       "PopUp",  "_Swap",      "_DisableEntirely",
    "_SelfEnable", "MenuItem",    "Constructor", "Clone",  "Constructor"};
constexpr const char* kSlotSignatures[MenuItem::kSlotCount] = {"%%",
                                                               "%%",
                                                               "%o<MenuItem>%i4",
                                                               "%i4%",
                                                               "%o<MenuItem>%s",
                                                               "%%o<MenuItem>",
                                                               "%%i4o<MenuItem>",
                                                               "%%i4",
                                                               "%%o<MenuItem>",
                                                               "%%s",
                                                               "%o<MenuItem>%s",
                                                               "%o<MenuItem>%si4",
                                                               "%%",
                                                               "%%sv",
                                                               "%o<MenuItem>%",
                                                               "%o<MenuItem>%i4i4",
                                                               "%%so<MenuItem>",
                                                               "%%",
                                                               "%%",
                                                               "%%sv",
                                                               "%%",
                                                               "%o<MenuItem>%",
                                                               "%%o<MenuItem>"};

void WriteStringProperty(ClassTable* cls, int32_t index, const char* name, int32_t offset) {
    WriteProperty(cls, {.index = index,
                        .name = name,
                        .flags = kPropertyPublic | kPropertyWritable,
                        .typeCode = "s",
                        .offset = offset,
                        .getter = Fn(&String::Get),
                        .setter = Fn(&String::Set),
                        .introspectionGetter = &String::Introspection::GetValue,
                        .introspectionSetter = &String::Introspection::SetValue});
}

void WriteBooleanProperty(ClassTable* cls, int32_t index, const char* name, int32_t offset) {
    WriteProperty(cls, {.index = index,
                        .name = name,
                        .flags = kPropertyPublic | kPropertyWritable,
                        .typeCode = "b",
                        .offset = offset,
                        .getter = Fn(&Boolean::Get),
                        .setter = Fn(&Boolean::Set),
                        .introspectionGetter = &Boolean::Introspection::GetValue,
                        .introspectionSetter = &Boolean::Introspection::SetValue});
}

int32_t CountProperty(Object* self, int32_t) {
    return MenuItem::Count(self);
}

void WriteMenuItemProperties(ClassTable* cls) {
    using namespace MenuItem;
    WriteStringProperty(cls, 0, "Text", kTextOffset);
    WriteStringProperty(cls, 1, "Name", kNameOffset);
    WriteProperty(cls, {.index = 2,
                        .name = "Index",
                        .flags = kPropertyPublic | kPropertyWritable,
                        .typeCode = "i4",
                        .offset = kIndexOffset,
                        .getter = Fn(&Int32::Get),
                        .setter = Fn(&Int32::Set),
                        .introspectionGetter = &Int32::Introspection::GetValue,
                        .introspectionSetter = &Int32::Introspection::SetValue});
    WriteStringProperty(cls, 3, "KeyboardShortcut", kKeyboardShortcutOffset);
    WriteStringProperty(cls, 4, "HelpTag", kHelpTagOffset);
    WriteBooleanProperty(cls, 5, "Enabled", kEnabledOffset);
    WriteBooleanProperty(cls, 6, "Checked", kCheckedOffset);
    WriteBooleanProperty(cls, 7, "Visible", kVisibleOffset);
    WriteBooleanProperty(cls, 8, "AutoEnable", kAutoEnableOffset);
    WriteProperty(cls, {.index = 9,
                        .name = "Count",
                        .flags = kPropertyPublic,
                        .typeCode = "i4",
                        .getter = Fn(&CountProperty),
                        .introspectionGetter = &Int32::Introspection::GetValue});
    WriteHiddenProperties(cls, 10);
}

void WriteMenuItemMembers(ClassTable* cls) {
    for (int32_t slot = 0; slot < MenuItem::kSlotCount; ++slot) {
        WriteMember(cls, {.index = slot,
                          .name = kSlotNames[slot],
                          .flags = kMemberPublic,
                          .signature = kSlotSignatures[slot],
                          .function = cls->vtable[slot]});
    }
    int32_t index = MenuItem::kSlotCount;
    WriteMember(cls, {.index = index++,
                      .name = "__Init",
                      .scope = "Private",
                      .hidden = true,
                      .function = Fn(&MenuItem::Init_)});
    WriteMember(cls, {.index = index++,
                      .name = "__Exit",
                      .scope = "Private",
                      .hidden = true,
                      .function = Fn(&MenuItem::Exit_)});
    WriteHiddenMembers(cls, index);
}

void MenuBarInit(Object* self) {
    Ref<String> name = String::Make("MenuBar");
    String::Set(self, MenuItem::kNameOffset, name.get());
}

}  // namespace

void MenuItem::ctblinit_() {
    if (gMenuItemCtbl)
        return;
    ClassTable* cls = RuntimeNewClass(nullptr, kMemberCount, 0, kEventCount, 0, kPropertyCount, 0);
    gMenuItemCtbl = cls;
    WriteClassHeader(cls, "MenuItem", 0, kInstanceSize);
    cls->init = &Init_;
    cls->exit = &Exit_;
    cls->vtable = RuntimeNewVtable(kSlotCount);
    cls->slotCount = kSlotCount;
    FillVtable(cls->vtable);
    WriteMenuItemMembers(cls);
    WriteEventNames(cls, 0, {"Action", "EnableMenu"});
    WriteMenuItemProperties(cls);
}

ClassTable* MenuItem::Lookup_() {
    if (!gMenuItemCtbl)
        ctblinit_();
    return gMenuItemCtbl;
}

void MenuBar::ctblinit_() {
    if (gMenuBarCtbl)
        return;
    ClassTable* parent = MenuItem::Lookup_();
    ClassTable* cls = RuntimeNewClass(parent, kMemberCount, 0, kEventCount, 0, kPropertyCount, 0);
    gMenuBarCtbl = cls;
    WriteClassHeader(cls, "MenuBar", 0, kInstanceSize);
    cls->init = &MenuBarInit;
    cls->vtable = RuntimeNewVtable(kSlotCount);
    cls->slotCount = kSlotCount;
    MenuItem::FillVtable(cls->vtable);
    cls->vtable[23] = Fn(&DependencyList_);
    cls->vtable[24] = Fn(&InstallClone_);
    WriteMember(cls, {.index = 49,
                      .name = "__DependencyList",
                      .flags = kMemberPublic,
                      .function = Fn(&DependencyList_),
                      .invoke = &Introspection::Invoke<void>});
    WriteMember(
        cls, {.index = 50,
              .name = "_InstallClone",
              .flags = kMemberPublic,
              .hidden = true,
              .signature = "%%o<MenuItem>",
              .function = Fn(&InstallClone_),
              .invoke = &Introspection::Invoke<void, Introspection::ObjectOf<&MenuItem::Lookup_>>});
}

ClassTable* MenuBar::Lookup_() {
    if (!gMenuBarCtbl)
        ctblinit_();
    return gMenuBarCtbl;
}

void MenuBar::DependencyList_(Object* self) {
    if (!self)
        RaiseNilObjectException();
}

// Installs a copy of the item as a new menu of the bar.
void MenuBar::InstallClone_(Object* self, Object* item) {
    if (!item)
        RaiseNilObjectException();
    Ref<Object> copy = MenuItem::Clone(item);
    MenuItem::Append(self, copy.get());
}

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
