#pragma once

#include <cstdint>

#include "platform/framework/core/MenuItem.h"
#include "platform/runtime/ClassTable.h"
#include "platform/runtime/Object.h"
#include "platform/runtime/Slot.h"

// The menu bar: a MenuItem whose children are the menus. Window.MenuBar.Set and
// Application.MenuBar.Set store one (counted); a bar without children takes no room on screen.
namespace MenuBar {
extern ClassTable* ctbl_;  // built by ctblinit_, once
ClassTable* Lookup_();
void ctblinit_();

constexpr int32_t kInstanceSize = 52;
constexpr int32_t kSlotCount = 25;
constexpr ClassCounts kCounts{.members = 51, .events = 2, .properties = 16};

// MenuItem's slots 0-22, then two of the bar's own.
constexpr Slot<void(Object*)> kDependencyListSlot{23};
constexpr Slot<void(Object*, Object*)> kInstallCloneSlot{24};

void DependencyList_(Object* self);              // "__DependencyList"
void InstallClone_(Object* self, Object* item);  // "_InstallClone"

// True when the bar holds no visible menu, so a window shows no bar at all.
bool IsEmpty(Object* bar);
}  // namespace MenuBar
