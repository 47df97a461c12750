#pragma once

#include <cstdint>

#include "platform/runtime/ClassTable.h"

// The framework's interfaces. Each has a class table of its own (kind byte 1, no parent, no
// members, events or properties); a class that implements one fills an interface record with its
// functions in the slot order given here, and callers reach them with CallInterface.

// `_PaneChild` ("Hidden"): how a window hands a control that is no `Control` its window and its
// control-array index, and reads them back.
namespace WindowChild_ {
ClassTable* Lookup_();
void ctblinit_();
constexpr int32_t kSetWindow = 0;  // void(Object* self, Object* window)
constexpr int32_t kWindow = 1;     // Ref<Object>(Object* self)
constexpr int32_t kIndex = 2;      // int32_t(Object* self)
constexpr int32_t kSetIndex = 3;   // void(Object* self, int32_t index)
constexpr int32_t kSlotCount = 4;
}  // namespace WindowChild_

// `_MouseEvents` ("Hidden"): where a pane sends press, drag and release, in the control's own
// coordinates.
namespace MouseEvents_ {
ClassTable* Lookup_();
void ctblinit_();
constexpr int32_t kMouseDown = 0;  // bool(Object* self, int32_t x, int32_t y)
constexpr int32_t kMouseDrag = 1;  // void(Object* self, int32_t x, int32_t y)
constexpr int32_t kMouseUp = 2;    // void(Object* self, int32_t x, int32_t y)
constexpr int32_t kSlotCount = 3;
}  // namespace MouseEvents_

// `actionSource`: something that performs actions and tells registered receivers of each one.
namespace actionSource {
ClassTable* Lookup_();
void ctblinit_();
constexpr int32_t kAddReceiver = 0;     // void(Object* self, Object* receiver)
constexpr int32_t kRemoveReceiver = 1;  // void(Object* self, Object* receiver)
constexpr int32_t kSlotCount = 2;
}  // namespace actionSource

// `actionNotificationReceiver`: told of every action of a source it is registered with.
namespace actionNotificationReceiver {
ClassTable* Lookup_();
void ctblinit_();
constexpr int32_t kPerformAction = 0;  // void(Object* self, Object* sender)
constexpr int32_t kSlotCount = 1;
}  // namespace actionNotificationReceiver
