#pragma once

#include <array>
#include <compare>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/appleevents/Result.h"

namespace appleevents {

// A four-character code: exactly four bytes of UTF-8, with no NUL byte. Anything else is refused,
// never truncated or padded, so that a typo in a code cannot turn silently into another code.
class FourCharCode {
  public:
    // The code that the bytes are, or a Failure that says why they are none ("is 3 bytes long,
    // not 4"), for a caller that words its own message around the reason.
    static Result<FourCharCode> From(std::string_view bytes);
    // The same, with a Failure that is a whole sentence naming `what` ("event class", "keyword",
    // ...) and the bytes: keyword "dat" is 3 bytes long, not 4: a four-character code is ...
    static Result<FourCharCode> Parse(std::string_view bytes, std::string_view what = "code");

    std::string_view view() const { return {bytes_.data(), bytes_.size()}; }
    std::string str() const { return std::string(view()); }
    // The four bytes as one number, in order: a key for hashed sets of codes.
    uint32_t packed() const {
        uint32_t out = 0;
        for (char c : bytes_)
            out = (out << 8) | static_cast<unsigned char>(c);
        return out;
    }
    // The eight lowercase hex digits of the four bytes in order ("EyTV" -> "45795456").
    std::string hex() const;

    friend bool operator==(const FourCharCode&, const FourCharCode&) = default;
    friend auto operator<=>(const FourCharCode&, const FourCharCode&) = default;

  private:
    explicit FourCharCode(std::string_view bytes);
    std::array<char, 4> bytes_{};
};

// A code written in the program's own source, which is known to be good. A bad one is a mistake
// in the program, not in its input, and throws std::logic_error.
inline FourCharCode Code(std::string_view bytes) {
    Result<FourCharCode> code = FourCharCode::Parse(bytes);
    if (!code)
        throw std::logic_error(code.error());
    return code.value();
}

}  // namespace appleevents
