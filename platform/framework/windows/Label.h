#pragma once

#include <cstdint>

#include "platform/runtime/ClassTable.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Slot.h"

class Object;
class String;

// A text on a window that the user cannot edit. Events 15 "AcceleratorKey", 16 "MouseDown",
// 17 "MouseDrag", 18 "MouseUp"; slots 25-29; implements _MouseEvents with _MouseDown,
// _MouseDrag and _MouseUp.
namespace Label {

extern ClassTable* ctbl_;
ClassTable* Lookup_();
void ctblinit_();

constexpr int32_t kSlotCount = 30;
constexpr ClassCounts kCounts{.members = 32,  // slot k is member entry k + 1; 31 has no slot
                              .interfaces = 1,
                              .events = 19,
                              .properties = 33,
                              .classAttributes = 1};  // "__Scope"
constexpr int32_t kMouseEventsRecord = 0;

constexpr Slot<void(Object*)> kEventCreatePaneSlot{25};
constexpr Slot<void(Object*, String*)> kSetStringSlot{26};
constexpr Slot<bool(Object*, int32_t, int32_t)> kMouseDownSlot{27};
constexpr Slot<void(Object*, int32_t, int32_t)> kMouseDragSlot{28};
constexpr Slot<void(Object*, int32_t, int32_t)> kMouseUpSlot{29};

// Three of the four events it adds. It raises MouseDown and MouseUp; MouseDrag it only names, for
// subclasses that raise or handle it.
constexpr EventSlot<bool(Object*, int32_t, int32_t)> kMouseDownEvent{16};
constexpr EventSlot<void(Object*, int32_t, int32_t)> kMouseDragEvent{17};
constexpr EventSlot<void(Object*, int32_t, int32_t)> kMouseUpEvent{18};
// Codes of the label-attribute setter.
constexpr int32_t kAttributeBold = 128;
constexpr int32_t kAttributeItalic = 129;
constexpr int32_t kAttributeUnderline = 130;

// Handler of Control's event 0: makes the label's Qt pane on its window.
void Event_CreatePane(Object* self);
// A label depends on no other object.
Ref<Object> DependencyList_(Object* self);
void setString(Object* self, String* text);
// Raises MouseDown (16) with the position and answers its handler's Boolean (False for none).
bool MouseDown_(Object* self, int32_t x, int32_t y);
// Does nothing: no drag reaches a label.
void MouseDrag_(Object* self, int32_t x, int32_t y);
// Raises MouseUp (18) with the position.
void MouseUp_(Object* self, int32_t x, int32_t y);
// The label-attribute setter: 128 bold, 129 italic, 130 underline. Any other code raises.
void SetAttribute_(Object* self, int32_t code, bool on);

namespace TextColor {
void Set(Object* self, int32_t index, uint32_t color);
}
namespace Underline {
void Set(Object* self, int32_t index, bool on);
}
namespace Bold {
void Set(Object* self, int32_t index, bool on);
}
namespace Italic {
void Set(Object* self, int32_t index, bool on);
}
namespace TextSize {
void Set(Object* self, int32_t index, float size);
}
namespace TextUnit {
void Set(Object* self, int32_t index, uint8_t unit);
}

void Exit_(Object* self);
// Fills a _MouseEvents interface record with Label's three functions and returns its new table.
// Label's record (kMouseEventsRecord) holds them, and so do the records of the classes below it
// that keep Label's mouse routes (StaticText, the link label).
Function* WriteMouseEventsRecord(InterfaceRecord* record);

}  // namespace Label
