#pragma once

#include <functional>
#include <utility>

class Object;

// The guard through which the framework calls every handler that it raises from the event loop
// (clicks, text changes, ticks, mouse, window events, the application's Open). It behaves as the
// application's member "_CallFunctionWithExceptionHandling" does:
// - an EndException or ThreadEndException that comes out is dropped silently;
// - any other RuntimeException goes to the handler of event 8 "UnhandledException" of the
//   registered application object when it has one; when it has none, or the handler answers
//   False, to RuntimeUnhandledException (one line on standard error naming the class and message);
// - a C++ exception of another kind is reported on standard error the same way.
// Nothing leaves the guard, so the event loop goes on and the window stays usable.
void CallGuardedFunction(const std::function<void()>& fn);

template <class F>
void CallGuarded(F&& fn) {
    CallGuardedFunction(std::function<void()>(std::forward<F>(fn)));
}

// What the guard does with a runtime exception object that it caught (see above). Never raises.
void HandleGuardedException(Object* exception);
