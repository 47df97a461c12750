#include "platform/framework/core/Numbers.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

// Val reads the longest prefix of the text that forms a number and never fails:
//   1. leading blanks (spaces and tabs) are skipped;
//   2. one optional sign, "+" or "-";
//   3. digits, optionally one decimal point "." and more digits: at least one digit in all;
//   4. optionally an exponent: "e" or "E", an optional sign and at least one digit; an "e" that
//      no digit follows is not part of the number;
//   5. the first character that cannot continue the number ends it; what follows is ignored.
// In place of steps 3 and 4 the word "Infinity", spelt exactly so, reads as infinity with the
// sign of step 2: it is what Format shows for an infinite value, and a text that Format wrote must
// read back as the value it showed. "NaN" is not read: no text reads as not-a-number.
// A text without digits where the number should be ("", "abc", "-", ".") reads as 0. The point
// is always ".", whatever the locale. A value beyond the Double range reads as infinity with its
// sign; one too small for it as 0.
namespace {

constexpr std::string_view kInfinity = "Infinity";

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

struct Scan {
    size_t begin = 0;  // first digit or point of the mantissa
    size_t end = 0;    // one past the last character of the number
    bool negative = false;
    bool valid = false;
    bool infinite = false;
    long decimalPosition = 0;  // power of ten of the leading significant digit, + 1
    bool nonZero = false;
};

Scan ScanNumber(std::string_view text) {
    Scan scan;
    size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t'))
        ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        scan.negative = text[i++] == '-';
    scan.begin = i;
    if (text.substr(i).starts_with(kInfinity)) {
        scan.valid = scan.infinite = true;
        scan.end = i + kInfinity.size();
        return scan;
    }
    long digitsBeforePoint = 0, leadingZerosAfterPoint = 0;
    bool seenDigit = false, seenPoint = false, significant = false;
    for (; i < text.size(); ++i) {
        char c = text[i];
        if (c == '.' && !seenPoint) {
            seenPoint = true;
            continue;
        }
        if (!IsDigit(c))
            break;
        seenDigit = true;
        if (c != '0')
            significant = true;
        if (!seenPoint && significant)
            ++digitsBeforePoint;
        if (seenPoint && !significant)
            ++leadingZerosAfterPoint;
    }
    if (!seenDigit)
        return scan;
    scan.valid = true;
    scan.nonZero = significant;
    scan.end = i;
    scan.decimalPosition = digitsBeforePoint > 0 ? digitsBeforePoint : -leadingZerosAfterPoint;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        size_t j = i + 1;
        bool expNegative = false;
        if (j < text.size() && (text[j] == '+' || text[j] == '-'))
            expNegative = text[j++] == '-';
        if (j < text.size() && IsDigit(text[j])) {
            long exponent = 0;
            for (; j < text.size() && IsDigit(text[j]); ++j) {
                exponent = std::min(exponent * 10 + (text[j] - '0'), 1000000L);
            }
            scan.decimalPosition += expNegative ? -exponent : exponent;
            scan.end = j;
        }
    }
    return scan;
}

}  // namespace

double ValOf(std::string_view text) {
    Scan scan = ScanNumber(text);
    if (!scan.valid)
        return 0.0;
    if (scan.infinite) {
        return scan.negative ? -std::numeric_limits<double>::infinity()
                             : std::numeric_limits<double>::infinity();
    }
    std::string_view number = text.substr(scan.begin, scan.end - scan.begin);
    double value = 0.0;
    auto [ptr, error] = std::from_chars(number.data(), number.data() + number.size(), value,
                                        std::chars_format::general);
    if (error == std::errc::result_out_of_range) {
        // Too large or too small for a Double: the position of the leading digit tells which.
        value = scan.nonZero && scan.decimalPosition > 0 ? std::numeric_limits<double>::infinity()
                                                         : 0.0;
    } else if (error != std::errc() || ptr != number.data() + number.size()) {
        return 0.0;  // cannot happen for a scanned number; 0 keeps Val total
    }
    return scan.negative ? -value : value;
}

double Val(String* text) {
    return ValOf(String::ViewOf(text));
}

int32_t RuntimeCvtReal64ToSInt32(double value) {
    if (std::isnan(value))
        return 0;
    if (value >= 2147483647.0)
        return std::numeric_limits<int32_t>::max();
    if (value <= -2147483648.0)
        return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(value);  // truncates toward zero
}

double RuntimeCvtSInt32ToReal64(int32_t value) {
    return static_cast<double>(value);
}
