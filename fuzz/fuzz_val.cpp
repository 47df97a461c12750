// Val must read every text without failing and never yield not-a-number, and Format must show
// every value it yields by any pattern; "-#" must show a whole number, or an infinity, that Val
// reads back exactly.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/framework/core/Numbers.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view input(reinterpret_cast<const char*>(data), size);
    // The first byte splits the input into a pattern and a text.
    size_t patternLength = size > 0 ? data[0] % 16 : 0;
    std::string_view rest = input.substr(size > 0 ? 1 : 0);
    std::string_view pattern = rest.substr(0, std::min(patternLength, rest.size()));
    std::string_view text = rest.substr(pattern.size());

    double value = ValOf(text);
    if (std::isnan(value))
        __builtin_trap();
    (void)RuntimeCvtReal64ToSInt32(value);
    (void)FormatText(value, pattern);

    Ref<String> whole = FormatText(value, "-#");
    double expected = std::round(value);  // half away from zero; an infinity stays itself
    if (expected == 0.0)
        expected = 0.0;  // "-#" never shows "-0"
    if (ValOf(whole->view()) != expected)
        __builtin_trap();
    return 0;
}
