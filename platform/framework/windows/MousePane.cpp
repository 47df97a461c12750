/*
 * Routes mouse input from a control's pane into the control. Press, drag and release look up the
 * control's MouseEvents_ interface record and call the matching entry through it, while enter and
 * exit go straight to RectControl. Press, drag and release each hold a counted reference to the
 * control for the whole call, and a nil control raises in the lookup.
 */
#include "platform/framework/windows/MousePane.h"

#include "platform/framework/core/Interfaces.h"
#include "platform/framework/windows/RectControl.h"
#include "platform/runtime/Runtime.h"

namespace Pane_ {

namespace {
// Searches the control's class table for its MouseEvents_ implementation; nullptr means the class
// does not implement the interface.
const InterfaceRecord* MouseRecord(Object* control) {
    if (!control)
        RaiseNilObjectException();
    return RuntimeFindInterface(control->classTable(), MouseEvents_::Lookup_());
}
}  // namespace

bool HandleMouseDown(Object* control, int32_t x, int32_t y) {
    // Keeps the control alive until the handler returns, even if the handler lets go of its other
    // references.
    Ref<Object> protector(control);
    const InterfaceRecord* record = MouseRecord(control);
    // Without the interface the press is not taken, so the caller sees False.
    if (!record)
        return false;
    return CallInterface<bool(Object*, int32_t, int32_t)>(control, record, MouseEvents_::kMouseDown,
                                                          x, y);
}

void HandleMouseDrag(Object* control, int32_t x, int32_t y) {
    Ref<Object> protector(control);
    // For a class without the interface, drag and release are dropped silently.
    if (const InterfaceRecord* record = MouseRecord(control)) {
        CallInterface<void(Object*, int32_t, int32_t)>(control, record, MouseEvents_::kMouseDrag, x,
                                                       y);
    }
}

void HandleMouseUp(Object* control, int32_t x, int32_t y) {
    Ref<Object> protector(control);
    if (const InterfaceRecord* record = MouseRecord(control)) {
        CallInterface<void(Object*, int32_t, int32_t)>(control, record, MouseEvents_::kMouseUp, x,
                                                       y);
    }
}

void HandleMouseEnter(Object* control) {
    RectControl::MouseEnter_(control);
}
void HandleMouseExit(Object* control) {
    RectControl::MouseExit_(control);
}

}  // namespace Pane_
