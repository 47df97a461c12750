/*
 * Creates delegates and binds them to an object's events. A new delegate's reference goes to the
 * caller, and binding stores the delegate, counted, in the object's own event entry in place of
 * any earlier one.
 */
#include "platform/runtime/Delegate.h"

#include <string>
#include <utility>

#include "platform/runtime/Exceptions.h"
#include "platform/runtime/Object.h"

Delegate::Delegate(Function invoker, Function function, Object* target, String* signature,
                   bool method)
    : Counted(Kind::Delegate),
      invoker_(invoker),
      function_(function),
      target_(target),
      signature_(signature),
      isMethod_(method) {}

Ref<Delegate> RuntimeCreateDelegate(Function invoker, Function function, Object* target,
                                    String* signature, int32_t methodFlag) {
    return Ref<Delegate>::adopt(
        new Delegate(invoker, function, target, signature, methodFlag != 0));
}

Function RuntimeDelegateToPtr(Delegate* delegate) {
    return delegate ? delegate->function() : nullptr;
}

void RuntimeAddEventHandler(Object* obj, int32_t eventNumber, Function forwarder,
                            Delegate* delegate) {
    if (!obj)
        RaiseNilObjectException();
    // The object's own event count bounds the index, so eventNumber always lands inside its own
    // table.
    if (eventNumber < 0 || eventNumber >= obj->eventCount()) {
        RaiseRuntimeException("event " + std::to_string(eventNumber) + " is not an event of " +
                              std::string(obj->classTable()->nameView()));
    }
    EventEntry& entry = obj->ownEvents()[eventNumber];
    // Retaining before the old delegate is released means rebinding the same delegate never lets
    // its count reach zero in between.
    if (delegate)
        delegate->retain();
    Delegate* old = std::exchange(entry.delegate, delegate);
    entry.handler = forwarder;
    if (old)
        old->release();
}
