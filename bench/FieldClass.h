#pragma once

#include <cstdint>
#include <string>

#include "platform/runtime/Runtime.h"

// A test class shaped like a text field: the 37 properties of a field's property blob, each a
// stored field with the generic setter of its type, and the field's 448-byte blob itself.
namespace BenchField {
ClassTable* Lookup_();
// The field's blob: Name "delayField", Index -2147483648, Left 104, Top 14, Width 54, Height 22,
// and the rest of a text field's design-time values.
std::string Blob();
// The same values through the same setters, called one by one, the strings made on the way.
void SetDirectly(Object* field);
constexpr int32_t kWidth = 40;
constexpr int32_t kText = 104;
}  // namespace BenchField
