#pragma once

#include <cstdint>

#include "platform/runtime/ClassBuilder.h"
#include "platform/runtime/ClassTable.h"

class Object;
class String;

// Setters of stored properties that a pane shows: each stores the value with the generic accessor
// of its type at the entry's offset and then tells the object's pane (a control's or a window's)
// which offset changed. Before the pane exists the value simply waits in the instance.
namespace ShownProperty {
void Changed(Object* self, int32_t offset);
void SetInt32(Object* self, int32_t offset, int32_t value);
void SetBoolean(Object* self, int32_t offset, bool value);
void SetColor(Object* self, int32_t offset, uint32_t value);
void SetString(Object* self, int32_t offset, String* value);
void SetSingle(Object* self, int32_t offset, float value);
}  // namespace ShownProperty

// A public read-write stored property of type "i4" (or "i4<Enum>"), "b", "c", "s" or "f4": the
// generic getter, the pane-notifying setter above and the type's introspection accessors.
PropertyRow StoredProperty(int32_t index, const char* name, const char* typeCode, int32_t offset);

// The row with a getter or a setter of the class's own in place of the stored field's, for a
// property whose value the pane holds or whose change does more than store it. The introspection
// accessors stay the type's, which go through the table's getter and setter.
PropertyRow WithGetter(PropertyRow row, Function getter);
PropertyRow WithSetter(PropertyRow row, Function setter);

// "TextUnit", a FontUnits byte at ControlLayout::kTextUnit that labels, buttons and text fields
// share; each passes its own setter. Introspection cannot reach a one-byte field.
PropertyRow TextUnitProperty(int32_t index, Function setter);

namespace ShownProperty {
// The text unit, a FontUnits value passed as one byte: 0 default, 1 pixel, 2 point, 3 inch,
// 4 millimetre.
void SetUnit(Object* self, int32_t offset, uint8_t value);
uint8_t GetUnit(Object* self, int32_t offset);
// Drops the Strings of the text block that labels, buttons and text fields share.
void ReleaseTextStrings(Object* self);
}  // namespace ShownProperty
