/*
 * Runtime side of the one-line text field: creating its pane, raising TextChange, and the Text,
 * SelStart and TextUnit accessors that keep the stored fields and the live widget in step. Both
 * the user's edits (TextEditedByUser) and Text.Set reach CallTextChange_, and Text.Set does so
 * only when the held text differs. Each entry point that can raise an event holds a Ref to the
 * control so a handler cannot free it mid-call.
 */
#include "platform/framework/windows/TextField.h"

#include <algorithm>

#include "platform/framework/PaneLayout.h"
#include "platform/framework/Panes.h"
#include "platform/framework/windows/Control.h"
#include "platform/framework/windows/NativeParts.h"
#include "platform/framework/windows/PropertyRows.h"
#include "platform/runtime/Runtime.h"

namespace TextField {

namespace L = ControlLayout;

// TextEdit's exit routine already drops every String field of the text block.
void Exit_(Object*) {}

void Event_CreatePane(Object* self) {
    Control::MakePane(self, &NewTextFieldPane);
}

// Raises TextChange directly; the protector keeps the control alive if a handler drops the last
// other reference.
void CallTextChange_(Object* self) {
    Ref<Object> protector(self);
    RaiseEvent(self, kTextChangeEvent);
}

// The text is stored before the event is raised, so a TextChange handler already reads the new
// text.
void TextEditedByUser(Object* self, String* text) {
    Ref<Object> protector(self);
    String::Set(self, L::kText, text);
    CallTextChange_(self);
}

namespace Text {

Ref<String> Get(Object* self, int32_t) {
    return String::Get(self, L::kText);
}

// The decision is made on the text actually held, not on the argument. Setting "abc" over "abc"
// raises nothing. If LimitText cuts "abcdef" back to an old "abc", nothing is raised either.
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
    // Reread after the pane step, because that step may have replaced the stored string.
    Ref<String> after = String::Get(self, L::kText);
    if (String::ViewOf(before.get()) != String::ViewOf(after.get()))
        CallTextChange_(self);
}

}  // namespace Text

namespace SelStart {

namespace {
// Characters, not bytes: the caret counts what the user sees.
int32_t CharacterCount(std::string_view text) {
    // Counts each byte that is not a UTF-8 continuation byte (10xxxxxx). "é" takes two bytes but
    // counts once.
    return static_cast<int32_t>(
        std::count_if(text.begin(), text.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}
}  // namespace

int32_t Get(Object* self, int32_t) {
    ControlPane* pane = ControlPaneOf(self);
    // Without a pane there is no live caret, so the stored field answers.
    return pane ? pane->selectionStart() : Int32::Get(self, L::kSelStart);
}

void Set(Object* self, int32_t, int32_t start) {
    Ref<Object> protector(self);
    Ref<String> text = String::Get(self, L::kText);
    // For "héllo" (5 characters), a start of 9 is placed at 5 and -2 at 0.
    int32_t placed = std::clamp(start, 0, CharacterCount(String::ViewOf(text.get())));
    Int32::Set(self, L::kSelStart, placed);
    // Setting the start always clears the selection length, so the result is a caret, not a range.
    Int32::Set(self, L::kSelLength, 0);
    if (ControlPane* pane = ControlPaneOf(self))
        pane->setSelection(placed, 0);
}

}  // namespace SelStart

namespace TextUnit {
void Set(Object* self, int32_t, uint8_t unit) {
    // The unit byte is handed unchanged to ShownProperty::SetUnit with its field.
    ShownProperty::SetUnit(self, L::kTextUnit, unit);
}
}  // namespace TextUnit

}  // namespace TextField
