#pragma once

#include <cstdint>

#include "platform/framework/core/Timer.h"
#include "platform/runtime/ClassBuilder.h"
#include "platform/runtime/Ref.h"

class Object;

// "MainWin.Timer1": the main window's timer. A Timer that, being no visual control, keeps what a
// window hands its controls in fields of its own, through the framework's hidden interface
// `_PaneChild`: its owning window (counted) and its control-array index. It carries Timer's
// `actionSource` over unchanged.
namespace MainWin::Timer1 {

constexpr int32_t kInstanceSize = 72;
constexpr int32_t kIndexOffset = 64;        // `Index`, Int32
constexpr int32_t kOwnerWindowOffset = 68;  // `ownerWindow`, a counted Window reference

constexpr int32_t kSlotCount = 9;
constexpr ClassCounts kCounts{
    .members = 17, .interfaces = 2, .events = 1, .properties = 6, .classAttributes = 1};

// The class's own virtual slots; 0 to 3 are Timer's.
constexpr Slot<void(Object*, Object*)> kSetWindowSlot{4};
constexpr Slot<Ref<Object>(Object*)> kWindowSlot{5};
constexpr Slot<int32_t(Object*)> kIndexSlot{6};
constexpr Slot<void(Object*, int32_t)> kSetIndexSlot{7};
constexpr Slot<void(Object*)> kConstructorSlot{8};

extern ClassTable* ctbl_;
ClassTable* Lookup_();
void ctblinit_();

// A counted store of the window in `ownerWindow` (nil allowed): storing the window already held
// leaves its count as it was.
void SetWindow_(Object* self, Object* window);
// `ownerWindow`, with a reference for the caller; nil when it holds none.
Ref<Object> Window(Object* self);
int32_t Index_(Object* self);
void SetIndex_(Object* self, int32_t index);
// Does nothing: Timer's own init routine has already set up the underlying timer.
void Constructor(Object* self);
// The exit routine: drops the window that `ownerWindow` holds. `Index` is left alone.
void Exit_(Object* self);

// The builders of the class's interface records; each fills the record at the address it is
// given and returns the record's new function table.
namespace actionSource {
Function* Lookup_(InterfaceRecord* record);
}
namespace PaneChild_ {
Function* Lookup_(InterfaceRecord* record);
}

}  // namespace MainWin::Timer1
