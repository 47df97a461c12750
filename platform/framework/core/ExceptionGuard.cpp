/*
 * Decides what happens to an exception caught by the guard and runs guarded functions.
 * HandleGuardedException drops End and ThreadEnd exceptions silently, then offers anything else to
 * the application's UnhandledException handler, and passes it on to RuntimeUnhandledException when
 * no handler takes it. CallGuardedFunction runs a function, sends runtime exceptions down that
 * path, and reports any other C++ exception through RuntimeReportForeignException, so nothing
 * escapes it.
 */
#include "platform/framework/core/ExceptionGuard.h"

#include <exception>

#include "platform/framework/core/Application.h"
#include "platform/framework/core/RunLoop.h"
#include "platform/runtime/Runtime.h"

namespace {

bool IsSilentEnd(Object* exception) {
    return RuntimeObjectIsa(exception, EndException::Lookup_()) ||
           RuntimeObjectIsa(exception, ThreadEndException::Lookup_());
}

// Offers the exception to the application's "UnhandledException" handler; true when the handler
// took it. An exception raised by the handler itself is reported and counts as not taken.
bool OfferToApplication(Object* exception) {
    Object* app = FrameworkApplicationObject();
    if (!HasEventHandler(app, Application::kUnhandledExceptionEvent))
        return false;
    // Keeps the application object alive while its handler runs, even if the handler releases the
    // application.
    Ref<Object> protector(app);
    try {
        // The event's result is the handler's answer to whether it took the exception.
        return RaiseEvent(app, Application::kUnhandledExceptionEvent, exception);
    } catch (const RaisedException& inner) {
        RuntimeUnhandledException(inner.object());
    } catch (...) {
        RuntimeReportForeignException(std::current_exception());
    }
    return false;
}

}  // namespace

void HandleGuardedException(Object* exception) {
    if (IsSilentEnd(exception))
        return;
    if (OfferToApplication(exception))
        return;
    RuntimeUnhandledException(exception);
}

void CallGuardedFunction(const std::function<void()>& fn) {
    try {
        // An empty std::function is raised as a NilObjectException, so it reaches the same
        // handling as any runtime exception.
        if (!fn)
            RaiseNilObjectException();
        fn();
    } catch (const RaisedException& e) {
        // Holds its own reference to the exception object while handling, independent of the
        // caught C++ exception.
        Ref<Object> exception(e.object());
        HandleGuardedException(exception.get());
    } catch (...) {
        RuntimeReportForeignException(std::current_exception());
    }
}
