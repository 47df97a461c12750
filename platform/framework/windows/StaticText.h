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
constexpr int32_t kMemberCount = 110;
constexpr int32_t kEventCount = 19;
constexpr int32_t kPropertyCount = 47;
constexpr int32_t kInstanceSize = 160;

}  // namespace StaticText
