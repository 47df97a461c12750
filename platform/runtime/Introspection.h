#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/runtime/Calls.h"
#include "platform/runtime/ClassTable.h"
#include "platform/runtime/Exceptions.h"
#include "platform/runtime/Object.h"
#include "platform/runtime/String.h"
#include "platform/runtime/Variant.h"

// Introspection: what a class says of itself, minus what it marks "Hidden", and the invoke thunks
// that call a member with boxed arguments.
namespace Introspection {

bool IsHidden(const AttributeRecord* records, int32_t count);
// The class's member and property entries in table order, those marked "Hidden" left out.
std::vector<const MemberEntry*> Members(const ClassTable* cls);
std::vector<const PropertyEntry*> Properties(const ClassTable* cls);
// The property entry of that name (letter case ignored), or nullptr.
const PropertyEntry* FindProperty(const ClassTable* cls, std::string_view name);
// Reads or writes a property through its introspection accessors. An unknown name, a property
// without getter or setter, or a nil object raises.
Variant GetProperty(Object* obj, std::string_view name);
void SetProperty(Object* obj, std::string_view name, const Variant& value);

// A class name as a template argument, so that a member's signature text can be derived from
// its types at compile time.
template <size_t N>
struct ClassName {
    constexpr ClassName(const char (&text)[N]) {
        for (size_t i = 0; i < N; ++i)
            chars[i] = text[i];
    }
    char chars[N];
};

// Marks an "o<Name>" parameter or result: the argument is cast, with a type test, to the class
// that the lookup returns, and the function receives it as Object*. Name is the class's name as
// the signature text spells it.
template <ClassTable* (*Lookup)(), ClassName Name = "">
struct ObjectOf {};

namespace detail {

[[noreturn]] void RaiseArgumentCount(size_t wanted, size_t given);

template <class P>
struct Param {
    using Arg = P;
    static P From(const Variant& v) {
        if constexpr (std::is_same_v<P, bool>)
            return v.toBoolean();
        else if constexpr (std::is_same_v<P, int32_t>)
            return v.toInt32();
        else if constexpr (std::is_same_v<P, int64_t>)
            return v.toInt64();
        else if constexpr (std::is_same_v<P, float>)
            return v.toSingle();
        else if constexpr (std::is_same_v<P, double>)
            return v.toDouble();
        else if constexpr (std::is_same_v<P, ColorValue>)
            return ColorValue{v.toColor()};
        else if constexpr (std::is_same_v<P, uint32_t>)
            return static_cast<uint32_t>(v.toInt64());
        else if constexpr (std::is_same_v<P, void*>)
            return v.toPtr();
        else
            static_assert(sizeof(P) == 0, "no Variant conversion for this parameter type");
    }
    static P Pass(const P& held) { return held; }
};

template <>
struct Param<String*> {
    using Held = Ref<String>;
    static Held From(const Variant& v) { return v.toString(); }
    static String* Pass(const Held& held) { return held.get(); }
};

template <ClassTable* (*Lookup)(), ClassName Name>
struct Param<ObjectOf<Lookup, Name>> {
    using Held = Ref<Object>;
    static Held From(const Variant& v) {
        Ref<Object> obj = v.toObject();
        RuntimeCheckCast(obj.get(), Lookup());
        return obj;
    }
    static Object* Pass(const Held& held) { return held.get(); }
};

template <class P>
struct HeldType {
    using Type = P;
};
template <>
struct HeldType<String*> {
    using Type = Ref<String>;
};
template <ClassTable* (*Lookup)(), ClassName Name>
struct HeldType<ObjectOf<Lookup, Name>> {
    using Type = Ref<Object>;
};

template <class P>
struct ArgType {
    using Type = P;
};
template <ClassTable* (*Lookup)(), ClassName Name>
struct ArgType<ObjectOf<Lookup, Name>> {
    using Type = Object*;
};

template <class R>
struct ResultType {
    using Type = R;
};
template <ClassTable* (*Lookup)(), ClassName Name>
struct ResultType<ObjectOf<Lookup, Name>> {
    using Type = Ref<Object>;
};

template <class R, class... P, size_t... I>
Variant InvokeWith(Function function, Object* obj, const VariantArray& args,
                   std::index_sequence<I...>) {
    using Result = typename ResultType<R>::Type;
    using Signature = Result(Object*, typename ArgType<P>::Type...);
    std::tuple<typename HeldType<P>::Type...> held{Param<P>::From(args[I])...};
    auto call = [&] {
        return CallWord<Signature>(function, obj, Param<P>::Pass(std::get<I>(held))...);
    };
    if constexpr (std::is_void_v<Result>) {
        call();
        return Variant();
    } else {
        return Variant(call());
    }
}

}  // namespace detail

// The invoke thunk of a signature whose result is R (void for none; ObjectOf<...> or Ref<String>
// for objects and strings) and whose parameters are P: raises NilObjectException for a nil object
// and for a nil argument array when there are parameters; converts each argument to its
// parameter's type; calls; returns the result boxed.
template <class R, class... P>
Variant Invoke(Function function, Object* obj, const VariantArray* args) {
    if (!obj)
        RaiseNilObjectException();
    static const VariantArray kNoArguments;
    if (sizeof...(P) > 0 && !args)
        RaiseNilObjectException();
    const VariantArray& given = args ? *args : kNoArguments;
    if (given.size() != sizeof...(P))
        detail::RaiseArgumentCount(sizeof...(P), given.size());
    return detail::InvokeWith<R, P...>(function, obj, given, std::index_sequence_for<P...>{});
}

}  // namespace Introspection
