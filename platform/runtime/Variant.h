#pragma once

#include <cstdint>
#include <string>
#include <variant>

#include "platform/runtime/Object.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/String.h"

// A Color value, 0x00RRGGBB.
struct ColorValue {
    uint32_t rgb = 0;
    bool operator==(const ColorValue&) const = default;
};

// The boxed value that introspection hands around. Converting to a type that the held value
// cannot become raises a RuntimeException that names both types.
class Variant {
  public:
    enum class Type { Nil, Boolean, Int32, Int64, Single, Double, Color, String, Object, Ptr };

    Variant() = default;
    Variant(bool v) : value_(v) {}
    Variant(int32_t v) : value_(v) {}
    Variant(int64_t v) : value_(v) {}
    Variant(float v) : value_(v) {}
    Variant(double v) : value_(v) {}
    Variant(ColorValue v) : value_(v) {}
    Variant(Ref<String> v) : value_(std::move(v)) {}
    Variant(Ref<Object> v) : value_(std::move(v)) {}
    Variant(void* v) : value_(v) {}

    Type type() const { return static_cast<Type>(value_.index()); }
    bool isNil() const { return type() == Type::Nil; }
    const char* typeName() const;

    bool toBoolean() const;
    int32_t toInt32() const;
    int64_t toInt64() const;
    float toSingle() const;
    double toDouble() const;
    uint32_t toColor() const;
    // A new reference; nil for a nil Variant.
    Ref<String> toString() const;
    // A new reference; nil for a nil Variant. Any other non-object raises.
    Ref<Object> toObject() const;
    void* toPtr() const;

  private:
    [[noreturn]] void mismatch(const char* wanted) const;
    std::variant<std::monostate, bool, int32_t, int64_t, float, double, ColorValue, Ref<String>,
                 Ref<Object>, void*>
        value_;
};
