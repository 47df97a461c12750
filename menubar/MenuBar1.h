#pragma once

#include <cstdint>

#include "platform/framework/core/MenuBar.h"
#include "platform/runtime/ClassBuilder.h"
#include "platform/runtime/Ref.h"

class Object;

// The menu-bar class: a MenuBar with no menus of its own. One instance, made on first use, is
// shared by the application object and the main window.
namespace MenuBar1 {

constexpr int32_t kInstanceSize = MenuBar::kInstanceSize;  // no field of its own
constexpr int32_t kSlotCount = 25;
constexpr ClassCounts kCounts{.members = 52, .events = 2, .properties = 16, .classAttributes = 1};

// The class's own virtual slot; 0 to 19 and 21 to 24 are MenuBar's.
constexpr Slot<void(Object*)> kConstructorSlot{20};

extern ClassTable* ctbl_;
ClassTable* Lookup_();
void ctblinit_();

// Does nothing: the bar holds no menu and no item of its own.
void Constructor(Object* self);

// `_implicitInstance`: the shared instance, nil until the first accessor call; while set it holds
// one reference.
extern Object* implicitInstance_;

// The accessor `MenuBar1`: the shared instance, made and constructed on the first call. The
// caller receives a reference of its own.
Ref<Object> MenuBar1();

// `_implicitInstance.__Exit`: clears the global, then drops the reference it held.
void ExitImplicitInstance_();

}  // namespace MenuBar1
