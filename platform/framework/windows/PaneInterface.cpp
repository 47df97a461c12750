#include "platform/framework/PaneInterface.h"

#include "platform/framework/core/Interfaces.h"
#include "platform/framework/core/MenuBar.h"
#include "platform/framework/core/MenuItem.h"
#include "platform/framework/windows/NativeParts.h"
#include "platform/framework/windows/PushButton.h"
#include "platform/framework/windows/RectControl.h"
#include "platform/framework/windows/TextField.h"
#include "platform/framework/windows/Window.h"
#include "platform/runtime/Runtime.h"

// The framework's side of the pane interface: what the Qt side reads of a window, and where it
// hands what the user did.

WindowPane* WindowPaneOf(Object* window) {
    if (!RuntimeObjectIsa(window, Window::Lookup_()))
        return nullptr;
    return WindowNativeOf(window)->pane.get();
}

bool IsWindowConstructed(Object* window) {
    return WindowNativeOf(window)->constructed;
}

std::vector<std::string> ShownMenuTitles(Object* window) {
    namespace W = WindowLayout;
    std::vector<std::string> titles;
    Ref<Object> bar = Object::Get(window, W::kMenuBar);
    if (!bar || !Boolean::Get(window, W::kMenuBarVisible) || MenuBar::IsEmpty(bar.get()))
        return titles;
    for (int32_t i = 0, count = MenuItem::Count(bar.get()); i < count; ++i) {
        Ref<Object> menu = MenuItem::Item(bar.get(), i);
        titles.emplace_back(String::ViewOf(String::Get(menu.get(), MenuItem::kTextOffset).get()));
    }
    return titles;
}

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
