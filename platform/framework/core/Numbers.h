#pragma once

#include <cstdint>
#include <string_view>

#include "platform/runtime/Ref.h"
#include "platform/runtime/String.h"

// The number operations of the framework. None of them ever raises.

// The number at the start of the text (rules in Numbers.cpp); 0 when there is none.
double Val(String* text);
double ValOf(std::string_view text);

// The value shown by the pattern (rules in Numbers.cpp). Returns a new reference.
Ref<String> Format(double value, String* pattern);
Ref<String> FormatText(double value, std::string_view pattern);

// Truncates toward zero; values beyond the Int32 range give its nearest bound; not-a-number 0.
int32_t RuntimeCvtReal64ToSInt32(double value);
// Exact for every Int32.
double RuntimeCvtSInt32ToReal64(int32_t value);
