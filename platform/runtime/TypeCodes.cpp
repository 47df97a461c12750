/*
 * Checks type and signature codes with a parser that reads from the front and maps a property's
 * type code to its blob encoding. Each parse step takes the remaining text by reference and, on
 * success, leaves it just past what it read. Callers then judge a code by whether any text is
 * left.
 */
#include "platform/runtime/TypeCodes.h"

namespace {

// Parses one type code at the front of `code`; on success advances past it.
bool ParseTypeCode(std::string_view& code, int depth);

// Takes a non-empty name between '<' and the first '>', with no '<' or space inside; for
// "<Enum>rest", close is 5 and "rest" is left.
bool ParseBracketedName(std::string_view& code) {
    if (code.empty() || code.front() != '<')
        return false;
    size_t close = code.find('>');
    if (close == std::string_view::npos || close == 1)
        return false;
    for (char c : code.substr(1, close - 1)) {
        if (c == '<' || c == ' ')
            return false;
    }
    code.remove_prefix(close + 1);
    return true;
}

bool ParseIntegerCode(std::string_view& code) {
    if (code.size() < 2 || (code[0] != 'i' && code[0] != 'u'))
        return false;
    if (code[1] != '1' && code[1] != '2' && code[1] != '4' && code[1] != '8')
        return false;
    code.remove_prefix(2);
    return true;
}

bool ParseTypeCode(std::string_view& code, int depth) {
    // The depth cap bounds the recursion through nested array codes such as "A1A1A1...".
    if (code.empty() || depth > 16)
        return false;
    switch (code.front()) {
        case 'b':
        case 'e':
        case 'c':
        case 's':
        case 'v':
        case 'p':
            code.remove_prefix(1);
            return true;
        case 'f':
            if (code.size() < 2 || (code[1] != '4' && code[1] != '8'))
                return false;
            code.remove_prefix(2);
            return true;
        case 'i':
        case 'u':
            if (!ParseIntegerCode(code))
                return false;
            // An enumeration: an integer code followed by its name.
            if (!code.empty() && code.front() == '<')
                return ParseBracketedName(code);
            return true;
        case 'o':
        case '?':
            code.remove_prefix(1);
            return ParseBracketedName(code);
        case 'A': {
            code.remove_prefix(1);
            size_t digits = 0;
            while (digits < code.size() && code[digits] >= '0' && code[digits] <= '9')
                ++digits;
            // A rank needs at least one digit and no leading zero; digits is tested first, so an
            // empty remainder is never indexed.
            if (digits == 0 || code[0] == '0')
                return false;
            code.remove_prefix(digits);
            return ParseTypeCode(code, depth + 1);
        }
        default:
            return false;
    }
}

}  // namespace

bool IsValidTypeCode(std::string_view code) {
    // A valid prefix with text left over, such as "i4x", is rejected.
    return ParseTypeCode(code, 0) && code.empty();
}

bool IsValidSignatureCode(std::string_view code) {
    if (code.empty() || code.front() != '%')
        return false;
    code.remove_prefix(1);
    if (code.empty())
        return false;
    // A '%' right after the first one means there is no result type, as in "%%" or
    // "%%o<PushButton>".
    if (code.front() != '%' && !ParseTypeCode(code, 0))
        return false;
    if (code.empty() || code.front() != '%')
        return false;
    code.remove_prefix(1);
    while (!code.empty()) {
        if (!ParseTypeCode(code, 0))
            return false;
    }
    return true;
}

BlobEncoding BlobEncodingOf(std::string_view typeCode) {
    if (typeCode == "b")
        return BlobEncoding::Boolean;
    if (typeCode == "s")
        return BlobEncoding::String;
    if (typeCode == "c")
        return BlobEncoding::Color;
    if (typeCode == "i4")
        return BlobEncoding::Int32;
    // An enumeration counts as Int32 only when the whole code is well formed, so "i4<>" and
    // "i4<Enum>x" stay Unsupported.
    if (typeCode.size() > 3 && typeCode.substr(0, 3) == "i4<" && IsValidTypeCode(typeCode)) {
        return BlobEncoding::Int32;
    }
    return BlobEncoding::Unsupported;
}
