#pragma once

#include <cstdint>

#include "platform/runtime/ClassTable.h"
#include "platform/runtime/Counted.h"
#include "platform/runtime/Object.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/String.h"

// The runtime's callable object: a function, the invoker that knows how to call it, an optional
// target and the signature text. A delegate over a method (method flag 1) reaches its target
// through a weak reference: it does not keep the target alive, and calling it once the target is
// gone raises NilObjectException instead of calling anything.
class Delegate final : public Counted {
  public:
    Function invoker() const { return invoker_; }
    Function function() const { return function_; }
    bool isMethod() const { return isMethod_; }
    String* signature() const { return signature_.get(); }
    // The target if it still lives, without adding a reference; nil for a plain function.
    Object* target() const { return target_.get(); }

  private:
    friend Ref<Delegate> RuntimeCreateDelegate(Function, Function, Object*, String*, int32_t);
    Delegate(Function invoker, Function function, Object* target, String* signature, bool method);

    Function invoker_;
    Function function_;
    WeakRef<Object> target_;
    Ref<String> signature_;
    bool isMethod_;
};

// A new delegate with one reference for the caller.
Ref<Delegate> RuntimeCreateDelegate(Function invoker, Function function, Object* target,
                                    String* signature, int32_t methodFlag);

// The address of the delegate's function; nil for a nil delegate.
Function RuntimeDelegateToPtr(Delegate* delegate);

// Binds the delegate to event `eventNumber` of this one object: entry N of the object's own event
// table gets the forwarding routine as its handler and the delegate (counted) as its delegate
// word. A previous binding of that event is dropped. A nil object raises NilObjectException; an
// event number outside the table raises a RuntimeException.
void RuntimeAddEventHandler(Object* obj, int32_t eventNumber, Function forwarder,
                            Delegate* delegate);
