/*
 * Builds the property-table rows for stored properties that a pane shows, and supplies their
 * setters. Each setter writes the field through its type's generic accessor and then calls
 * Changed, which passes the offset to the control's pane, or else to the window's pane, so the
 * widget shows the new value. With no pane yet, the value just stays in the instance.
 * StoredProperty picks the getter, setter and introspection accessors from the type code, and
 * WithGetter and WithSetter swap in a class's own accessors on a finished row.
 */
#include "platform/framework/windows/PropertyRows.h"

#include <string>
#include <string_view>

#include "platform/framework/PaneLayout.h"
#include "platform/framework/windows/Control.h"
#include "platform/framework/windows/NativeParts.h"
#include "platform/framework/windows/Window.h"
#include "platform/runtime/Exceptions.h"
#include "platform/runtime/FieldAccessors.h"
#include "platform/runtime/String.h"

namespace ShownProperty {

void Changed(Object* self, int32_t offset) {
    // The control pane is tried first; only when there is none is the object treated as a window.
    // An object with neither pane is not notified.
    if (ControlPane* pane = ControlPaneOf(self)) {
        pane->apply(offset);
        // Keyboard focus follows TabIndex: a new index reorders the window's focus chain.
        if (offset == ControlLayout::kTabIndex) {
            // A control that has no window skips the reorder.
            if (Ref<Object> window = Control::Window(self))
                Window::UpdateTabOrder_(window.get());
        }
    } else if (WindowPane* pane = WindowPaneOf(self)) {
        pane->apply(offset);
    }
}

void SetInt32(Object* self, int32_t offset, int32_t value) {
    Int32::Set(self, offset, value);
    Changed(self, offset);
}

void SetBoolean(Object* self, int32_t offset, bool value) {
    Boolean::Set(self, offset, value);
    Changed(self, offset);
}

void SetColor(Object* self, int32_t offset, uint32_t value) {
    // Only the low 24 bits are kept: for example, 0xFF123456 is stored as 0x123456.
    Color::Set(self, offset, value & 0xFFFFFFu);
    Changed(self, offset);
}

void SetString(Object* self, int32_t offset, String* value) {
    String::Set(self, offset, value);
    Changed(self, offset);
}

void SetSingle(Object* self, int32_t offset, float value) {
    Single::Set(self, offset, value);
    Changed(self, offset);
}

}  // namespace ShownProperty

PropertyRow StoredProperty(int32_t index, const char* name, const char* typeCode, int32_t offset) {
    PropertyRow row{.index = index,
                    .name = name,
                    .flags = kPropertyPublic | kPropertyWritable,
                    .typeCode = typeCode,
                    .offset = offset};
    std::string_view code = typeCode;
    // Type codes are matched exactly, except that any code starting with "i4", such as
    // "i4<PushButton.ButtonFrameStyle>", uses the Int32 accessors.
    if (code == "b") {
        row.getter = Fn(&Boolean::Get);
        row.setter = Fn(&ShownProperty::SetBoolean);
        row.introspectionGetter = &Boolean::Introspection::GetValue;
        row.introspectionSetter = &Boolean::Introspection::SetValue;
    } else if (code == "c") {
        row.getter = Fn(&Color::Get);
        row.setter = Fn(&ShownProperty::SetColor);
        row.introspectionGetter = &Color::Introspection::GetValue;
        row.introspectionSetter = &Color::Introspection::SetValue;
    } else if (code == "s") {
        row.getter = Fn(&String::Get);
        row.setter = Fn(&ShownProperty::SetString);
        row.introspectionGetter = &String::Introspection::GetValue;
        row.introspectionSetter = &String::Introspection::SetValue;
    } else if (code == "f4") {
        row.getter = Fn(&Single::Get);
        row.setter = Fn(&ShownProperty::SetSingle);
        row.introspectionGetter = &Single::Introspection::GetValue;
        row.introspectionSetter = &Single::Introspection::SetValue;
    } else if (code.substr(0, 2) == "i4") {
        row.getter = Fn(&Int32::Get);
        row.setter = Fn(&ShownProperty::SetInt32);
        row.introspectionGetter = &Int32::Introspection::GetValue;
        row.introspectionSetter = &Int32::Introspection::SetValue;
    } else {
        // Any other code, for example "u1<FontUnits>", raises while the table is being built;
        // TextUnitProperty builds that row by hand instead.
        RaiseRuntimeException("no stored-property accessors for type code \"" + std::string(code) +
                              "\"");
    }
    return row;
}

PropertyRow WithGetter(PropertyRow row, Function getter) {
    row.getter = getter;
    return row;
}

PropertyRow WithSetter(PropertyRow row, Function setter) {
    row.setter = setter;
    return row;
}

PropertyRow TextUnitProperty(int32_t index, Function setter) {
    // Unlike the rows from StoredProperty, this row gets no introspection accessors, and every
    // class shares GetUnit as its getter.
    return {.index = index,
            .name = "TextUnit",
            .flags = kPropertyPublic | kPropertyWritable,
            .typeCode = "u1<FontUnits>",
            .offset = ControlLayout::kTextUnit,
            .getter = Fn(&ShownProperty::GetUnit),
            .setter = setter};
}

namespace ShownProperty {

void SetUnit(Object* self, int32_t offset, uint8_t value) {
    if (!self)
        RaiseNilObjectException();
    // The byte is written raw at the offset, then the pane is told like the other setters.
    self->setField<uint8_t>(offset, value);
    Changed(self, offset);
}

uint8_t GetUnit(Object* self, int32_t offset) {
    if (!self)
        RaiseNilObjectException();
    return self->field<uint8_t>(offset);
}

void ReleaseTextStrings(Object* self) {
    // These calls go through String::Set directly rather than the notifying setters, so no pane is
    // told; PushButton::Exit_ relies on this during teardown.
    String::Set(self, ControlLayout::kText, nullptr);
    String::Set(self, ControlLayout::kTextFont, nullptr);
    String::Set(self, ControlLayout::kDataSource, nullptr);
    String::Set(self, ControlLayout::kDataField, nullptr);
}

}  // namespace ShownProperty
