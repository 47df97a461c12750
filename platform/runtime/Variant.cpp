/*
 * Implements Variant's conversions. Each accessor returns the held value when its type can become
 * the wanted one; otherwise it calls mismatch, which raises and never returns, so no accessor
 * falls off its end.
 */
#include "platform/runtime/Variant.h"

#include <cmath>
#include <string>

#include "platform/runtime/Exceptions.h"

const char* Variant::typeName() const {
    // Ordered like Type and like the variant's alternatives, so the held index picks the matching
    // name.
    static const char* const names[] = {"Nil",    "Boolean", "Int32",  "Int64",  "Single",
                                        "Double", "Color",   "String", "Object", "Ptr"};
    return names[value_.index()];
}

void Variant::mismatch(const char* wanted) const {
    RaiseRuntimeException(std::string("type mismatch: a ") + typeName() +
                          " Variant cannot become " + wanted);
}

bool Variant::toBoolean() const {
    if (auto* v = std::get_if<bool>(&value_))
        return *v;
    mismatch("Boolean");
}

int64_t Variant::toInt64() const {
    switch (type()) {
        case Type::Int32:
            return std::get<int32_t>(value_);
        case Type::Int64:
            return std::get<int64_t>(value_);
        case Type::Boolean:
            // A Boolean widens to 1 or 0, and a Color to its 0x00RRGGBB word.
            return std::get<bool>(value_) ? 1 : 0;
        case Type::Color:
            return std::get<ColorValue>(value_).rgb;
        default:
            mismatch("an integer");
    }
}

int32_t Variant::toInt32() const {
    int64_t wide = toInt64();
    // Any value toInt64 accepts raises here when it does not fit 32 bits, such as an Int64 of
    // 3000000000.
    if (wide < INT32_MIN || wide > INT32_MAX)
        mismatch("Int32 (out of range)");
    return static_cast<int32_t>(wide);
}

double Variant::toDouble() const {
    switch (type()) {
        case Type::Single:
            return std::get<float>(value_);
        case Type::Double:
            return std::get<double>(value_);
        case Type::Int32:
        // Integers convert, but a Boolean or a Color raises.
        case Type::Int64:
            return static_cast<double>(toInt64());
        default:
            mismatch("Double");
    }
}

float Variant::toSingle() const {
    return static_cast<float>(toDouble());
}

uint32_t Variant::toColor() const {
    if (auto* v = std::get_if<ColorValue>(&value_))
        return v->rgb;
    if (type() == Type::Int32 || type() == Type::Int64) {
        // Integers keep only their low 24 bits: 0x12345678 gives 0x345678 and -1 gives 0xFFFFFF.
        return static_cast<uint32_t>(toInt64()) & 0xFFFFFFu;
    }
    mismatch("Color");
}

Ref<String> Variant::toString() const {
    // A nil Variant becomes a nil reference instead of raising, as it does in toObject and toPtr.
    if (isNil())
        return nullptr;
    if (auto* v = std::get_if<Ref<String>>(&value_))
        return *v;
    mismatch("String");
}

Ref<Object> Variant::toObject() const {
    if (isNil())
        return nullptr;
    if (auto* v = std::get_if<Ref<Object>>(&value_))
        return *v;
    mismatch("Object");
}

void* Variant::toPtr() const {
    if (isNil())
        return nullptr;
    if (auto* v = std::get_if<void*>(&value_))
        return *v;
    mismatch("Ptr");
}
