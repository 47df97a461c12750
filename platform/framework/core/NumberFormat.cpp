#include <charconv>
#include <cmath>
#include <string>
#include <vector>

#include "platform/framework/core/Numbers.h"

// Format shows a value by a pattern:
//   "0"  a digit that is always shown (leading or trailing zeros fill it);
//   "#"  a digit shown only when significant;
//   "."  the decimal point: placeholders after it give the fraction digits; the value is rounded
//        to that many digits, half away from zero ("#" alone shows no fraction);
//   ","  among the integer placeholders: digits are grouped by three with ",";
//   "-"  the place of the sign: "-" for a negative value, nothing otherwise;
//   "+"  the place of the sign: "+" for zero and above, "-" below;
//   "%"  the value is shown multiplied by 100;
//   "\c" the character c itself; any other character stands for itself.
// Up to three sections separated by ";" apply to positive, negative and zero values; in the
// negative section the value is shown without its sign; a section without placeholders is shown
// as its text alone. With one section, a negative value whose
// pattern has no sign place gets a leading "-". A number with no digit at all shows as "0". An
// empty pattern gives the shortest text that reads back as the same value. A value that is not
// finite shows as "NaN", "Infinity" or "-Infinity".
namespace {

struct Layout {
    int minInt = 0;
    int minFrac = 0;
    int maxFrac = 0;
    bool grouping = false;
    bool hasSign = false;
    bool percent = false;
};

bool IsPlaceholder(char c) {
    return c == '0' || c == '#';
}

std::vector<std::string_view> Sections(std::string_view pattern) {
    std::vector<std::string_view> sections;
    size_t start = 0;
    for (size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == '\\') {
            ++i;
        } else if (pattern[i] == ';') {
            sections.push_back(pattern.substr(start, i - start));
            start = i + 1;
        }
    }
    sections.push_back(pattern.substr(start));
    return sections;
}

Layout Measure(std::string_view section) {
    Layout layout;
    bool afterPoint = false;
    for (size_t i = 0; i < section.size(); ++i) {
        char c = section[i];
        if (c == '\\') {
            ++i;
        } else if (c == '.') {
            afterPoint = true;
        } else if (c == ',' && !afterPoint) {
            layout.grouping = true;
        } else if (c == '-' || c == '+') {
            layout.hasSign = true;
        } else if (c == '%') {
            layout.percent = true;
        } else if (IsPlaceholder(c) && !afterPoint) {
            if (c == '0')
                ++layout.minInt;
        } else if (IsPlaceholder(c)) {
            ++layout.maxFrac;
            if (c == '0')
                layout.minFrac = layout.maxFrac;
        }
    }
    return layout;
}

// The digits of |value| rounded to maxFrac fraction digits, half away from zero: the exact
// decimal expansion is printed with spare digits and rounded by hand, since the library rounds
// exact halves to even.
void Digits(double magnitude, int maxFrac, std::string& whole, std::string& fraction) {
    std::string text(400 + maxFrac + 40, '\0');
    auto result = std::to_chars(text.data(), text.data() + text.size(), magnitude,
                                std::chars_format::fixed, maxFrac + 40);
    text.resize(result.ptr - text.data());
    size_t point = text.find('.');
    whole = text.substr(0, point);
    std::string rest = point == std::string::npos ? std::string() : text.substr(point + 1);
    fraction = rest.substr(0, maxFrac);
    bool roundUp = rest.size() > static_cast<size_t>(maxFrac) && rest[maxFrac] >= '5';
    if (!roundUp)
        return;
    std::string all = whole + fraction;
    int i = static_cast<int>(all.size()) - 1;
    for (; i >= 0 && all[i] == '9'; --i)
        all[i] = '0';
    if (i < 0) {
        all.insert(all.begin(), '1');
    } else {
        ++all[i];
    }
    whole = all.substr(0, all.size() - fraction.size());
    fraction = all.substr(all.size() - fraction.size());
}

std::string NumberText(double magnitude, const Layout& layout) {
    std::string whole, fraction;
    Digits(magnitude, layout.maxFrac, whole, fraction);
    while (static_cast<int>(fraction.size()) > layout.minFrac && fraction.back() == '0') {
        fraction.pop_back();
    }
    size_t firstNonZero = whole.find_first_not_of('0');
    whole = firstNonZero == std::string::npos ? std::string() : whole.substr(firstNonZero);
    if (static_cast<int>(whole.size()) < layout.minInt) {
        whole.insert(0, layout.minInt - whole.size(), '0');
    }
    if (whole.empty() && fraction.empty())
        whole = "0";
    if (layout.grouping) {
        for (int i = static_cast<int>(whole.size()) - 3; i > 0; i -= 3)
            whole.insert(i, ",");
    }
    return fraction.empty() ? whole : whole + "." + fraction;
}

bool IsZeroText(const std::string& number) {
    return number.find_first_not_of("0.,") == std::string::npos;
}

// Writes the section with the number block (first to last placeholder) replaced by the number.
std::string Render(std::string_view section, const std::string& number, char sign) {
    size_t first = section.find_first_of("0#.");
    size_t last = section.find_last_of("0#.,");
    std::string out;
    bool numberWritten = false;
    for (size_t i = 0; i < section.size(); ++i) {
        char c = section[i];
        if (c == '\\' && i + 1 < section.size()) {
            out += section[++i];
        } else if (first != std::string_view::npos && i >= first && i <= last) {
            if (!numberWritten)
                out += number;
            numberWritten = true;
        } else if (c == '-') {
            if (sign == '-')
                out += '-';
        } else if (c == '+') {
            out += sign == '-' ? '-' : '+';
        } else {
            out += c;
        }
    }
    return out;  // a section without placeholders is shown as its text alone
}

std::string FormatFinite(double value, std::string_view pattern) {
    std::vector<std::string_view> sections = Sections(pattern);
    std::string_view section = sections[0];
    bool negative = value < 0;
    bool signShown = true;
    if (negative && sections.size() >= 2) {
        section = sections[1];
        signShown = false;
    }
    Layout layout = Measure(section);
    double magnitude = std::fabs(value) * (layout.percent ? 100.0 : 1.0);
    std::string number = NumberText(magnitude, layout);
    if (IsZeroText(number)) {
        negative = false;  // a value that rounds to zero has no sign
        if (sections.size() >= 3) {
            section = sections[2];
            layout = Measure(section);
            number = NumberText(0.0, layout);
        }
    }
    char sign = negative && signShown ? '-' : '+';
    std::string out = Render(section, number, sign);
    if (sign == '-' && !layout.hasSign)
        out.insert(0, "-");
    return out;
}

std::string Shortest(double value) {
    char buffer[64];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

}  // namespace

Ref<String> FormatText(double value, std::string_view pattern) {
    if (std::isnan(value))
        return String::Make("NaN");
    if (std::isinf(value))
        return String::Make(value < 0 ? "-Infinity" : "Infinity");
    if (pattern.empty())
        return String::Make(Shortest(value));
    return String::Make(FormatFinite(value, pattern));
}

Ref<String> Format(double value, String* pattern) {
    return FormatText(value, String::ViewOf(pattern));
}
