#pragma once

#include <cstdint>

#include "platform/runtime/ClassTable.h"

class Object;

// The editable-text base of TextField: RectControl's events and slots, and the text properties
// that every editable text has. TextField declares the same names again with the same type codes.
namespace TextEdit {

extern ClassTable* ctbl_;
ClassTable* Lookup_();
void ctblinit_();

constexpr int32_t kSlotCount = 25;
constexpr ClassCounts kCounts{
    .members = 26, .events = 15, .properties = 35, .classAttributes = 1};  // "__Scope"
constexpr int32_t kSharedPropertyCount = 16;

void Exit_(Object* self);

// Accessors of the class's own for the shared "Text" property; nil ones keep the stored field's.
struct TextAccessors {
    Function getter = nullptr;
    Function setter = nullptr;
};

// Writes the sixteen text properties that every editable text has as entries first to
// first + 15: TextEdit's own at 19, TextField's again at 35.
void WriteSharedProperties(ClassTable* cls, int32_t first, TextAccessors text = {});

}  // namespace TextEdit
