/*
 * Reads and writes the timer's two own fields, the owning window and its control-array index, at
 * fixed offsets in the instance. The exit routine clears the window field, and the index is left
 * unchanged.
 */
#include "window/Timer1.h"

#include "platform/runtime/Runtime.h"

namespace MainWin::Timer1 {

void SetWindow_(Object* self, Object* window) {
    if (!self)
        RaiseNilObjectException();
    Ref<Object> protector(window);
    Object::Set(self, kOwnerWindowOffset, window);
}

Ref<Object> Window(Object* self) {
    return Object::Get(self, kOwnerWindowOffset);
}

int32_t Index_(Object* self) {
    return Int32::Get(self, kIndexOffset);
}

void SetIndex_(Object* self, int32_t index) {
    Int32::Set(self, kIndexOffset, index);
}

void Constructor(Object*) {}

void Exit_(Object* self) {
    Object::Set(self, kOwnerWindowOffset, nullptr);
}

}  // namespace MainWin::Timer1
