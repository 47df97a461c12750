#pragma once

#include <cstdint>
#include <string>
#include <type_traits>

#include "platform/runtime/ClassTable.h"
#include "platform/runtime/Delegate.h"
#include "platform/runtime/Exceptions.h"
#include "platform/runtime/Object.h"
#include "platform/runtime/Slot.h"

// Typed calls through type-erased tables. Each helper casts a table word back to the one
// signature that the caller names, so the casts live here and nowhere else.
//
//   CallSlot(window, Window::kConstructorSlot);               // a slot constant knows its type
//   RaiseEvent(label, Label::kMouseDownEvent, x, y);
//   CallInterface(label, record, MouseEvents_::kMouseDownSlot, x, y);
//   CallWord<void(Object*, int32_t, bool)>(entry.setter, obj, entry.offset, value);
//   CallAddress<void(void*)>(function, argument);  // a function that came as a "p" word

namespace runtime_detail {
[[noreturn]] void RaiseBadSlot(const Object* obj, int32_t slot);
[[noreturn]] void RaiseBadEvent(const Object* obj, int32_t event);
}  // namespace runtime_detail

template <class Sig>
struct SlotCall;

template <class R, class... P>
struct SlotCall<R(Object*, P...)> {
    using Pointer = R (*)(Object*, P...);
};

// Calls the virtual slot of the object. A nil object raises NilObjectException; a slot outside
// the table or one that holds nil raises a RuntimeException.
template <class Sig, class... A>
auto CallSlot(Object* obj, Slot<Sig> slot, A&&... args) {
    if (!obj)
        RaiseNilObjectException();
    ClassTable* cls = obj->classTable();
    int32_t n = slot.number;
    if (n < 0 || n >= cls->slotCount || !obj->vtable()[n])
        runtime_detail::RaiseBadSlot(obj, n);
    using Pointer = typename SlotCall<Sig>::Pointer;
    return reinterpret_cast<Pointer>(obj->vtable()[n])(obj, std::forward<A>(args)...);
}

// The function word in the object's slot, for a delegate over the object's own method: the word
// keeps the slot's type, and only a delegate invoker of that type calls it. A nil object raises
// NilObjectException, a slot outside the table a RuntimeException.
template <class Sig>
Function SlotFunction(Object* obj, Slot<Sig> slot) {
    if (!obj)
        RaiseNilObjectException();
    int32_t n = slot.number;
    if (n < 0 || n >= obj->classTable()->slotCount)
        runtime_detail::RaiseBadSlot(obj, n);
    return obj->vtable()[n];
}

// Raises the event of the object: the handler word of that entry of the object's own event table
// is called with the object and the arguments. A nil handler makes the raise a no-op that answers
// the result type's zero (False for a Boolean event).
template <class Sig, class... A>
auto RaiseEvent(Object* obj, EventSlot<Sig> event, A&&... args) {
    using Pointer = typename SlotCall<Sig>::Pointer;
    using Result = std::invoke_result_t<Pointer, Object*, A...>;
    if (!obj)
        RaiseNilObjectException();
    int32_t n = event.number;
    if (n < 0 || n >= obj->eventCount())
        runtime_detail::RaiseBadEvent(obj, n);
    Function handler = obj->events()[n].handler;
    if (!handler)
        return Result();
    return reinterpret_cast<Pointer>(handler)(obj, std::forward<A>(args)...);
}

// Calls a function word taken from a table (a property's getter or setter, a routine) as the
// signature that the caller knows the word has.
template <class Sig, class... A>
auto CallWord(Function word, A&&... args) {
    return reinterpret_cast<Sig*>(word)(std::forward<A>(args)...);
}

// Calls a function whose address reached the framework as a pointer word ("p"), such as a
// handler or a routine handed to a member, as the signature the member documents.
template <class Sig, class... A>
auto CallAddress(void* address, A&&... args) {
    return reinterpret_cast<Sig*>(address)(std::forward<A>(args)...);
}

// True when the object's event has a handler (of its class or bound to it).
template <class Sig>
bool HasEventHandler(const Object* obj, EventSlot<Sig> event) {
    int32_t n = event.number;
    return obj && n >= 0 && n < obj->eventCount() && obj->events()[n].handler;
}

// Calls a slot of an interface record with the object.
template <class Sig, class... A>
auto CallInterface(Object* obj, const InterfaceRecord* record, Slot<Sig> slot, A&&... args) {
    if (!obj)
        RaiseNilObjectException();
    int32_t n = slot.number;
    if (!record || n < 0 || n >= record->slotCount || !record->functions[n])
        runtime_detail::RaiseBadSlot(obj, n);
    using Pointer = typename SlotCall<Sig>::Pointer;
    return reinterpret_cast<Pointer>(record->functions[n])(obj, std::forward<A>(args)...);
}

// The invoker of a delegate whose function has the signature R(P...) when it is a plain function,
// and R(Object* target, P...) when it is a method: it takes the target through the delegate's
// reference (nil: NilObjectException, nothing called), holds a reference on it for the call, and
// calls the function with the call's own arguments.
template <class Sig>
struct DelegateInvoker;

template <class R, class... P>
struct DelegateInvoker<R(P...)> {
    static R Invoke(Delegate* delegate, P... args) {
        if (!delegate)
            RaiseNilObjectException();
        if (delegate->isMethod()) {
            Ref<Object> target(delegate->target());
            if (!target)
                RaiseNilObjectException();
            return reinterpret_cast<R (*)(Object*, P...)>(delegate->function())(target.get(),
                                                                                args...);
        }
        return reinterpret_cast<R (*)(P...)>(delegate->function())(args...);
    }
    static Function Address() { return Fn(&Invoke); }
};

// The forwarding routine of event number N for handlers of the signature R(Object* sender,
// P...): it takes the delegate bound at entry N of the sender's own event table and calls the
// delegate's invoker with the delegate, the sender and the arguments. The sender is held for the
// duration of the call.
template <int32_t N, class Sig>
struct EventForwarder;

template <int32_t N, class R, class... P>
struct EventForwarder<N, R(Object*, P...)> {
    static R Forward(Object* sender, P... args) {
        if (!sender)
            RaiseNilObjectException();
        if (N >= sender->eventCount())
            runtime_detail::RaiseBadEvent(sender, N);
        Ref<Object> protector(sender);
        Ref<Delegate> delegate(sender->events()[N].delegate);
        if (!delegate)
            RaiseNilObjectException();
        using InvokerPointer = R (*)(Delegate*, Object*, P...);
        return reinterpret_cast<InvokerPointer>(delegate->invoker())(delegate.get(), sender,
                                                                     args...);
    }
    static Function Address() { return Fn(&Forward); }
};
