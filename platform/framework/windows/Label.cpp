#include "platform/framework/windows/Label.h"

#include <string>

#include "platform/framework/PaneInterface.h"
#include "platform/framework/core/Interfaces.h"
#include "platform/framework/windows/Control.h"
#include "platform/framework/windows/NativeParts.h"
#include "platform/framework/windows/PropertyRows.h"
#include "platform/framework/windows/RectControl.h"
#include "platform/runtime/Runtime.h"

namespace Label {

namespace L = ControlLayout;

ClassTable* ctbl_ = nullptr;

ClassTable* Lookup_() {
    if (!ctbl_)
        ctblinit_();
    return ctbl_;
}

void Exit_(Object* self) {
    ShownProperty::ReleaseTextStrings(self);
}

void Event_CreatePane(Object* self) {
    Ref<Object> window = Control::Window(self);
    if (!window)
        RaiseNilObjectException();
    ControlNativeOf(self)->pane = NewLabelPane(self, window.get());
}

Ref<Object> DependencyList_(Object* self) {
    if (!self)
        RaiseNilObjectException();
    return nullptr;
}

void setString(Object* self, String* text) {
    ShownProperty::SetString(self, L::kText, text);
}

bool MouseDown_(Object* self, int32_t x, int32_t y) {
    Ref<Object> protector(self);
    return RaiseEvent<bool(Object*, int32_t, int32_t)>(self, kEventMouseDown, x, y);
}

void MouseDrag_(Object* self, int32_t, int32_t) {
    if (!self)
        RaiseNilObjectException();
}

void MouseUp_(Object* self, int32_t x, int32_t y) {
    Ref<Object> protector(self);
    RaiseEvent<void(Object*, int32_t, int32_t)>(self, kEventMouseUp, x, y);
}

void SetAttribute_(Object* self, int32_t code, bool on) {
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

void WriteMouseEventsRecord(ClassTable* cls, int32_t recordIndex) {
    WriteInterfaceRecord(cls, recordIndex, MouseEvents_::Lookup_(),
                         {Fn(&MouseDown_), Fn(&MouseDrag_), Fn(&MouseUp_)});
}

namespace {

void WriteMembers(ClassTable* cls) {
    using Introspection::Invoke;
    int32_t i = RectControl::kMemberCount;
    WriteMember(cls, {.index = i++,
                      .name = "Event_CreatePane",
                      .flags = 1,
                      .hidden = true,
                      .function = Fn(&Event_CreatePane),
                      .invoke = &Invoke<void>});
    WriteMember(cls, {.index = i++,
                      .name = "setString",
                      .flags = 1,
                      .hidden = true,
                      .signature = "%%s",
                      .function = Fn(&setString),
                      .invoke = &Invoke<void, String*>});
    WriteMember(cls, {.index = i++,
                      .name = "_MouseDown",
                      .flags = 1,
                      .hidden = true,
                      .signature = "%b%i4i4",
                      .function = Fn(&MouseDown_),
                      .invoke = &Invoke<bool, int32_t, int32_t>});
    WriteMember(cls, {.index = i++,
                      .name = "_MouseDrag",
                      .flags = 1,
                      .hidden = true,
                      .signature = "%%i4i4",
                      .function = Fn(&MouseDrag_),
                      .invoke = &Invoke<void, int32_t, int32_t>});
    WriteMember(cls, {.index = i++,
                      .name = "_MouseUp",
                      .flags = 1,
                      .hidden = true,
                      .signature = "%%i4i4",
                      .function = Fn(&MouseUp_),
                      .invoke = &Invoke<void, int32_t, int32_t>});
    WriteMember(cls, {.index = i++,
                      .name = "_SetAttribute",
                      .flags = 1,
                      .hidden = true,
                      .signature = "%%i4b",
                      .function = Fn(&SetAttribute_),
                      .invoke = &Invoke<void, int32_t, bool>});
}

void WriteProperties(ClassTable* cls) {
    int32_t i = RectControl::kPropertyCount;
    WriteProperty(cls, StoredProperty(i++, "Text", "s", L::kText));
    WriteProperty(cls, StoredProperty(i++, "TextAlign", "i4", L::kAlignment));
    PropertyRow color = StoredProperty(i++, "TextColor", "c", L::kTextColor);
    color.setter = Fn(&TextColor::Set);
    WriteProperty(cls, color);
    WriteProperty(cls, StoredProperty(i++, "MultiLine", "b", L::kMultiLine));
    WriteProperty(cls, StoredProperty(i++, "Selectable", "b", L::kSelectable));
    WriteProperty(cls, StoredProperty(i++, "Transparent", "b", L::kTransparent));
    const struct {
        const char* name;
        int32_t offset;
        Function setter;
    } styles[] = {{"Bold", L::kBold, Fn(&Bold::Set)},
                  {"Italic", L::kItalic, Fn(&Italic::Set)},
                  {"Underline", L::kUnderline, Fn(&Underline::Set)}};
    for (const auto& style : styles) {
        PropertyRow row = StoredProperty(i++, style.name, "b", style.offset);
        row.setter = style.setter;
        WriteProperty(cls, row);
    }
    WriteProperty(cls, StoredProperty(i++, "TextFont", "s", L::kTextFont));
    PropertyRow size = StoredProperty(i++, "TextSize", "f4", L::kTextSize);
    size.setter = Fn(&TextSize::Set);
    WriteProperty(cls, size);
    WriteProperty(cls, {.index = i++,
                        .name = "TextUnit",
                        .flags = 5,
                        .typeCode = "u1<FontUnits>",
                        .offset = L::kTextUnit,
                        .getter = Fn(&ShownProperty::GetUnit),
                        .setter = Fn(&TextUnit::Set)});
    WriteProperty(cls, StoredProperty(i++, "DataSource", "s", L::kDataSource));
    WriteProperty(cls, StoredProperty(i++, "DataField", "s", L::kDataField));
}

}  // namespace

void ctblinit_() {
    if (ctbl_)
        return;
    ClassTable* parent = RectControl::Lookup_();
    ctbl_ = RuntimeNewClass(parent, kMemberCount, 1, kEventCount, 0, kPropertyCount, 1);
    ClassTable* cls = ctbl_;
    WriteClassHeader(cls, "Label", 0, L::kLabelSize);
    cls->exit = &Exit_;
    InheritVtable(cls, kSlotCount);
    cls->vtable[22] = Fn(&DependencyList_);
    cls->vtable[25] = Fn(&Event_CreatePane);
    cls->vtable[26] = Fn(&setString);
    cls->vtable[27] = Fn(&MouseDown_);
    cls->vtable[28] = Fn(&MouseDrag_);
    cls->vtable[29] = Fn(&MouseUp_);
    WriteMembers(cls);
    WriteEventNames(cls, 15, {"AcceleratorKey", "MouseDown", "MouseDrag", "MouseUp"});
    WriteEventHandler(cls, 0, Fn(&Event_CreatePane));
    WriteProperties(cls);
    WriteClassAttribute(cls, 0, "__Scope", "Public");
    WriteMouseEventsRecord(cls, 0);
}

}  // namespace Label
