#pragma once

#include <cstdint>

#include "platform/runtime/ClassTable.h"
#include "platform/runtime/Slot.h"

class Object;

// A push button. Events 15 "Action", 16 "MouseDown", 17 "MouseUp", 18 "GotFocus",
// 19 "LostFocus"; slots 25 Event_CreatePane, 26 _CallAction, 27 Push,
// 28 addActionNotificationReceiver, 29 removeActionNotificationReceiver; implements actionSource.
namespace PushButton {

extern ClassTable* ctbl_;
ClassTable* Lookup_();
void ctblinit_();

constexpr int32_t kSlotCount = 30;
constexpr ClassCounts kCounts{.members = 31,  // slot k is member entry k + 1
                              .interfaces = 1,
                              .events = 20,
                              .properties = 29,
                              .classAttributes = 1};  // "__Scope"
constexpr int32_t kActionSourceRecord = 0;

constexpr Slot<void(Object*)> kEventCreatePaneSlot{25};
constexpr Slot<void(Object*)> kCallActionSlot{26};
constexpr Slot<void(Object*)> kPushSlot{27};
constexpr Slot<void(Object*, Object*)> kAddActionNotificationReceiverSlot{28};
constexpr Slot<void(Object*, Object*)> kRemoveActionNotificationReceiverSlot{29};

// The event it raises, of the five it adds.
constexpr EventSlot<void(Object*)> kActionEvent{15};

void Event_CreatePane(Object* self);
// Raises Action (15), then tells every registered action receiver.
void CallAction_(Object* self);
// Presses the button from code: the same as a click.
void Push(Object* self);
void addActionNotificationReceiver(Object* self, Object* receiver);
void removeActionNotificationReceiver(Object* self, Object* receiver);

namespace TextUnit {
void Set(Object* self, int32_t index, uint8_t unit);
}

void Exit_(Object* self);

}  // namespace PushButton
