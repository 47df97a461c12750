#pragma once

#include <cstdint>

#include "platform/runtime/ClassTable.h"
#include "platform/runtime/Object.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Slot.h"
#include "platform/runtime/String.h"
#include "platform/runtime/Variant.h"

// A menu item: a text, a name, an enabled and a checked state, and the items below it (counted
// references, dropped when the item is destroyed or closed). Events: 0 "Action", 1 "EnableMenu".
namespace MenuItem {
extern ClassTable* ctbl_;  // built by ctblinit_, once
ClassTable* Lookup_();
void ctblinit_();

constexpr int32_t kInstanceSize = 52;
constexpr int32_t kSlotCount = 23;
constexpr ClassCounts kCounts{.members = 49, .events = 2, .properties = 16};
constexpr EventSlot<void(Object*)> kActionEvent{0};
constexpr EventSlot<void(Object*)> kEnableMenuEvent{1};

// Field offsets in the instance data.
constexpr int32_t kTextOffset = 24;              // String
constexpr int32_t kNameOffset = 28;              // String
constexpr int32_t kIndexOffset = 32;             // Int32
constexpr int32_t kKeyboardShortcutOffset = 36;  // String
constexpr int32_t kHelpTagOffset = 40;           // String
constexpr int32_t kEnabledOffset = 44;           // Boolean
constexpr int32_t kCheckedOffset = 45;           // Boolean
constexpr int32_t kVisibleOffset = 46;           // Boolean
constexpr int32_t kAutoEnableOffset = 47;        // Boolean

// `__Init`: native part, Enabled, Visible and AutoEnable true. `__Exit`: drops the texts.
void Init_(Object* self);
void Exit_(Object* self);

// Virtual slots 0-22; the functions below fill them in this order. Several share a member name
// (three "Remove", two "_Lookup", "PopUp", "MenuItem" and three "Constructor").
constexpr Slot<void(Object*)> kEnableSlot{0};
constexpr Slot<void(Object*)> kCloseSlot{1};
constexpr Slot<Ref<Object>(Object*, int32_t)> kItemSlot{2};
constexpr Slot<int32_t(Object*)> kCountSlot{3};
constexpr Slot<Ref<Object>(Object*, String*)> kChildSlot{4};
constexpr Slot<void(Object*, Object*)> kAppendSlot{5};
constexpr Slot<void(Object*, int32_t, Object*)> kInsertSlot{6};
constexpr Slot<void(Object*, int32_t)> kRemoveAtSlot{7};
constexpr Slot<void(Object*, Object*)> kRemoveItemSlot{8};
constexpr Slot<void(Object*, String*)> kRemoveNamedSlot{9};
constexpr Slot<Ref<Object>(Object*, String*)> kLookupSlot{10};
constexpr Slot<Ref<Object>(Object*, String*, int32_t)> kLookupIndexSlot{11};
constexpr Slot<void(Object*)> kMenuItemCtorSlot{12};
constexpr Slot<void(Object*, String*, const Variant*)> kConstructorSlot{13};
constexpr Slot<Ref<Object>(Object*)> kPopUpSlot{14};
constexpr Slot<Ref<Object>(Object*, int32_t, int32_t)> kPopUpAtSlot{15};
constexpr Slot<void(Object*, String*, Object*)> kSwapSlot{16};
constexpr Slot<void(Object*)> kDisableEntirelySlot{17};
constexpr Slot<void(Object*)> kSelfEnableSlot{18};
constexpr Slot<void(Object*, String*, const Variant*)> kMenuItemCtorTextSlot{19};
constexpr Slot<void(Object*)> kConstructorDefaultSlot{20};
constexpr Slot<Ref<Object>(Object*)> kCloneSlot{21};
constexpr Slot<void(Object*, Object*)> kConstructorCopySlot{22};

void Enable(Object* self);                                         // 0: raises EnableMenu on all
void Close(Object* self);                                          // 1: drops every child
Ref<Object> Item(Object* self, int32_t index);                     // 2
int32_t Count(Object* self);                                       // 3
Ref<Object> Child(Object* self, String* name);                     // 4
void Append(Object* self, Object* item);                           // 5
void Insert(Object* self, int32_t index, Object* item);            // 6
void RemoveAt(Object* self, int32_t index);                        // 7 "Remove"
void RemoveItem(Object* self, Object* item);                       // 8 "Remove"
void RemoveNamed(Object* self, String* name);                      // 9 "Remove"
Ref<Object> Lookup_(Object* self, String* name);                   // 10 "_Lookup", deep search
Ref<Object> Lookup_(Object* self, String* name, int32_t index);    // 11 "_Lookup" with Index
void MenuItemCtor(Object* self);                                   // 12 "MenuItem"
void Constructor(Object* self, String* text, const Variant* tag);  // 13
Ref<Object> PopUp(Object* self);                                   // 14
Ref<Object> PopUpAt(Object* self, int32_t x, int32_t y);           // 15 "PopUp"
void Swap_(Object* self, String* name, Object* item);              // 16 "_Swap"
void DisableEntirely_(Object* self);                               // 17
void SelfEnable_(Object* self);                                    // 18
void MenuItemCtorText(Object* self, String* text, const Variant* tag);  // 19 "MenuItem"
void ConstructorDefault(Object* self);                                  // 20 "Constructor"
Ref<Object> Clone(Object* self);                                        // 21
void ConstructorCopy(Object* self, Object* other);                      // 22 "Constructor"

// Raises event 0 "Action" of the item, guarded (what a chosen menu command does).
void CallAction_(Object* self);
}  // namespace MenuItem
