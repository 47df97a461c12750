#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "platform/runtime/ClassTable.h"
#include "platform/runtime/Introspection.h"

// What a member entry says of its types: the signature text stored in the table ("%R%P...") and
// the invoke thunk through which introspection calls it with boxed arguments. Both come from one
// list of types, so the text and the thunk cannot disagree:
//
//   Typed<void, int32_t, int32_t>        "%%i4i4" with Invoke<void, int32_t, int32_t>
//   Typed<ObjectOf<&Window::Lookup_, "Window">>   "%o<Window>%"
//   Untyped("%%o<Graphics>i4i4")         a member that introspection cannot call
struct MemberType {
    const char* signature;
    InvokeThunk invoke;
};

namespace member_type_detail {

template <size_t N>
struct Text {
    std::array<char, N + 1> chars{};
    constexpr Text() = default;
    constexpr Text(const char (&text)[N + 1]) {
        for (size_t i = 0; i < N; ++i)
            chars[i] = text[i];
    }
};

template <size_t A, size_t B>
constexpr Text<A + B> operator+(const Text<A>& a, const Text<B>& b) {
    Text<A + B> joined;
    for (size_t i = 0; i < A; ++i)
        joined.chars[i] = a.chars[i];
    for (size_t i = 0; i < B; ++i)
        joined.chars[A + i] = b.chars[i];
    return joined;
}

template <size_t N>
constexpr Text<N - 1> Literal(const char (&text)[N]) {
    return Text<N - 1>(text);
}

// The type code of one parameter or result type.
template <class T>
struct Code {
    static constexpr auto text() {
        if constexpr (std::is_void_v<T>)
            return Text<0>();
        else if constexpr (std::is_same_v<T, bool>)
            return Literal("b");
        else if constexpr (std::is_same_v<T, int32_t>)
            return Literal("i4");
        else if constexpr (std::is_same_v<T, int64_t>)
            return Literal("i8");
        else if constexpr (std::is_same_v<T, uint32_t>)
            return Literal("u4");
        else if constexpr (std::is_same_v<T, float>)
            return Literal("f4");
        else if constexpr (std::is_same_v<T, double>)
            return Literal("f8");
        else if constexpr (std::is_same_v<T, ColorValue>)
            return Literal("c");
        else if constexpr (std::is_same_v<T, String*>)
            return Literal("s");
        else if constexpr (std::is_same_v<T, void*>)
            return Literal("p");
        else
            static_assert(sizeof(T) == 0, "no type code for this parameter or result type");
    }
};

template <ClassTable* (*Lookup)(), Introspection::ClassName Name>
struct Code<Introspection::ObjectOf<Lookup, Name>> {
    static constexpr auto text() {
        constexpr size_t length = sizeof(Name.chars) - 1;
        static_assert(length > 0, "an object type in a signature needs its class name");
        Text<length> name;
        for (size_t i = 0; i < length; ++i)
            name.chars[i] = Name.chars[i];
        return Literal("o<") + name + Literal(">");
    }
};

template <class R, class... P>
constexpr auto SignatureText() {
    return ((Literal("%") + Code<R>::text() + Literal("%")) + ... + Code<P>::text());
}

template <class R, class... P>
struct Stored {
    static constexpr auto text = SignatureText<R, P...>();
};

}  // namespace member_type_detail

// The member type of a function whose result is R (void for none) and whose parameters after
// the object are P.
template <class R, class... P>
constexpr MemberType Typed{member_type_detail::Stored<R, P...>::text.chars.data(),
                           &Introspection::Invoke<R, P...>};

// A member whose types have no boxed form (a Graphics parameter, an Object result): it keeps its
// signature text, and introspection cannot call it.
constexpr MemberType Untyped(const char* signature) {
    return {signature, nullptr};
}
