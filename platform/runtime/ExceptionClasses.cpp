#include <cstdint>

#include "platform/runtime/ClassTable.h"
#include "platform/runtime/Exceptions.h"
#include "platform/runtime/FieldAccessors.h"
#include "platform/runtime/Object.h"
#include "platform/runtime/String.h"

// The exception classes' tables. The class builder raises exceptions when a row is wrong, so these
// tables are written field by field here instead: raising never needs the builder, and the
// builder can raise.

ClassTable* RuntimeException::ctbl_ = nullptr;
ClassTable* NilObjectException::ctbl_ = nullptr;
ClassTable* IllegalCastException::ctbl_ = nullptr;
ClassTable* EndException::ctbl_ = nullptr;
ClassTable* ThreadEndException::ctbl_ = nullptr;
ClassTable* UnsupportedFormatException::ctbl_ = nullptr;

namespace {

constexpr int32_t kMessageProperty = 0;
constexpr int32_t kErrorNumberProperty = 1;
constexpr int32_t kPropertyCount = 2;

// A class with no parent's slots and none of its own: an empty virtual table.
void WriteHeader(ClassTable* cls, const char* name) {
    cls->name = TableString(name);
    cls->kind = 0;
    cls->instanceSize = RuntimeException::kInstanceSize;
    cls->vtable = RuntimeNewVtable(0);
    cls->slotCount = 0;
}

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
    ClassTable* parent = RuntimeException::Lookup_();
    ctbl = RuntimeNewClass(parent, parent->memberCount, 0, parent->eventCount, 0,
                           parent->propertyCount, 0);
    WriteHeader(ctbl, name);
}

void BuildRuntimeException() {
    using namespace RuntimeException;
    ctbl_ = RuntimeNewClass(nullptr, 0, 0, 0, 0, kPropertyCount, 0);
    WriteHeader(ctbl_, "RuntimeException");
    WriteStoredProperty<String>(ctbl_, kMessageProperty, "Message", "s", kMessageOffset);
    WriteStoredProperty<Int32>(ctbl_, kErrorNumberProperty, "ErrorNumber", "i4",
                               kErrorNumberOffset);
    ctbl_->exit = &DropMessage;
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
