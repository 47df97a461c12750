/*
 * Builds, raises, describes and reports runtime exception objects. Raising wraps the object in a
 * RaisedException, which holds a counted reference and fixes its what() text, the class name plus
 * any message, when it is built. Reports go to the installed reporter, or else as one line on
 * standard error.
 */
#include "platform/runtime/Exceptions.h"

#include <cstdio>
#include <string>

#include "platform/runtime/FieldAccessors.h"
#include "platform/runtime/Object.h"
#include "platform/runtime/String.h"

namespace {
ExceptionReporter gReporter = nullptr;
}  // namespace

// object_ is declared before what_, so it is initialised first and what_ reads the moved-in
// object.
RaisedException::RaisedException(Ref<Object> object)
    : object_(std::move(object)), what_(RuntimeDescribeException(object_.get())) {}

Ref<Object> RuntimeNewException(ClassTable* cls, std::string_view message) {
    Ref<Object> exception = RuntimeNewObject(cls);
    // An empty message leaves the field unset, so the exception reads back as having no message.
    if (!message.empty()) {
        Ref<String> text = String::Make(message);
        String::Set(exception.get(), RuntimeException::kMessageOffset, text.get());
    }
    return exception;
}

std::string RuntimeExceptionMessage(Object* exception) {
    // An object outside the RuntimeException family yields "", so no field is read at an offset
    // its class may not have.
    if (!RuntimeObjectIsa(exception, RuntimeException::Lookup_()))
        return {};
    Ref<String> text = String::Get(exception, RuntimeException::kMessageOffset);
    return std::string(String::ViewOf(text.get()));
}

std::string RuntimeDescribeException(Object* exception) {
    if (!exception)
        return "nil exception";
    std::string line(exception->classTable()->nameView());
    std::string message = RuntimeExceptionMessage(exception);
    if (!message.empty())
        line += ": " + message;
    return line;
}

void RuntimeRaiseException(Object* exception) {
    // RaiseNilObjectException never returns, so the throw is reached only with an object.
    if (!exception)
        RaiseNilObjectException();
    throw RaisedException(Ref<Object>(exception));
}

void RaiseException(ClassTable* cls, std::string_view message) {
    throw RaisedException(RuntimeNewException(cls, message));
}

void RaiseNilObjectException() {
    RaiseException(NilObjectException::Lookup_(), {});
}

void RaiseRuntimeException(std::string_view message) {
    RaiseException(RuntimeException::Lookup_(), message);
}

void RuntimeSetExceptionReporter(ExceptionReporter reporter) {
    gReporter = reporter;
}

void RuntimeReportException(Object* exception) {
    if (gReporter) {
        // An installed reporter replaces the standard-error line entirely.
        gReporter(exception);
        return;
    }
    std::fprintf(stderr, "Unhandled exception: %s\n", RuntimeDescribeException(exception).c_str());
}

void RuntimeReportForeignException(std::exception_ptr escaped) {
    if (!escaped)
        return;
    // Written from inside the catch, with nothing allocated: the exception may be std::bad_alloc.
    try {
        std::rethrow_exception(escaped);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "Unhandled exception: %s\n", e.what());
    } catch (...) {
        std::fprintf(stderr, "Unhandled exception: an exception of unknown type\n");
    }
}
