/*
 * Implements Label's methods. The Qt pane is built on CreatePane through Control::MakePane with
 * NewLabelPane. Text, color, size and unit setters write through ShownProperty at ControlLayout
 * offsets. The three style setters all go through SetAttribute_ by attribute code, and the mouse
 * routes raise Label's events with the position.
 */
#include "platform/framework/windows/Label.h"

#include <string>

#include "platform/framework/PaneLayout.h"
#include "platform/framework/Panes.h"
#include "platform/framework/core/Interfaces.h"
#include "platform/framework/windows/Control.h"
#include "platform/framework/windows/NativeParts.h"
#include "platform/framework/windows/PropertyRows.h"
#include "platform/runtime/Runtime.h"

namespace Label {

namespace L = ControlLayout;

void Exit_(Object* self) {
    // Releases the strings held by the text properties.
    ShownProperty::ReleaseTextStrings(self);
}

void Event_CreatePane(Object* self) {
    Control::MakePane(self, &NewLabelPane);
}

Ref<Object> DependencyList_(Object* self) {
    if (!self)
        RaiseNilObjectException();
    // The answer is always a nil reference; the nil check on self is the only work done.
    return nullptr;
}

void setString(Object* self, String* text) {
    ShownProperty::SetString(self, L::kText, text);
}

bool MouseDown_(Object* self, int32_t x, int32_t y) {
    Ref<Object> protector(self);
    // The handler's Boolean is passed straight back as the result.
    return RaiseEvent(self, kMouseDownEvent, x, y);
}

void MouseDrag_(Object* self, int32_t, int32_t) {
    // Only the nil check is made: no event is raised and nothing is stored.
    if (!self)
        RaiseNilObjectException();
}

void MouseUp_(Object* self, int32_t x, int32_t y) {
    Ref<Object> protector(self);
    RaiseEvent(self, kMouseUpEvent, x, y);
}

void SetAttribute_(Object* self, int32_t code, bool on) {
    // For example, code 129 sets the Italic field, while 131 raises with the code in its message.
    switch (code) {
        case kAttributeBold:
            return ShownProperty::SetBoolean(self, L::kBold, on);
        case kAttributeItalic:
            return ShownProperty::SetBoolean(self, L::kItalic, on);
        case kAttributeUnderline:
            return ShownProperty::SetBoolean(self, L::kUnderline, on);
        default:
            RaiseRuntimeException("no label attribute has the code " + std::to_string(code));
    }
}

namespace TextColor {
void Set(Object* self, int32_t, uint32_t color) {
    ShownProperty::SetColor(self, L::kTextColor, color);
}
}  // namespace TextColor
namespace Underline {
void Set(Object* self, int32_t, bool on) {
    // Each style property maps onto an attribute code, so all three share the one switch in
    // SetAttribute_.
    SetAttribute_(self, kAttributeUnderline, on);
}
}  // namespace Underline
namespace Bold {
void Set(Object* self, int32_t, bool on) {
    SetAttribute_(self, kAttributeBold, on);
}
}  // namespace Bold
namespace Italic {
void Set(Object* self, int32_t, bool on) {
    SetAttribute_(self, kAttributeItalic, on);
}
}  // namespace Italic
namespace TextSize {
void Set(Object* self, int32_t, float size) {
    ShownProperty::SetSingle(self, L::kTextSize, size);
}
}  // namespace TextSize
namespace TextUnit {
void Set(Object* self, int32_t, uint8_t unit) {
    ShownProperty::SetUnit(self, L::kTextUnit, unit);
}
}  // namespace TextUnit

}  // namespace Label
