#pragma once

#include <array>
#include <compare>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/appleevents/Result.h"

namespace appleevents {

// What the Apple event layer throws for input that it refuses: a code of the wrong length, a
// descriptor whose value does not fit its type, a nesting too deep. The message says which.
class AppleEventError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// A four-character code: exactly four bytes of UTF-8, with no NUL byte. Anything else is refused,
// never truncated or padded, so that a typo in a code cannot turn silently into another code.
class FourCharCode {
  public:
    // Throws AppleEventError naming `what` ("event class", "keyword", ...) for a bad code.
    static FourCharCode Parse(std::string_view bytes, std::string_view what = "code");
    // The code that the bytes are, or a Failure that says why they are none ("is 3 bytes long,
    // not 4"), for a caller that words its own message around the reason.
    static Result<FourCharCode> From(std::string_view bytes);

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

// Shorthand for codes written in the source, which are known to be good.
inline FourCharCode Code(std::string_view bytes) {
    return FourCharCode::Parse(bytes);
}

}  // namespace appleevents
