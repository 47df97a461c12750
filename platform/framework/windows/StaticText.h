#pragma once

#include <cstdint>

#include "platform/runtime/ClassTable.h"

// The older name of a label, kept for the classes that derive from it: Label's behaviour, slots
// and events unchanged; marked "Deprecated" in favour of "Label".
namespace StaticText {

extern ClassTable* ctbl_;
ClassTable* Lookup_();
void ctblinit_();

constexpr int32_t kSlotCount = 30;
constexpr ClassCounts kCounts{.members = 110,
                              .interfaces = 1,  // its own _MouseEvents record
                              .events = 19,
                              .properties = 47,
                              .classAttributes = 1};  // "Deprecated"
constexpr int32_t kInstanceSize = 160;

}  // namespace StaticText
