/*
 * Turns the window's native notifications into its events: each function raises one event slot of
 * the window's table on self, passing along any coordinates, graphics object or key. The four that
 * return a bool hand back what RaiseEvent answers for that event; the others return nothing.
 */
#include "platform/framework/windows/Window.h"

#include "platform/runtime/Runtime.h"

// The window's event raisers: each slot raises one event of the window's table.
namespace Window {

namespace {
// Shared by the events that carry no argument beyond the window itself.
void Raise(Object* self, EventSlot<void(Object*)> event) {
    RaiseEvent(self, event);
}
}  // namespace

void CallMoved_(Object* self) {
    Raise(self, kMovedEvent);
}
void EnableMenuItems_(Object* self) {
    Raise(self, kEnableMenuItemsEvent);
}
void CallActivated_(Object* self) {
    Raise(self, kActivateEvent);
}
void CallDeactivated_(Object* self) {
    Raise(self, kDeactivateEvent);
}
bool CallMouseDown_(Object* self, int32_t x, int32_t y) {
    return RaiseEvent(self, kMouseDownEvent, x, y);
}
void CallResized_(Object* self) {
    Raise(self, kResizedEvent);
}
void CallResizing_(Object* self) {
    Raise(self, kResizingEvent);
}
void MouseEnter_(Object* self) {
    Raise(self, kMouseEnterEvent);
}
void MouseExit_(Object* self) {
    Raise(self, kMouseExitEvent);
}
void MouseMove_(Object* self, int32_t x, int32_t y) {
    RaiseEvent(self, kMouseMoveEvent, x, y);
}
void Paint_(Object* self, Object* graphics) {
    RaiseEvent(self, kPaintEvent, graphics);
}
// The pointer position comes first, then the wheel deltas for both axes.
bool MouseWheel_(Object* self, int32_t x, int32_t y, int32_t deltaX, int32_t deltaY) {
    return RaiseEvent(self, kMouseWheelEvent, x, y, deltaX, deltaY);
}
bool KeyDown_(Object* self, String* key) {
    return RaiseEvent(self, kKeyDownEvent, key);
}

}  // namespace Window
