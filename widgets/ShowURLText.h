#pragma once

#include <cstdint>

#include "platform/runtime/Runtime.h"

// The link label: a static text that holds an address in its property `URL`, reacts to the mouse
// like a hyperlink (blue at rest, underlined while the pointer is over it, red while pressed) and
// opens the address in the default browser when the button is released inside it. Whoever holds
// a label can attach a handler to its own event "Action", raised on that release before the
// address opens.
namespace ShowURLText {

constexpr int32_t kInstanceSize = 164;
constexpr int32_t kURLOffset = 160;
// Event numbers: the inherited ones the class handles, and its own "Action".
constexpr int32_t kOpenEvent = 1;
constexpr int32_t kMouseEnterEvent = 4;
constexpr int32_t kMouseExitEvent = 5;
constexpr int32_t kMouseDownEvent = 16;
constexpr int32_t kMouseDragEvent = 17;
constexpr int32_t kMouseUpEvent = 18;
constexpr int32_t kActionEvent = 19;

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
