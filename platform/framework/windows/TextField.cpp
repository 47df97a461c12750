#include "platform/framework/windows/TextField.h"

#include <algorithm>

#include "platform/framework/PaneInterface.h"
#include "platform/framework/windows/Control.h"
#include "platform/framework/windows/NativeParts.h"
#include "platform/framework/windows/PropertyRows.h"
#include "platform/framework/windows/TextEdit.h"
#include "platform/runtime/Runtime.h"

namespace TextField {

namespace L = ControlLayout;

ClassTable* ctbl_ = nullptr;

ClassTable* Lookup_() {
    if (!ctbl_)
        ctblinit_();
    return ctbl_;
}

// TextEdit's exit routine already drops every String field of the text block.
void Exit_(Object*) {}

void Event_CreatePane(Object* self) {
    Ref<Object> window = Control::Window(self);
    if (!window)
        RaiseNilObjectException();
    ControlNativeOf(self)->pane = NewTextFieldPane(self, window.get());
}

void CallTextChange_(Object* self) {
    Ref<Object> protector(self);
    RaiseEvent<void(Object*)>(self, kEventTextChange);
}

void TextEditedByUser(Object* self, String* text) {
    Ref<Object> protector(self);
    String::Set(self, L::kText, text);
    CallTextChange_(self);
}

namespace Text {

Ref<String> Get(Object* self, int32_t) {
    return String::Get(self, L::kText);
}

void Set(Object* self, int32_t, String* text) {
    Ref<Object> protector(self);
    Ref<String> before = String::Get(self, L::kText);
    String::Set(self, L::kText, text);
    if (ControlPane* pane = ControlPaneOf(self)) {
        pane->setText(String::ViewOf(text));
        // The widget may have shortened it (LimitText): keep what it really holds.
        std::string held = pane->text();
        if (held != String::ViewOf(text))
            String::Set(self, L::kText, String::Make(held).get());
    }
    Ref<String> after = String::Get(self, L::kText);
    if (String::ViewOf(before.get()) != String::ViewOf(after.get()))
        CallTextChange_(self);
}

}  // namespace Text

namespace SelStart {

namespace {
// Characters, not bytes: the caret counts what the user sees.
int32_t CharacterCount(std::string_view text) {
    return static_cast<int32_t>(
        std::count_if(text.begin(), text.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}
}  // namespace

int32_t Get(Object* self, int32_t) {
    ControlPane* pane = ControlPaneOf(self);
    return pane ? pane->selectionStart() : Int32::Get(self, L::kSelStart);
}

void Set(Object* self, int32_t, int32_t start) {
    Ref<Object> protector(self);
    Ref<String> text = String::Get(self, L::kText);
    int32_t placed = std::clamp(start, 0, CharacterCount(String::ViewOf(text.get())));
    Int32::Set(self, L::kSelStart, placed);
    Int32::Set(self, L::kSelLength, 0);
    if (ControlPane* pane = ControlPaneOf(self))
        pane->setSelection(placed, 0);
}

}  // namespace SelStart

namespace TextUnit {
void Set(Object* self, int32_t, uint8_t unit) {
    ShownProperty::SetUnit(self, L::kTextUnit, unit);
}
}  // namespace TextUnit

namespace {

void WriteProperties(ClassTable* cls) {
    int32_t i = TextEdit::kPropertyCount;
    TextEdit::WriteSharedProperties(cls, i);
    // The field declares Text again with its own accessors (entry 9 of the shared rows).
    cls->properties[i + 9].getter = Fn(&Text::Get);
    cls->properties[i + 9].setter = Fn(&Text::Set);
    i += 16;
    WriteProperty(cls, StoredProperty(i++, "Password", "b", L::kPassword));
    WriteProperty(cls, StoredProperty(i++, "CueText", "s", L::kCueText));
    WriteProperty(cls, StoredProperty(i++, "Mask", "s", L::kMask));
    WriteProperty(cls, StoredProperty(i++, "AcceptTabs", "b", L::kAcceptTabs));
    WriteProperty(cls, StoredProperty(i++, "HasBackColor", "b", L::kHasBackColor));
    WriteProperty(cls, StoredProperty(i++, "TextSize", "f4", L::kTextSize));
    WriteProperty(cls, {.index = i++,
                        .name = "TextUnit",
                        .flags = 5,
                        .typeCode = "u1<FontUnits>",
                        .offset = L::kTextUnit,
                        .getter = Fn(&ShownProperty::GetUnit),
                        .setter = Fn(&TextUnit::Set)});
    PropertyRow selStart = StoredProperty(i++, "SelStart", "i4", L::kSelStart);
    selStart.getter = Fn(&SelStart::Get);
    selStart.setter = Fn(&SelStart::Set);
    WriteProperty(cls, selStart);
    WriteProperty(cls, StoredProperty(i++, "SelLength", "i4", L::kSelLength));
}

}  // namespace

void ctblinit_() {
    if (ctbl_)
        return;
    ClassTable* parent = TextEdit::Lookup_();
    ctbl_ = RuntimeNewClass(parent, kMemberCount, 0, kEventCount, 0, kPropertyCount, 1);
    ClassTable* cls = ctbl_;
    WriteClassHeader(cls, "TextField", 0, L::kTextEditSize);
    cls->exit = &Exit_;
    InheritVtable(cls, kSlotCount);
    cls->vtable[25] = Fn(&Event_CreatePane);
    cls->vtable[26] = Fn(&CallTextChange_);
    using Introspection::Invoke;
    WriteMember(cls, {.index = 26,
                      .name = "Event_CreatePane",
                      .flags = 1,
                      .hidden = true,
                      .function = Fn(&Event_CreatePane),
                      .invoke = &Invoke<void>});
    WriteMember(cls, {.index = 27,
                      .name = "_CallTextChange",
                      .flags = 1,
                      .hidden = true,
                      .function = Fn(&CallTextChange_),
                      .invoke = &Invoke<void>});
    WriteEventNames(cls, 15,
                    {"GotFocus", "LostFocus", "MouseDown", "MouseUp", "SelChange", "TextChange",
                     "EnableMenuItems", "ValidationError"});
    WriteEventHandler(cls, 0, Fn(&Event_CreatePane));
    WriteProperties(cls);
    WriteClassAttribute(cls, 0, "__Scope", "Public");
}

}  // namespace TextField
