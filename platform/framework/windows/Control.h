#pragma once

#include <cstdint>

#include <memory>

#include "platform/runtime/ClassBuilder.h"
#include "platform/runtime/ClassTable.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Slot.h"

class Object;
class ControlPane;

// The root of the framework's controls: a name, an index, and the window that owns it.
// Events: 0 "CreatePane", 1 "Open", 2 "Close". Virtual slots: 0 Close, 1 _SetWindow,
// 2 _CallOpenEvent.
namespace Control {

extern ClassTable* ctbl_;
ClassTable* Lookup_();
void ctblinit_();

constexpr int32_t kSlotCount = 3;
constexpr ClassCounts kCounts{
    .members = 4, .events = 3, .properties = 3, .classAttributes = 1};  // "__Scope"

constexpr Slot<void(Object*)> kCloseSlot{0};
constexpr Slot<void(Object*, Object*)> kSetWindowSlot{1};
constexpr Slot<void(Object*)> kCallOpenEventSlot{2};

constexpr EventSlot<void(Object*)> kCreatePaneEvent{0};
constexpr EventSlot<void(Object*)> kOpenEvent{1};
constexpr EventSlot<void(Object*)> kCloseEvent{2};

// Raises Close (event 2) once and takes the pane off the window.
void Close(Object* self);
// Gives the control its owning window (not counted) and raises CreatePane (event 0), whose
// handler in the concrete class makes the Qt pane. A nil window only forgets the old one.
void SetWindow_(Object* self, Object* window);
// Raises Open (event 1). The window calls it after the control's blob has been applied.
void CallOpenEvent_(Object* self);
// The owning window, a new reference, or nil.
Ref<Object> Window(Object* self);
namespace Window_ {
Ref<Object> Get(Object* self, int32_t index);
}

void Init_(Object* self);
void Exit_(Object* self);

// Begins the table of a control class: BeginSubclass with its arguments, then the class's exit
// routine, its handler of CreatePane (event 0) when it makes a pane of its own, and the class
// attribute "__Scope" "Public" that every control class carries (its counts name that one
// attribute). Returns the table for the class's rows.
ClassTable* BeginControlClass(ClassTable*& global, ClassTable* parent, const char* name,
                              int32_t instanceSize, int32_t slotCount, const ClassCounts& counts,
                              ObjectRoutine exit, void (*createPane)(Object* self) = nullptr);

// CreatePane's work for a control whose pane `make` builds on the control's window: the pane is
// the control's from then on. A control without a window raises NilObjectException.
void MakePane(Object* self, std::unique_ptr<ControlPane> (*make)(Object* control, Object* window));

}  // namespace Control
