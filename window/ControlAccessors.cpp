// The main window's seven control accessors. None caches: each looks its control up anew.
#include "platform/framework/core/Timer.h"
#include "platform/framework/windows/PushButton.h"
#include "platform/framework/windows/StaticText.h"
#include "platform/framework/windows/TextField.h"
#include "platform/runtime/Runtime.h"
#include "widgets/ShowURLText.h"
#include "window/FetchControl.h"
#include "window/MainWin.h"

namespace MainWin {

Ref<Object> FetchControl(Object* window, const char* name, const ClassTable* cls) {
    if (!window)
        RaiseNilObjectException();
    Ref<String> key = String::Make(name);
    Ref<Object> control = CallSlot(window, ::Window::kControlByNameSlot, key.get());
    RuntimeCheckCast(control.get(), cls);
    return control;
}

namespace Controls {

Ref<Object> StaticText1(Object* self) {
    return FetchControl(self, "StaticText1", StaticText::Lookup_());
}
Ref<Object> StaticText2(Object* self) {
    return FetchControl(self, "StaticText2", StaticText::Lookup_());
}
Ref<Object> decreaseButton(Object* self) {
    return FetchControl(self, "decreaseButton", PushButton::Lookup_());
}
Ref<Object> increaseButton(Object* self) {
    return FetchControl(self, "increaseButton", PushButton::Lookup_());
}
// The control is a MainWin.Timer1; the accessor hands it on as the Timer it derives from.
Ref<Object> Timer1(Object* self) {
    return FetchControl(self, "Timer1", Timer::Lookup_());
}
Ref<Object> delayField(Object* self) {
    return FetchControl(self, "delayField", TextField::Lookup_());
}
Ref<Object> ShowURLText1(Object* self) {
    return FetchControl(self, "ShowURLText1", ShowURLText::Lookup_());
}

}  // namespace Controls
}  // namespace MainWin
