#pragma once

#include <cstdint>

#include "platform/framework/core/Application.h"
#include "platform/runtime/ClassBuilder.h"

class Object;

// The application class: an Application that adds nothing but setting AutoQuit when it opens,
// so that closing the only window ends the run.
namespace App {

constexpr int32_t kInstanceSize = Application::kInstanceSize;  // no field of its own
constexpr int32_t kSlotCount = 19;
constexpr ClassCounts kCounts{.members = 49, .events = 10, .properties = 19};

// The class's own virtual slots; 0 to 16 are Application's.
constexpr Slot<void(Object*)> kEventOpenSlot{17};
constexpr Slot<void(Object*)> kConstructorSlot{18};

// The class table; nil until the builder runs, then never changed.
extern ClassTable* ctbl_;
ClassTable* Lookup_();
void ctblinit_();

// The handler of the application's Open: sets AutoQuit and nothing else.
void Event_Open(Object* self);
// Does nothing: the application needs no construction of its own.
void Constructor(Object* self);

}  // namespace App
