#pragma once

#include <cstdint>

#include "platform/framework/windows/Control.h"
#include "platform/framework/windows/Label.h"
#include "platform/framework/windows/RectControl.h"
#include "platform/framework/windows/StaticText.h"
#include "platform/runtime/ClassBuilder.h"
#include "platform/runtime/Runtime.h"

// The link label: a static text that holds an address in its property `URL`, reacts to the mouse
// like a hyperlink (blue at rest, underlined while the pointer is over it, red while pressed) and
// opens the address in the default browser when the button is released inside it. Whoever holds
// a label can attach a handler to its own event "Action", raised on that release before the
// address opens.
namespace ShowURLText {

constexpr int32_t kInstanceSize = 164;
constexpr int32_t kURLOffset = StaticText::kInstanceSize;  // a String, after StaticText's fields

constexpr int32_t kSlotCount = 36;
constexpr ClassCounts kCounts{
    .members = 116, .interfaces = 1, .events = 20, .properties = 48, .classAttributes = 1};

// The class's own virtual slots, after StaticText's 0 to 29: the handlers of the events below.
constexpr Slot<bool(Object*, int32_t, int32_t)> kEventMouseDownSlot{30};
constexpr Slot<void(Object*, int32_t, int32_t)> kEventMouseDragSlot{31};
constexpr Slot<void(Object*, int32_t, int32_t)> kEventMouseUpSlot{32};
constexpr Slot<void(Object*)> kEventOpenSlot{33};
constexpr Slot<void(Object*)> kEventMouseEnterSlot{34};
constexpr Slot<void(Object*)> kEventMouseExitSlot{35};

// The inherited events the class handles, and its own "Action" after StaticText's 19.
constexpr EventSlot<void(Object*)> kOpenEvent = Control::kOpenEvent;
constexpr EventSlot<void(Object*)> kMouseEnterEvent = RectControl::kMouseEnterEvent;
constexpr EventSlot<void(Object*)> kMouseExitEvent = RectControl::kMouseExitEvent;
constexpr EventSlot<bool(Object*, int32_t, int32_t)> kMouseDownEvent = Label::kMouseDownEvent;
constexpr EventSlot<void(Object*, int32_t, int32_t)> kMouseDragEvent = Label::kMouseDragEvent;
constexpr EventSlot<void(Object*, int32_t, int32_t)> kMouseUpEvent = Label::kMouseUpEvent;
constexpr EventSlot<void(Object*)> kActionEvent{19};

constexpr uint32_t kRestingColor = 0x0000C0;
constexpr uint32_t kPressedColor = 0xC00000;

// The class table; nil until the builder runs, then never changed.
extern ClassTable* ctbl_;
ClassTable* Lookup_();
void ctblinit_();
// Releases what the class adds to its objects: the `URL` string.
void Exit_(Object* self);

void Event_Open(Object* self);
void Event_MouseEnter(Object* self);
void Event_MouseExit(Object* self);
bool Event_MouseDown(Object* self, int32_t x, int32_t y);
void Event_MouseDrag(Object* self, int32_t x, int32_t y);
void Event_MouseUp(Object* self, int32_t x, int32_t y);

// The builder of the class's `_MouseEvents` interface record: fills the record and returns its
// new function table.
namespace MouseEvents_ {
Function* Lookup_(InterfaceRecord* record);
}

}  // namespace ShowURLText
