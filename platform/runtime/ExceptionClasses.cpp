#include <cstdint>

#include "platform/runtime/ClassBuilder.h"
#include "platform/runtime/ClassTable.h"
#include "platform/runtime/Exceptions.h"
#include "platform/runtime/FieldAccessors.h"
#include "platform/runtime/Object.h"
#include "platform/runtime/String.h"

// The exception classes' tables. Each begins as every class's table does, with BeginSubclass; the
// builder's row writers, though, raise exceptions when a row is wrong, so the two property rows
// are written field by field here instead: raising never needs a row writer, and a row writer can
// raise.

ClassTable* RuntimeException::ctbl_ = nullptr;
ClassTable* NilObjectException::ctbl_ = nullptr;
ClassTable* IllegalCastException::ctbl_ = nullptr;
ClassTable* EndException::ctbl_ = nullptr;
ClassTable* ThreadEndException::ctbl_ = nullptr;
ClassTable* UnsupportedFormatException::ctbl_ = nullptr;

namespace {

constexpr int32_t kMessageProperty = 0;
constexpr int32_t kErrorNumberProperty = 1;
// Every exception class has RuntimeException's two properties and nothing else: no virtual slot,
// member, event, interface or class attribute.
constexpr ClassCounts kCounts{.properties = 2};

// A public, writable property kept in the field at `offset` and reached through the accessors
// of its type (Field: String or Int32).
template <class Field>
void WriteStoredProperty(ClassTable* cls, int32_t index, const char* name, const char* typeCode,
                         int32_t offset) {
    PropertyEntry& entry = cls->properties[index];
    entry.name = TableString(name);
    entry.typeCode = TableString(typeCode);
    entry.offset = offset;
    entry.flags = kPropertyPublic | kPropertyWritable;
    AttributeRecord* scope =
        RuntimeAllocateAttributeTable(cls->properties, index * kPropertyEntryStride, 1);
    *scope = {TableString("__Scope"), TableString("Public"), 1};
    entry.getter = Fn(&Field::Get);
    entry.setter = Fn(&Field::Set);
    entry.introspectionGetter = &Field::Introspection::GetValue;
    entry.introspectionSetter = &Field::Introspection::SetValue;
}

// The class's exit routine drops the message that its field holds.
void DropMessage(Object* obj) {
    String::Set(obj, RuntimeException::kMessageOffset, nullptr);
}

// Every exception class below RuntimeException adds nothing but its name.
void BuildSubclass(ClassTable*& ctbl, const char* name) {
    BeginSubclass(ctbl, RuntimeException::Lookup_(), name, RuntimeException::kInstanceSize, 0,
                  kCounts);
}

void BuildRuntimeException() {
    using namespace RuntimeException;
    ClassTable* cls = BeginSubclass(ctbl_, nullptr, "RuntimeException", kInstanceSize, 0, kCounts);
    WriteStoredProperty<String>(cls, kMessageProperty, "Message", "s", kMessageOffset);
    WriteStoredProperty<Int32>(cls, kErrorNumberProperty, "ErrorNumber", "i4", kErrorNumberOffset);
    cls->exit = &DropMessage;
}

}  // namespace

void RuntimeException::ctblinit_() {
    Lookup_();
}
ClassTable* RuntimeException::Lookup_() {
    return BuildOnLookup(ctbl_, &BuildRuntimeException);
}

void NilObjectException::ctblinit_() {
    Lookup_();
}
ClassTable* NilObjectException::Lookup_() {
    return BuildOnLookup(ctbl_, [] { BuildSubclass(ctbl_, "NilObjectException"); });
}

void IllegalCastException::ctblinit_() {
    Lookup_();
}
ClassTable* IllegalCastException::Lookup_() {
    return BuildOnLookup(ctbl_, [] { BuildSubclass(ctbl_, "IllegalCastException"); });
}

void EndException::ctblinit_() {
    Lookup_();
}
ClassTable* EndException::Lookup_() {
    return BuildOnLookup(ctbl_, [] { BuildSubclass(ctbl_, "EndException"); });
}

void ThreadEndException::ctblinit_() {
    Lookup_();
}
ClassTable* ThreadEndException::Lookup_() {
    return BuildOnLookup(ctbl_, [] { BuildSubclass(ctbl_, "ThreadEndException"); });
}

void UnsupportedFormatException::ctblinit_() {
    Lookup_();
}
ClassTable* UnsupportedFormatException::Lookup_() {
    return BuildOnLookup(ctbl_, [] { BuildSubclass(ctbl_, "UnsupportedFormatException"); });
}
