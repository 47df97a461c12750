/*
 * Implements the base behaviour of rectangular controls: default values at construction, moving,
 * refreshing and focusing through the control's pane, and raising mouse and key events. Each pane
 * call first asks ControlPaneOf and does nothing before the pane exists. The drop-acceptance
 * methods and AddMenuHandler_ only check that the object is a control. Width and Height read the
 * widget's live size when there is a pane, and the stored value otherwise.
 */
#include "platform/framework/windows/RectControl.h"

#include "platform/framework/PaneLayout.h"
#include "platform/framework/Panes.h"
#include "platform/framework/windows/Control.h"
#include "platform/framework/windows/NativeParts.h"
#include "platform/framework/windows/PropertyRows.h"
#include "platform/runtime/Runtime.h"

namespace RectControl {

namespace L = ControlLayout;

void Exit_(Object* self) {
    String::Set(self, L::kInitialParent, nullptr);
    String::Set(self, L::kHelpTag, nullptr);
}

void DrawInto(Object* self, Object* graphics, int32_t, int32_t) {
    if (!self || !graphics)
        RaiseNilObjectException();
    // Once past the nil checks, every call raises.
    RaiseRuntimeException("DrawInto needs a Graphics object, which this framework does not make");
}

void Refresh(Object* self, bool) {
    if (ControlPane* pane = ControlPaneOf(self))
        pane->refresh();
}

// The rectangle and the erase flag are ignored; the whole pane is refreshed.
void RefreshRect(Object* self, int32_t, int32_t, int32_t, int32_t, bool) {
    if (ControlPane* pane = ControlPaneOf(self))
        pane->refresh();
}

void SetFocus(Object* self) {
    if (ControlPane* pane = ControlPaneOf(self))
        pane->setFocus();
}

// Drops are not delivered by this framework's panes; accepting a type is therefore only checked.
void AcceptTextDrop(Object* self) {
    // Called only for its checks: a nil object or an object that is not a control raises.
    ControlNativeOf(self);
}
void AcceptPictureDrop(Object* self) {
    ControlNativeOf(self);
}
void AcceptFileDrop(Object* self, String*) {
    ControlNativeOf(self);
}
void AcceptMacDataDrop(Object* self, String*) {
    ControlNativeOf(self);
}
void AcceptRawDataDrop(Object* self, String*) {
    ControlNativeOf(self);
}
void AddMenuHandler_(Object* self, String*, void*) {
    ControlNativeOf(self);
}

void Constructor(Object* self) {
    if (!self)
        RaiseNilObjectException();
    // Visible, Enabled, TabStop and AutoDeactivate start as True.
    Boolean::Set(self, L::kVisible, true);
    Boolean::Set(self, L::kEnabled, true);
    Boolean::Set(self, L::kTabStop, true);
    Boolean::Set(self, L::kAutoDeactivate, true);
    // These writes skip the notifying setters, because no pane exists during construction.
    Int32::Set(self, L::kIndex, INT32_MIN);
}

void Move_(Object* self, int32_t left, int32_t top, int32_t width, int32_t height) {
    // Each edge goes through the notifying setter, so the pane is told four times, once per
    // offset.
    ShownProperty::SetInt32(self, L::kLeft, left);
    ShownProperty::SetInt32(self, L::kTop, top);
    ShownProperty::SetInt32(self, L::kWidth, width);
    ShownProperty::SetInt32(self, L::kHeight, height);
}

void MouseEnter_(Object* self) {
    Ref<Object> protector(self);
    RaiseEvent(self, kMouseEnterEvent);
}

void MouseExit_(Object* self) {
    Ref<Object> protector(self);
    RaiseEvent(self, kMouseExitEvent);
}

void MouseMove_(Object* self, int32_t x, int32_t y) {
    Ref<Object> protector(self);
    RaiseEvent(self, kMouseMoveEvent, x, y);
}

bool MouseWheel_(Object* self, int32_t x, int32_t y, int32_t deltaX, int32_t deltaY) {
    Ref<Object> protector(self);
    // The event's Boolean result goes back to the pane's caller.
    return RaiseEvent(self, kMouseWheelEvent, x, y, deltaX, deltaY);
}

void Invalidate(Object* self, bool erase) {
    // Both Invalidate overloads simply forward to the refresh methods.
    Refresh(self, erase);
}

void Invalidate(Object* self, int32_t left, int32_t top, int32_t width, int32_t height,
                bool erase) {
    RefreshRect(self, left, top, width, height, erase);
}

bool KeyDown_(Object* self, String* key) {
    Ref<Object> protector(self);
    return RaiseEvent(self, kKeyDownEvent, key);
}

Ref<Object> DependencyList_(Object* self) {
    if (!self)
        RaiseNilObjectException();
    // Any control that is not nil answers nil.
    return nullptr;
}

void RectControl(Object* self) {
    // The method named after the class runs the same initialization as Constructor.
    Constructor(self);
}

Ref<Object> TrueWindow(Object* self) {
    return Control::Window(self);
}

namespace Width {
int32_t Get(Object* self, int32_t) {
    ControlPane* pane = ControlPaneOf(self);
    // With a pane, the widget's current width is returned instead of the stored kWidth.
    return pane ? pane->width() : Int32::Get(self, L::kWidth);
}
}  // namespace Width

namespace Height {
int32_t Get(Object* self, int32_t) {
    ControlPane* pane = ControlPaneOf(self);
    return pane ? pane->height() : Int32::Get(self, L::kHeight);
}
}  // namespace Height

}  // namespace RectControl
