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
constexpr int32_t kMemberCount = 4;
constexpr int32_t kEventCount = 3;
constexpr int32_t kPropertyCount = 3;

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

// What a class that derives from Control gives its table besides its rows. Every such class is
// public (the class attribute "__Scope" "Public"); one that makes a pane of its own handles
// CreatePane (event 0) with `createPane`.
struct ControlClass {
    const char* name;
    ClassTable* parent;
    int32_t instanceSize;
    int32_t slotCount;
    // Members, interfaces, events and properties; the one class attribute is counted here.
    ClassCounts counts;
    ObjectRoutine exit;
    void (*createPane)(Object* self) = nullptr;
};

// Begins the table of a control class: BeginSubclass, the exit routine, the CreatePane handler and
// the "__Scope" attribute. Returns the table for the class's rows.
ClassTable* BeginControlClass(ClassTable*& global, const ControlClass& description);

// CreatePane's work for a control whose pane `make` builds on the control's window: the pane is
// the control's from then on. A control without a window raises NilObjectException.
void MakePane(Object* self, std::unique_ptr<ControlPane> (*make)(Object* control, Object* window));

}  // namespace Control
