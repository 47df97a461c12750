#include "platform/framework/UserInput.h"

#include "platform/framework/core/Interfaces.h"
#include "platform/framework/windows/NativeParts.h"
#include "platform/framework/windows/PushButton.h"
#include "platform/framework/windows/RectControl.h"
#include "platform/framework/windows/TextField.h"
#include "platform/framework/windows/Window.h"
#include "platform/runtime/Runtime.h"

// Where the Qt side hands what the user did in a pane.

namespace UserInput {

namespace {
const InterfaceRecord* MouseRecord(Object* control) {
    if (!control)
        RaiseNilObjectException();
    return RuntimeFindInterface(control->classTable(), MouseEvents_::Lookup_());
}
}  // namespace

bool MouseDown(Object* control, int32_t x, int32_t y) {
    Ref<Object> protector(control);
    const InterfaceRecord* record = MouseRecord(control);
    if (!record)
        return false;
    return CallInterface(control, record, MouseEvents_::kMouseDownSlot, x, y);
}

void MouseDrag(Object* control, int32_t x, int32_t y) {
    Ref<Object> protector(control);
    if (const InterfaceRecord* record = MouseRecord(control)) {
        CallInterface(control, record, MouseEvents_::kMouseDragSlot, x, y);
    }
}

void MouseUp(Object* control, int32_t x, int32_t y) {
    Ref<Object> protector(control);
    if (const InterfaceRecord* record = MouseRecord(control)) {
        CallInterface(control, record, MouseEvents_::kMouseUpSlot, x, y);
    }
}

void MouseEnter(Object* control) {
    RectControl::MouseEnter_(control);
}
void MouseExit(Object* control) {
    RectControl::MouseExit_(control);
}

// An exception in a handler keeps the window open (it is reported and the window stays usable);
// a control's Close handler that raises once the window has closed for good does not: the
// window has left the lists by then, so the widget goes too.
bool CloseWindow(Object* window) {
    Ref<Object> protector(window);
    bool closed = false;
    CallGuarded([&] { closed = CallSlot(window, Window::kUnifiedCloseSlot); });
    return closed || WindowNativeOf(window)->closed;
}

void ClickButton(Object* button) {
    CallSlot(button, PushButton::kCallActionSlot);
}

void EditText(Object* field, std::string_view text) {
    Ref<String> value = String::Make(text);
    TextField::TextEditedByUser(field, value.get());
}

}  // namespace UserInput
