#include "platform/runtime/Exceptions.h"

#include <cstdio>
#include <string>

#include "platform/runtime/ClassBuilder.h"
#include "platform/runtime/FieldAccessors.h"
#include "platform/runtime/Object.h"
#include "platform/runtime/String.h"

namespace {

ClassTable* gRuntimeExceptionCtbl = nullptr;

// Every exception class below RuntimeException adds nothing but its name.
ClassTable* BuildSubclass(ClassTable*& global, const char* name) {
    if (global)
        return global;
    ClassTable* parent = RuntimeException::Lookup_();
    global = RuntimeNewClass(parent, parent->memberCount, 0, parent->eventCount, 0,
                             parent->propertyCount, 0);
    WriteClassHeader(global, name, 0, RuntimeException::kInstanceSize);
    WriteVtable(global, {});
    return global;
}

ExceptionReporter gReporter = nullptr;

}  // namespace

void RuntimeException::ctblinit_() {
    if (gRuntimeExceptionCtbl)
        return;
    ClassTable* cls = RuntimeNewClass(nullptr, 0, 0, 0, 0, 2, 0);
    gRuntimeExceptionCtbl = cls;
    WriteClassHeader(cls, "RuntimeException", 0, kInstanceSize);
    WriteVtable(cls, {});
    WriteProperty(cls, {.index = 0,
                        .name = "Message",
                        .flags = kPropertyPublic | kPropertyWritable,
                        .typeCode = "s",
                        .offset = kMessageOffset,
                        .getter = Fn(&String::Get),
                        .setter = Fn(&String::Set),
                        .introspectionGetter = &String::Introspection::GetValue,
                        .introspectionSetter = &String::Introspection::SetValue});
    WriteProperty(cls, {.index = 1,
                        .name = "ErrorNumber",
                        .flags = kPropertyPublic | kPropertyWritable,
                        .typeCode = "i4",
                        .offset = kErrorNumberOffset,
                        .getter = Fn(&Int32::Get),
                        .setter = Fn(&Int32::Set),
                        .introspectionGetter = &Int32::Introspection::GetValue,
                        .introspectionSetter = &Int32::Introspection::SetValue});
    // The class's exit routine drops the message that its field holds.
    cls->exit = [](Object* obj) { String::Set(obj, kMessageOffset, nullptr); };
}

ClassTable* RuntimeException::Lookup_() {
    if (!gRuntimeExceptionCtbl)
        ctblinit_();
    return gRuntimeExceptionCtbl;
}

namespace {
ClassTable* gNilObjectExceptionCtbl = nullptr;
ClassTable* gIllegalCastExceptionCtbl = nullptr;
ClassTable* gEndExceptionCtbl = nullptr;
ClassTable* gThreadEndExceptionCtbl = nullptr;
ClassTable* gUnsupportedFormatExceptionCtbl = nullptr;
}  // namespace

void NilObjectException::ctblinit_() {
    BuildSubclass(gNilObjectExceptionCtbl, "NilObjectException");
}
ClassTable* NilObjectException::Lookup_() {
    return gNilObjectExceptionCtbl ? gNilObjectExceptionCtbl
                                   : BuildSubclass(gNilObjectExceptionCtbl, "NilObjectException");
}

void IllegalCastException::ctblinit_() {
    BuildSubclass(gIllegalCastExceptionCtbl, "IllegalCastException");
}
ClassTable* IllegalCastException::Lookup_() {
    return gIllegalCastExceptionCtbl
               ? gIllegalCastExceptionCtbl
               : BuildSubclass(gIllegalCastExceptionCtbl, "IllegalCastException");
}

void EndException::ctblinit_() {
    BuildSubclass(gEndExceptionCtbl, "EndException");
}
ClassTable* EndException::Lookup_() {
    return gEndExceptionCtbl ? gEndExceptionCtbl : BuildSubclass(gEndExceptionCtbl, "EndException");
}

void ThreadEndException::ctblinit_() {
    BuildSubclass(gThreadEndExceptionCtbl, "ThreadEndException");
}
ClassTable* ThreadEndException::Lookup_() {
    return gThreadEndExceptionCtbl ? gThreadEndExceptionCtbl
                                   : BuildSubclass(gThreadEndExceptionCtbl, "ThreadEndException");
}

void UnsupportedFormatException::ctblinit_() {
    BuildSubclass(gUnsupportedFormatExceptionCtbl, "UnsupportedFormatException");
}
ClassTable* UnsupportedFormatException::Lookup_() {
    return gUnsupportedFormatExceptionCtbl
               ? gUnsupportedFormatExceptionCtbl
               : BuildSubclass(gUnsupportedFormatExceptionCtbl, "UnsupportedFormatException");
}

RaisedException::RaisedException(Ref<Object> object)
    : object_(std::move(object)), what_(RuntimeDescribeException(object_.get())) {}

Ref<Object> RuntimeNewException(ClassTable* cls, std::string_view message) {
    Ref<Object> exception = RuntimeNewObject(cls);
    if (!message.empty()) {
        Ref<String> text = String::Make(message);
        String::Set(exception.get(), RuntimeException::kMessageOffset, text.get());
    }
    return exception;
}

std::string RuntimeExceptionMessage(Object* exception) {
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
        gReporter(exception);
        return;
    }
    std::fprintf(stderr, "Unhandled exception: %s\n", RuntimeDescribeException(exception).c_str());
}

void RuntimeReportForeignException(const char* what) {
    std::fprintf(stderr, "Unhandled exception: %s\n", what ? what : "unknown");
}
