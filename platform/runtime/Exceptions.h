#pragma once

#include <exception>
#include <string>
#include <string_view>

#include "platform/runtime/Ref.h"

class Object;
class String;
struct ClassTable;

// The one C++ exception type that carries a runtime exception object (of the RuntimeException
// family) while it travels up the stack.
class RaisedException : public std::exception {
  public:
    explicit RaisedException(Ref<Object> object);
    Object* object() const { return object_.get(); }
    const char* what() const noexcept override { return what_.c_str(); }

  private:
    Ref<Object> object_;
    std::string what_;
};

// The exception classes of the runtime. RuntimeException has the public properties Message ("s",
// offset 24) and ErrorNumber ("i4", offset 28); its subclasses add nothing.
namespace RuntimeException {
extern ClassTable* ctbl_;  // built by ctblinit_, once
ClassTable* Lookup_();
void ctblinit_();
constexpr int32_t kMessageOffset = 24;
constexpr int32_t kErrorNumberOffset = 28;
constexpr int32_t kInstanceSize = 32;
}  // namespace RuntimeException
namespace NilObjectException {
extern ClassTable* ctbl_;  // built by ctblinit_, once
ClassTable* Lookup_();
void ctblinit_();
}  // namespace NilObjectException
namespace IllegalCastException {
extern ClassTable* ctbl_;  // built by ctblinit_, once
ClassTable* Lookup_();
void ctblinit_();
}  // namespace IllegalCastException
namespace EndException {
extern ClassTable* ctbl_;  // built by ctblinit_, once
ClassTable* Lookup_();
void ctblinit_();
}  // namespace EndException
namespace ThreadEndException {
extern ClassTable* ctbl_;  // built by ctblinit_, once
ClassTable* Lookup_();
void ctblinit_();
}  // namespace ThreadEndException
// A property blob that cannot be applied: an unknown name, an unsupported type code, a value that
// runs past the blob's end.
namespace UnsupportedFormatException {
extern ClassTable* ctbl_;  // built by ctblinit_, once
ClassTable* Lookup_();
void ctblinit_();
}  // namespace UnsupportedFormatException

// A new exception object of the class (a RuntimeException or a descendant) with its message.
Ref<Object> RuntimeNewException(ClassTable* cls, std::string_view message);
// The message of an exception object ("" for none).
std::string RuntimeExceptionMessage(Object* exception);

// Raises the exception object: throws the carrier. A nil object raises NilObjectException.
[[noreturn]] void RuntimeRaiseException(Object* exception);
[[noreturn]] void RaiseNilObjectException();
[[noreturn]] void RaiseRuntimeException(std::string_view message);
[[noreturn]] void RaiseException(ClassTable* cls, std::string_view message);

// Where the runtime reports an exception that nobody can take any more (one raised while an
// object is being destroyed, say). The framework installs its unhandled-exception routine here;
// until it does, the report is one line on standard error.
using ExceptionReporter = void (*)(Object* exception);
void RuntimeSetExceptionReporter(ExceptionReporter reporter);
void RuntimeReportException(Object* exception);
// One line on standard error naming a caught exception that is no runtime object: a standard
// exception by its what(), anything else as "an exception of unknown type". A nil pointer reports
// nothing.
void RuntimeReportForeignException(std::exception_ptr escaped);
// One line naming the exception's class and, if it has one, its message.
std::string RuntimeDescribeException(Object* exception);
