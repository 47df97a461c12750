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
constexpr int32_t kMemberCount = 26;
constexpr int32_t kEventCount = 15;
constexpr int32_t kPropertyCount = 35;

void Exit_(Object* self);
// Writes the sixteen shared text properties from entry `first` on; TextField uses it too.
void WriteSharedProperties(ClassTable* cls, int32_t first);

}  // namespace TextEdit
