// How the link label answers the mouse. The label keeps no state of its own for this: each
// handler decides from its arguments and the label's size at that moment, and all the visible
// state lives in the label's TextColor and Underline. Each handler holds the label while it runs;
// a nil label raises NilObjectException at the handler's first step.
#include "platform/framework/core/ShowURL.h"
#include "platform/framework/windows/Label.h"
#include "platform/framework/windows/RectControl.h"
#include "widgets/ShowURLText.h"

namespace ShowURLText {

namespace {

// Strictly inside, in this order, reading the size afresh: column 0 and row 0 count as outside,
// and so do column Width and row Height. Width is read only when x > 0, Height only when the
// first three comparisons hold. A nil label raises NilObjectException first, even where no
// comparison would read its size (a press at column 0).
bool IsInside(Object* self, int32_t x, int32_t y) {
    if (!self)
        RaiseNilObjectException();
    if (!(0 < x))
        return false;
    if (!(x < RectControl::Width::Get(self, 0)))
        return false;
    if (!(0 < y))
        return false;
    if (!(y < RectControl::Height::Get(self, 0)))
        return false;
    return true;
}

}  // namespace

void Event_Open(Object* self) {
    Ref<Object> protector(self);
    Label::TextColor::Set(self, 0, kRestingColor);
}

void Event_MouseEnter(Object* self) {
    Ref<Object> protector(self);
    Label::Underline::Set(self, 0, true);
}

void Event_MouseExit(Object* self) {
    Ref<Object> protector(self);
    Label::Underline::Set(self, 0, false);
}

bool Event_MouseDown(Object* self, int32_t x, int32_t y) {
    Ref<Object> protector(self);
    if (!IsInside(self, x, y))
        return false;
    Label::TextColor::Set(self, 0, kPressedColor);
    return true;
}

void Event_MouseDrag(Object* self, int32_t x, int32_t y) {
    Ref<Object> protector(self);
    if (IsInside(self, x, y)) {
        Label::TextColor::Set(self, 0, kPressedColor);
        Label::Underline::Set(self, 0, true);
    } else {
        Label::TextColor::Set(self, 0, kRestingColor);
        Label::Underline::Set(self, 0, false);
    }
}

void Event_MouseUp(Object* self, int32_t x, int32_t y) {
    Ref<Object> protector(self);
    Label::TextColor::Set(self, 0, kRestingColor);
    if (!IsInside(self, x, y))
        return;
    // "Action" first: its handler may change URL, and that change counts for this release. An
    // exception from the handler ends the release here, so nothing opens.
    RaiseEvent(self, kActionEvent);
    Ref<String> address = String::Get(self, kURLOffset);
    ShowURL(address.get());
}

}  // namespace ShowURLText
