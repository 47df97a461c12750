#include "platform/appleevents/FourCharCode.h"

#include <algorithm>

namespace appleevents {

namespace {

// Length of the UTF-8 sequence that starts with the byte, or 0 for a byte that cannot start one.
int SequenceLength(unsigned char lead) {
    if (lead < 0x80)
        return 1;
    if (lead >= 0xC2 && lead <= 0xDF)
        return 2;
    if (lead >= 0xE0 && lead <= 0xEF)
        return 3;
    if (lead >= 0xF0 && lead <= 0xF4)
        return 4;
    return 0;
}

bool IsContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

// Rules out overlong forms, surrogates and code points past U+10FFFF.
bool SecondByteAllowed(unsigned char lead, unsigned char second) {
    if (lead == 0xE0)
        return second >= 0xA0;
    if (lead == 0xED)
        return second < 0xA0;
    if (lead == 0xF0)
        return second >= 0x90;
    if (lead == 0xF4)
        return second < 0x90;
    return true;
}

// True when the bytes are well-formed UTF-8 (no overlong forms, no surrogates, nothing past
// U+10FFFF): a code travels on the bus as a string, which must be valid UTF-8.
bool IsUtf8(std::string_view text) {
    size_t i = 0;
    while (i < text.size()) {
        auto lead = static_cast<unsigned char>(text[i]);
        int length = SequenceLength(lead);
        if (length == 0 || i + length > text.size())
            return false;
        for (int k = 1; k < length; ++k) {
            if (!IsContinuation(static_cast<unsigned char>(text[i + k])))
                return false;
        }
        if (length > 1 && !SecondByteAllowed(lead, static_cast<unsigned char>(text[i + 1]))) {
            return false;
        }
        i += length;
    }
    return true;
}

}  // namespace

Result<FourCharCode> FourCharCode::From(std::string_view bytes) {
    if (bytes.size() != 4)
        return Failure{"is " + std::to_string(bytes.size()) + " bytes long, not 4"};
    if (std::find(bytes.begin(), bytes.end(), '\0') != bytes.end())
        return Failure{"holds a NUL byte"};
    if (!IsUtf8(bytes))
        return Failure{"is not valid UTF-8"};
    return FourCharCode(bytes);
}

Result<FourCharCode> FourCharCode::Parse(std::string_view bytes, std::string_view what) {
    Result<FourCharCode> code = From(bytes);
    if (code)
        return code;
    std::string shown;
    for (char c : bytes.substr(0, 16))
        shown += (c >= 0x20 && c < 0x7F) ? c : '?';
    return Failure{std::string(what) + " \"" + shown + "\" " + code.error() +
                   ": a four-character code is exactly four bytes"};
}

FourCharCode::FourCharCode(std::string_view bytes) {
    std::copy_n(bytes.begin(), 4, bytes_.begin());
}

std::string FourCharCode::hex() const {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string out;
    for (char c : bytes_) {
        auto byte = static_cast<unsigned char>(c);
        out += kDigits[byte >> 4];
        out += kDigits[byte & 0x0F];
    }
    return out;
}

}  // namespace appleevents
