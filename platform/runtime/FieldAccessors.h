#pragma once

#include <cstdint>

#include "platform/runtime/ClassTable.h"
#include "platform/runtime/Object.h"
#include "platform/runtime/String.h"
#include "platform/runtime/Variant.h"

// The generic accessors of stored fields: each reads or writes its type at the byte offset that it
// receives (a property entry's word at offset 20), and the introspection accessors call a
// property's getter or setter and box or unbox the value. String and Object have theirs as
// static members of their classes. A nil object raises NilObjectException; an offset outside the
// instance raises a RuntimeException.
// Value is the C++ type of the field; Boxed the type a Variant holds for it (ColorValue for a
// Color, which getters and setters pass as a plain 32-bit 0x00RRGGBB).
template <class Value, class Boxed = Value>
struct StoredField {
    using T = Value;
    static T Get(Object* obj, int32_t offset);
    static void Set(Object* obj, int32_t offset, T value);
    struct Introspection {
        static Variant GetValue(Function getter, Object* obj, int32_t word);
        static void SetValue(Function setter, Object* obj, int32_t word, const Variant& value);
    };
};

struct Int32 : StoredField<int32_t> {};
struct Boolean : StoredField<bool> {};
struct Single : StoredField<float> {};
struct Double : StoredField<double> {};
// Colors are stored as 0x00RRGGBB in one word.
struct Color : StoredField<uint32_t, ColorValue> {};

extern template struct StoredField<int32_t>;
extern template struct StoredField<bool>;
extern template struct StoredField<float>;
extern template struct StoredField<double>;
extern template struct StoredField<uint32_t, ColorValue>;
