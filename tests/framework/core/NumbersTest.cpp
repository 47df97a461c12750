/*
 * Checks the number routines: Val and ValOf read a number from the start of text, FormatText and
 * Format show a value by a pattern, and the Real64 and SInt32 conversions clamp and truncate. One
 * test ties Format and Val together: a value shown by "-#" must read back as that value rounded.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "platform/framework/core/Numbers.h"

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kHuge = std::numeric_limits<double>::max();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
constexpr int32_t kMin = std::numeric_limits<int32_t>::min();

struct ValCase {
    const char* text;
    double expected;
};

// Val skips leading blanks, takes an optional sign, digits with an optional fraction, and an
// exponent only when digits follow it ("2e+" gives 2). It stops at the first character that does
// not fit. A sign followed by a blank, a second sign or a hex prefix reads as 0, or as the leading
// 0. "Infinity" counts only in exactly that spelling, with an optional sign; "NaN" is not read.
// Overflow gives an infinity and underflow gives 0.
TEST(Val, ReadsTheNumberAtTheStartOfTheText) {
    const ValCase cases[] = {
        {"", 0},
        {"   42", 42},
        {"\t-7", -7},
        {"+3.5", 3.5},
        {"12abc", 12},
        {"abc", 0},
        {"-", 0},
        {".", 0},
        {".5", 0.5},
        {"5.", 5},
        {"-.25", -0.25},
        {"1e3", 1000},
        {"1.5E-2", 0.015},
        {"2e", 2},
        {"2e+", 2},
        {"3E+2x", 300},
        {"1,000", 1},
        {"1.2.3", 1.2},
        {" - 5", 0},
        {"--5", 0},
        {"0x10", 0},
        {"00012", 12},
        {"3000000000", 3e9},
        {"150ms", 150},
        {"100\n", 100},
        {"1e999", kInf},
        {"-1e999", -kInf},
        {"1e-999", 0},
        {"0e999999", 0},
        {"12 34", 12},
        {"Infinity", kInf},
        {"-Infinity", -kInf},
        {"+Infinity", kInf},
        {" \t-Infinity", -kInf},
        {"Infinity ms", kInf},
        {"Infinity5", kInf},
        {"- Infinity", 0},
        {"infinity", 0},
        {"INFINITY", 0},
        {"Inf", 0},
        {"Infinit", 0},
        {"1Infinity", 1},
        {"NaN", 0},
        {"-NaN", 0},
    };
    // EXPECT_EQ works for the infinities because they compare equal; no case expects NaN, which
    // never equals itself.
    for (const ValCase& c : cases) {
        EXPECT_EQ(ValOf(c.text), c.expected) << '"' << c.text << '"';
    }
}

// A nil string reads as 0, like the empty text.
TEST(Val, AcceptsANilString) {
    EXPECT_EQ(Val(nullptr), 0.0);
}

struct FormatCase {
    double value;
    const char* pattern;
    const char* expected;
};

// "#" rounds half away from zero: 0.5 gives "1", -0.5 gives "-1", and -0.4 gives "0" with no sign.
// "0" forces a digit where "#" drops it: 0.05 by "#.#" gives ".1" but by "0.0" gives "0.1". "%"
// scales by 100, so 0.256 gives "26%". ";" separates positive, negative and zero sections, and the
// negative section shows the magnitude: -5 gives "(5)". An empty pattern gives the general form,
// and NaN and the infinities show as words whatever the pattern.
TEST(Format, ShowsTheValueByThePattern) {
    const FormatCase cases[] = {
        {-50, "-#", "-50"},
        {0, "-#", "0"},
        {0.5, "-#", "1"},
        {-0.5, "-#", "-1"},
        {150, "-#", "150"},
        {1e10, "-#", "10000000000"},
        {-0.4, "-#", "0"},
        {2.5, "#", "3"},
        {999.5, "#", "1000"},
        {-3, "#", "-3"},
        {1234567.891, "#,##0.00", "1,234,567.89"},
        {-1234, "-#,###", "-1,234"},
        {12, "#,###", "12"},
        {0.125, "0.00", "0.13"},
        {1, "0.00", "1.00"},
        {1.5, "#.##", "1.5"},
        {0.05, "#.#", ".1"},
        {0.05, "0.0", "0.1"},
        {7, "000", "007"},
        {5, "+#", "+5"},
        {-5, "+#", "-5"},
        {0.256, "#%", "26%"},
        {-5, "#;(#)", "(5)"},
        {5, "#;(#)", "5"},
        {0, "#;(#);zero", "zero"},
        {12, "\\##", "#12"},
        {42, "# ms", "42 ms"},
        {1e10, "", "1e+10"},
        {2.5, "", "2.5"},
        {kNaN, "-#", "NaN"},
        {kInf, "-#", "Infinity"},
        {-kInf, "#", "-Infinity"},
    };
    for (const FormatCase& c : cases) {
        Ref<String> shown = FormatText(c.value, c.pattern);
        EXPECT_EQ(shown->view(), c.expected) << c.value << " by \"" << c.pattern << '"';
    }
}

// Whatever "-#" shows, infinities included, Val reads back as the same whole number: a button
// press stores what it has just written, and must store the value it meant to write.
TEST(Format, WholeNumberPatternReadsBackAsTheRoundedValue) {
    const double values[] = {
        // Whole numbers, the bounds of an Int32 and of a Double among them.
        0, 1, -1, 2147483647, -2147483647, -2147483648, 4e18, 1e300, -1e300, kHuge, -kHuge,
        // Halves and other fractions, which the pattern rounds half away from zero.
        0.49999999999999994, 1.5, -1.5, 123456.5, -99.49, 2147483647.5, -2147483648.5, 1e15 + 0.5,
        // The infinities, which Val makes of a number beyond the range of a Double.
        kInf, -kInf};
    for (double value : values) {
        Ref<String> pattern = String::Make("-#");
        Ref<String> shown = Format(value, pattern.get());
        // std::round also rounds half away from zero, so, for example, 2147483647.5 must show as
        // "2147483648" and read back as it. The infinities survive because Format writes
        // "Infinity" and Val reads it back.
        EXPECT_EQ(Val(shown.get()), std::round(value)) << value << " -> " << shown->view();
    }
}

struct CvtCase {
    double value;
    int32_t expected;
};

// Truncation is toward zero, out-of-range values clamp to the Int32 bounds, and NaN gives 0;
// 2147483646.9 gives 2147483646, while 2147483647.5 clamps to kMax.
TEST(Conversions, Real64ToSInt32TruncatesAndSaturates) {
    const CvtCase cases[] = {
        {0.9, 0},
        {-0.9, 0},
        {123.999, 123},
        {-123.999, -123},
        {2147483647.0, kMax},
        {2147483647.5, kMax},
        {3e9, kMax},
        {1e300, kMax},
        {-2147483648.0, kMin},
        {-2147483648.9, kMin},
        {-3e9, kMin},
        {kInf, kMax},
        {-kInf, kMin},
        {kNaN, 0},
        {-0.0, 0},
        {2147483646.9, 2147483646},
    };
    for (const CvtCase& c : cases) {
        EXPECT_EQ(RuntimeCvtReal64ToSInt32(c.value), c.expected) << c.value;
    }
}

TEST(Conversions, SInt32ToReal64IsExact) {
    // Every Int32 fits exactly in a double, so converting there and back returns the same value,
    // bounds included.
    for (int32_t value : {kMin, -1, 0, 1, 150, kMax}) {
        double converted = RuntimeCvtSInt32ToReal64(value);
        EXPECT_EQ(static_cast<int64_t>(converted), static_cast<int64_t>(value));
        EXPECT_EQ(RuntimeCvtReal64ToSInt32(converted), value);
    }
}

}  // namespace
