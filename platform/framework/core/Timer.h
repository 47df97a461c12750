#pragma once

#include <cstdint>

#include "platform/runtime/ClassTable.h"
#include "platform/runtime/Object.h"
#include "platform/runtime/Slot.h"

// The framework's timer. Mode 0 is off, 1 fires once (and then returns to 0), 2 repeats every
// Period milliseconds; Enabled false holds it without changing the mode. Each expiry calls the
// object's virtual slot kCallAction (`_CallAction`) on the event loop, guarded, which raises event
// 0 "Action" and then tells every registered actionNotificationReceiver. New timers start with Mode
// 0, Period 1000 and Enabled true.
namespace Timer {
extern ClassTable* ctbl_;  // built by ctblinit_, once
ClassTable* Lookup_();
void ctblinit_();

constexpr int32_t kInstanceSize = 64;
constexpr int32_t kSlotCount = 4;
constexpr ClassCounts kCounts{.members = 12,
                              .interfaces = 1,  // actionSource
                              .events = 1,
                              .properties = 4};
constexpr EventSlot<void(Object*)> kActionEvent{0};

constexpr int32_t kModeOff = 0;
constexpr int32_t kModeSingle = 1;
constexpr int32_t kModeMultiple = 2;

// Field offsets. Offset 24 is the declared `_mImp` word (the Qt timer lives in the native part);
// the rest of the 64 bytes is the timer's own room.
constexpr int32_t kImpOffset = 24;
constexpr int32_t kModeOffset = 28;
constexpr int32_t kPeriodOffset = 32;
constexpr int32_t kEnabledOffset = 36;

// Virtual slots; the functions below fill them in this order.
constexpr Slot<void(Object*)> kResetSlot{0};
constexpr Slot<void(Object*, Object*)> kAddActionNotificationReceiverSlot{1};
constexpr Slot<void(Object*, Object*)> kRemoveActionNotificationReceiverSlot{2};
constexpr Slot<void(Object*)> kCallActionSlot{3};

void Reset(Object* self);                                               // 0: restarts the countdown
void addActionNotificationReceiver(Object* self, Object* receiver);     // 1
void removeActionNotificationReceiver(Object* self, Object* receiver);  // 2
void CallAction_(Object* self);                                         // 3 "_CallAction"

namespace Mode {
int32_t Get(Object* self, int32_t index);
void Set(Object* self, int32_t index, int32_t value);  // values outside 0-2 raise
}  // namespace Mode
namespace Period {
int32_t Get(Object* self, int32_t index);
void Set(Object* self, int32_t index, int32_t value);  // below 1 ms taken as 1 ms
}  // namespace Period
namespace Enabled {
bool Get(Object* self, int32_t index);
void Set(Object* self, int32_t index, bool value);
}  // namespace Enabled
// `_mImp`: the PlatformTimer behind the object (read only).
namespace mImp_ {
void* Get(Object* self, int32_t index);
}  // namespace mImp_

// `__Init` makes the Qt timer; `__Exit` stops it.
void Init_(Object* self);
void Exit_(Object* self);

// Whether the Qt timer is counting down now (for the framework's own checks).
bool IsRunning(Object* self);
}  // namespace Timer
