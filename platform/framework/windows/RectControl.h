#pragma once

#include <cstdint>

#include "platform/runtime/ClassTable.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Slot.h"

class Object;
class String;

// A control with a rectangle on its window. Events 3-14 after Control's; virtual slots 3-24.
namespace RectControl {

extern ClassTable* ctbl_;
ClassTable* Lookup_();
void ctblinit_();

constexpr int32_t kSlotCount = 25;
constexpr ClassCounts kCounts{.members = 26,  // slot k is member entry k + 1
                              .events = 15,
                              .properties = 19,
                              .classAttributes = 1};  // "__Scope"

constexpr Slot<void(Object*, Object*, int32_t, int32_t)> kDrawIntoSlot{3};
constexpr Slot<void(Object*, bool)> kRefreshSlot{4};
constexpr Slot<void(Object*, int32_t, int32_t, int32_t, int32_t, bool)> kRefreshRectSlot{5};
constexpr Slot<void(Object*)> kSetFocusSlot{6};
constexpr Slot<void(Object*)> kAcceptTextDropSlot{7};
constexpr Slot<void(Object*)> kAcceptPictureDropSlot{8};
constexpr Slot<void(Object*, String*)> kAcceptFileDropSlot{9};
constexpr Slot<void(Object*, String*)> kAcceptMacDataDropSlot{10};
constexpr Slot<void(Object*, String*)> kAcceptRawDataDropSlot{11};
constexpr Slot<void(Object*, String*, void*)> kAddMenuHandlerSlot{12};
constexpr Slot<void(Object*)> kConstructorSlot{13};
constexpr Slot<void(Object*, int32_t, int32_t, int32_t, int32_t)> kMoveSlot{14};
constexpr Slot<void(Object*)> kMouseEnterSlot{15};
constexpr Slot<void(Object*)> kMouseExitSlot{16};
constexpr Slot<void(Object*, int32_t, int32_t)> kMouseMoveSlot{17};
constexpr Slot<bool(Object*, int32_t, int32_t, int32_t, int32_t)> kMouseWheelSlot{18};
constexpr Slot<void(Object*, bool)> kInvalidateSlot{19};
constexpr Slot<void(Object*, int32_t, int32_t, int32_t, int32_t, bool)> kInvalidateRectSlot{20};
constexpr Slot<bool(Object*, String*)> kKeyDownSlot{21};
constexpr Slot<Ref<Object>(Object*)> kDependencyListSlot{22};
constexpr Slot<void(Object*)> kRectControlSlot{23};
constexpr Slot<Ref<Object>(Object*)> kTrueWindowSlot{24};

// The events it raises, of the twelve it adds.
constexpr EventSlot<void(Object*, int32_t, int32_t)> kMouseMoveEvent{3};
constexpr EventSlot<void(Object*)> kMouseEnterEvent{4};
constexpr EventSlot<void(Object*)> kMouseExitEvent{5};
constexpr EventSlot<bool(Object*, int32_t, int32_t, int32_t, int32_t)> kMouseWheelEvent{7};
constexpr EventSlot<bool(Object*, String*)> kKeyDownEvent{13};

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
