#pragma once

#include <cstdint>

#include "platform/runtime/ClassTable.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Slot.h"

class Object;
class String;

// A one-line text field. Events 15 "GotFocus", 16 "LostFocus", 17 "MouseDown", 18 "MouseUp",
// 19 "SelChange", 20 "TextChange", 21 "EnableMenuItems", 22 "ValidationError"; slots
// 25 Event_CreatePane, 26 _CallTextChange.
//
// TextChange is raised on every change of the text: typing (from the event loop, guarded) and
// Text.Set from code when the new text differs from the old (directly, so a handler's exception
// goes back to the code that set the text). Setting the same text raises nothing.
namespace TextField {

extern ClassTable* ctbl_;
ClassTable* Lookup_();
void ctblinit_();

constexpr int32_t kSlotCount = 27;
constexpr ClassCounts kCounts{.members = 28,  // slot k is member entry k + 1
                              .events = 23,
                              .properties = 60,
                              .classAttributes = 1};  // "__Scope"

constexpr Slot<void(Object*)> kEventCreatePaneSlot{25};
constexpr Slot<void(Object*)> kCallTextChangeSlot{26};

// The event it raises, of the eight it adds.
constexpr EventSlot<void(Object*)> kTextChangeEvent{20};

void Event_CreatePane(Object* self);
void CallTextChange_(Object* self);

namespace Text {
Ref<String> Get(Object* self, int32_t index);
void Set(Object* self, int32_t index, String* text);
}  // namespace Text
namespace SelStart {
int32_t Get(Object* self, int32_t index);
// A start past the end of the text puts the caret at the end; a negative one at the start.
void Set(Object* self, int32_t index, int32_t start);
}  // namespace SelStart
namespace TextUnit {
void Set(Object* self, int32_t index, uint8_t unit);
}

// Called by the pane when the user changed the text: stores it and raises TextChange.
void TextEditedByUser(Object* self, String* text);

void Exit_(Object* self);

}  // namespace TextField
