#pragma once

#include <string>
#include <utility>
#include <variant>

namespace appleevents {

// Why something could not be done, in words a caller can print or pass on.
struct Failure {
    std::string why;
};

// What an operation that can fail gives back: its value, or the Failure that says why there is
// none. Every failure that a caller of the Apple event layer expects (a code that is not four
// bytes, no bus, no reply, a record that does not decode) comes back so; nothing in the layer
// throws at its callers but Code(), for a code misspelt in the program's own source. A caller tests
// it (`if (!result)`) before it reads `value()` or `error()`; reading the one that is not there
// throws std::bad_variant_access rather than making something up.
//
//   Result<FourCharCode> code = FourCharCode::From(bytes);
//   if (!code)
//       return Failure{"the signature " + code.error()};
template <class T>
class [[nodiscard]] Result {
  public:
    Result(T value) : state_(std::move(value)) {}
    Result(Failure failure) : state_(std::move(failure)) {}

    bool ok() const { return state_.index() == 0; }
    explicit operator bool() const { return ok(); }

    const T& value() const { return std::get<T>(state_); }
    T& value() { return std::get<T>(state_); }
    const std::string& error() const { return std::get<Failure>(state_).why; }

  private:
    std::variant<T, Failure> state_;
};

// An operation that gives back nothing but whether it could be done: a default-made Result is a
// success.
template <>
class [[nodiscard]] Result<void> {
  public:
    Result() = default;
    Result(Failure failure) : state_(std::move(failure)) {}

    bool ok() const { return state_.index() == 0; }
    explicit operator bool() const { return ok(); }

    const std::string& error() const { return std::get<Failure>(state_).why; }

  private:
    std::variant<std::monostate, Failure> state_;
};

}  // namespace appleevents
