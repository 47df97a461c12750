#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/framework/Panes.h"
#include "platform/runtime/Counted.h"
#include "platform/runtime/Object.h"
#include "platform/runtime/Ref.h"

// What every control object keeps beside its instance data (made by Control's init routine).
class ControlNative final : public NativePart {
  public:
    std::unique_ptr<ControlPane> pane;
    // The owning window, not counted: the window holds its controls, never the other way round.
    WeakRef<Object> window;
    // The control's pane answered True to a press: the release goes to it wherever it happens.
    bool pressTaken = false;
    // A push button's action receivers (counted), told after each Action.
    std::vector<Ref<Object>> actionReceivers;
};

// What every window object keeps beside its instance data (made by Window's init routine).
class WindowNative final : public NativePart {
  public:
    struct Entry {
        std::string name;
        Ref<Object> control;
    };
    std::unique_ptr<WindowPane> pane;
    // The control table: each control registered under its name, in registration order.
    std::vector<Entry> controls;
    bool constructed = false;
    bool closed = false;
};

// The native part of a control or a window; a nil object raises NilObjectException, an object of
// another class IllegalCastException.
ControlNative* ControlNativeOf(Object* control);
WindowNative* WindowNativeOf(Object* window);
// The control's pane, or nullptr before CreatePane ran (or for an object that is no control).
ControlPane* ControlPaneOf(Object* control);
