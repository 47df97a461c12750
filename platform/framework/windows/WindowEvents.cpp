#include "platform/framework/windows/Window.h"

#include "platform/runtime/Runtime.h"

// The window's event raisers: each slot raises one event of the window's table.
namespace Window {

namespace {
void Raise(Object* self, int32_t event) {
    RaiseEvent<void(Object*)>(self, event);
}
}  // namespace

void CallMoved_(Object* self) {
    Raise(self, kMoved);
}
void EnableMenuItems_(Object* self) {
    Raise(self, kEnableMenuItems);
}
void CallActivated_(Object* self) {
    Raise(self, kActivate);
}
void CallDeactivated_(Object* self) {
    Raise(self, kDeactivate);
}
bool CallMouseDown_(Object* self, int32_t x, int32_t y) {
    return RaiseEvent<bool(Object*, int32_t, int32_t)>(self, kMouseDown, x, y);
}
void CallResized_(Object* self) {
    Raise(self, kResized);
}
void CallResizing_(Object* self) {
    Raise(self, kResizing);
}
void MouseEnter_(Object* self) {
    Raise(self, kMouseEnter);
}
void MouseExit_(Object* self) {
    Raise(self, kMouseExit);
}
void MouseMove_(Object* self, int32_t x, int32_t y) {
    RaiseEvent<void(Object*, int32_t, int32_t)>(self, kMouseMove, x, y);
}
void Paint_(Object* self, Object* graphics) {
    RaiseEvent<void(Object*, Object*)>(self, kPaint, graphics);
}
bool MouseWheel_(Object* self, int32_t x, int32_t y, int32_t deltaX, int32_t deltaY) {
    return RaiseEvent<bool(Object*, int32_t, int32_t, int32_t, int32_t)>(self, kMouseWheel, x, y,
                                                                         deltaX, deltaY);
}
bool KeyDown_(Object* self, String* key) {
    return RaiseEvent<bool(Object*, String*)>(self, kKeyDown, key);
}

}  // namespace Window
