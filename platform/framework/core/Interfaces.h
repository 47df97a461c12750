#pragma once

#include <cstdint>

#include "platform/runtime/ClassTable.h"
#include "platform/runtime/Object.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Slot.h"

// The framework's interfaces. Each has a class table of its own (kind byte 1, no parent, no
// members, events or properties); a class that implements one fills an interface record with its
// functions in the slot order given here, and callers reach them with CallInterface.

// `_PaneChild` ("Hidden"): how a window hands a control that is no `Control` its window and its
// control-array index, and reads them back.
namespace PaneChild_ {
extern ClassTable* ctbl_;  // built by ctblinit_, once
ClassTable* Lookup_();
void ctblinit_();
constexpr Slot<void(Object*, Object*)> kSetWindowSlot{0};  // the window
constexpr Slot<Ref<Object>(Object*)> kWindowSlot{1};
constexpr Slot<int32_t(Object*)> kIndexSlot{2};
constexpr Slot<void(Object*, int32_t)> kSetIndexSlot{3};
constexpr int32_t kSlotCount = 4;
}  // namespace PaneChild_

// `_MouseEvents` ("Hidden"): where a pane sends press, drag and release, in the control's own
// coordinates.
namespace MouseEvents_ {
extern ClassTable* ctbl_;  // built by ctblinit_, once
ClassTable* Lookup_();
void ctblinit_();
constexpr Slot<bool(Object*, int32_t, int32_t)> kMouseDownSlot{0};  // x, y
constexpr Slot<void(Object*, int32_t, int32_t)> kMouseDragSlot{1};
constexpr Slot<void(Object*, int32_t, int32_t)> kMouseUpSlot{2};
constexpr int32_t kSlotCount = 3;
}  // namespace MouseEvents_

// `actionSource`: something that performs actions and tells registered receivers of each one.
namespace actionSource {
extern ClassTable* ctbl_;  // built by ctblinit_, once
ClassTable* Lookup_();
void ctblinit_();
constexpr Slot<void(Object*, Object*)> kAddReceiverSlot{0};  // the receiver
constexpr Slot<void(Object*, Object*)> kRemoveReceiverSlot{1};
constexpr int32_t kSlotCount = 2;
}  // namespace actionSource

// `actionNotificationReceiver`: told of every action of a source it is registered with.
namespace actionNotificationReceiver {
extern ClassTable* ctbl_;  // built by ctblinit_, once
ClassTable* Lookup_();
void ctblinit_();
constexpr Slot<void(Object*, Object*)> kPerformActionSlot{0};  // the sender
constexpr int32_t kSlotCount = 1;
}  // namespace actionNotificationReceiver
