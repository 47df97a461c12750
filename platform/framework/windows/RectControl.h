#pragma once

#include <cstdint>

#include "platform/runtime/ClassTable.h"
#include "platform/runtime/Ref.h"

class Object;
class String;

// A control with a rectangle on its window. Events 3-14 after Control's; virtual slots 3-24.
namespace RectControl {

extern ClassTable* ctbl_;
ClassTable* Lookup_();
void ctblinit_();

constexpr int32_t kSlotConstructor = 13;
constexpr int32_t kSlotCount = 25;
constexpr int32_t kMemberCount = 26;
constexpr int32_t kEventCount = 15;
constexpr int32_t kPropertyCount = 19;
constexpr int32_t kEventMouseMove = 3;
constexpr int32_t kEventMouseEnter = 4;
constexpr int32_t kEventMouseExit = 5;
constexpr int32_t kEventMouseWheel = 7;
constexpr int32_t kEventKeyDown = 13;

void DrawInto(Object* self, Object* graphics, int32_t x, int32_t y);
void Refresh(Object* self, bool eraseBackground);
void RefreshRect(Object* self, int32_t left, int32_t top, int32_t width, int32_t height,
                 bool eraseBackground);
void SetFocus(Object* self);
void AcceptTextDrop(Object* self);
void AcceptPictureDrop(Object* self);
void AcceptFileDrop(Object* self, String* fileType);
void AcceptMacDataDrop(Object* self, String* type);
void AcceptRawDataDrop(Object* self, String* type);
void AddMenuHandler_(Object* self, String* name, void* handler);
// Gives a new visual control the framework's defaults: visible, enabled, a tab stop.
void Constructor(Object* self);
void Move_(Object* self, int32_t left, int32_t top, int32_t width, int32_t height);
void MouseEnter_(Object* self);  // raises MouseEnter (4)
void MouseExit_(Object* self);   // raises MouseExit (5)
void MouseMove_(Object* self, int32_t x, int32_t y);
bool MouseWheel_(Object* self, int32_t x, int32_t y, int32_t deltaX, int32_t deltaY);
void Invalidate(Object* self, bool eraseBackground);
void Invalidate(Object* self, int32_t left, int32_t top, int32_t width, int32_t height,
                bool eraseBackground);
bool KeyDown_(Object* self, String* key);
// The objects this control needs kept alive with it: none for a plain rectangle control.
Ref<Object> DependencyList_(Object* self);
void RectControl(Object* self);
// The control's window, a new reference, or nil.
Ref<Object> TrueWindow(Object* self);

// The current size in pixels: the pane's when it exists, else the stored value.
namespace Width {
int32_t Get(Object* self, int32_t index);
}
namespace Height {
int32_t Get(Object* self, int32_t index);
}

void Exit_(Object* self);

}  // namespace RectControl
