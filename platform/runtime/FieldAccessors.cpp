/*
 * Implements the typed field accessors and the introspection accessors that read or write a
 * property through its getter or setter. StoredField's Get and Set copy raw bytes at an offset
 * through Object::field and setField, which check the offset against the instance size. Each
 * Introspection::GetValue calls the getter with the property's word and boxes the result into a
 * Variant. Each SetValue unboxes a Variant and calls the setter. String and Object follow the same
 * pattern but store a 32-bit handle and adjust reference counts on each store.
 */
#include "platform/runtime/FieldAccessors.h"

#include "platform/runtime/Calls.h"
#include "platform/runtime/Exceptions.h"

namespace {

template <class Boxed, class T>
Variant Box(T value) {
    return Variant(Boxed(value));
}
template <>
Variant Box<ColorValue, uint32_t>(uint32_t value) {
    // A Color keeps only its low 24 bits when boxed: a getter result of 0xFF123456 becomes
    // ColorValue 0x123456.
    return Variant(ColorValue{value & 0xFFFFFFu});
}

// Only the specialized types below can be unboxed, because the primary template has no body.
template <class Boxed>
auto Unbox(const Variant& value);
template <>
auto Unbox<int32_t>(const Variant& v) {
    return v.toInt32();
}
template <>
auto Unbox<bool>(const Variant& v) {
    return v.toBoolean();
}
template <>
auto Unbox<float>(const Variant& v) {
    return v.toSingle();
}
template <>
auto Unbox<double>(const Variant& v) {
    return v.toDouble();
}
template <>
auto Unbox<ColorValue>(const Variant& v) {
    return v.toColor();
}

// Returns its argument unchanged, so a call can wrap an object pointer inline and raise
// NilObjectException before the pointer is used.
Object* Checked(Object* obj) {
    if (!obj)
        RaiseNilObjectException();
    return obj;
}

}  // namespace

template <class T, class B>
T StoredField<T, B>::Get(Object* obj, int32_t offset) {
    if constexpr (std::is_same_v<T, bool>) {
        // A bool occupies one byte, and any nonzero byte reads as true.
        return Checked(obj)->field<uint8_t>(offset) != 0;
    } else {
        return Checked(obj)->field<T>(offset);
    }
}

template <class T, class B>
void StoredField<T, B>::Set(Object* obj, int32_t offset, T value) {
    if constexpr (std::is_same_v<T, bool>) {
        Checked(obj)->setField<uint8_t>(offset, value ? 1 : 0);
    } else if constexpr (std::is_same_v<B, ColorValue>) {
        // Only the low 24 bits are stored: 0xAA00FF00 is written as 0x0000FF00.
        Checked(obj)->setField<uint32_t>(offset, value & 0xFFFFFFu);
    } else {
        Checked(obj)->setField<T>(offset, value);
    }
}

template <class T, class B>
Variant StoredField<T, B>::Introspection::GetValue(Function getter, Object* obj, int32_t word) {
    if (!getter)
        RaiseRuntimeException("the property has no getter");
    // The getter check comes first, so a property without a getter raises that error even when obj
    // is nil.
    return Box<B, T>(CallWord<T(Object*, int32_t)>(getter, Checked(obj), word));
}

template <class T, class B>
void StoredField<T, B>::Introspection::SetValue(Function setter, Object* obj, int32_t word,
                                                const Variant& value) {
    if (!setter)
        RaiseRuntimeException("the property is read-only");
    // The cast turns the unboxed value into the field's C++ type; for a Color, that is the 32-bit
    // word the setter takes.
    CallWord<void(Object*, int32_t, T)>(setter, Checked(obj), word,
                                        static_cast<T>(Unbox<B>(value)));
}

// The header declares these instantiations extern, so these five are the only ones other files
// link against.
template struct StoredField<int32_t>;
template struct StoredField<bool>;
template struct StoredField<float>;
template struct StoredField<double>;
template struct StoredField<uint32_t, ColorValue>;

Ref<String> String::Get(Object* obj, int32_t offset) {
    // The field holds a handle. A handle that resolves to nothing, or to an item that is not a
    // string, reads as nil rather than being cast.
    Counted* item = RuntimeResolveHandle(Checked(obj)->field<uint32_t>(offset));
    if (!item || item->kind() != Counted::Kind::String)
        return nullptr;
    return Ref<String>(static_cast<String*>(item));
}

void String::Set(Object* obj, int32_t offset, String* value) {
    // Get raises for a nil obj before anything changes. The new value is locked before the old one
    // is unlocked, so storing the string already in the field never drops its count to zero in
    // between.
    Ref<String> old = String::Get(obj, offset);
    RuntimeLockString(value);
    obj->setField<uint32_t>(offset, value ? value->handle() : 0);
    RuntimeUnlockString(old.get());  // the field's reference; `old` drops its own at scope end
}

Variant String::Introspection::GetValue(Function getter, Object* obj, int32_t word) {
    if (!getter)
        RaiseRuntimeException("the property has no getter");
    Ref<String> value = CallWord<Ref<String>(Object*, int32_t)>(getter, Checked(obj), word);
    // A nil result from the getter is boxed as an empty string, not as a nil Variant.
    return Variant(value ? std::move(value) : String::Make(""));
}

void String::Introspection::SetValue(Function setter, Object* obj, int32_t word,
                                     const Variant& value) {
    if (!setter)
        RaiseRuntimeException("the property is read-only");
    // Holding the converted text in a Ref keeps it alive for the whole setter call.
    Ref<String> text = value.toString();
    CallWord<void(Object*, int32_t, String*)>(setter, Checked(obj), word, text.get());
}

Variant Object::Introspection::GetValue(Function getter, Object* obj, int32_t word) {
    if (!getter)
        RaiseRuntimeException("the property has no getter");
    return Variant(CallWord<Ref<Object>(Object*, int32_t)>(getter, Checked(obj), word));
}

void Object::Introspection::SetValue(Function setter, Object* obj, int32_t word,
                                     const Variant& value) {
    if (!setter)
        RaiseRuntimeException("the property is read-only");
    Ref<Object> target = value.toObject();
    CallWord<void(Object*, int32_t, Object*)>(setter, Checked(obj), word, target.get());
}
