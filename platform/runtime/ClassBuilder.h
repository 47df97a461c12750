#pragma once

#include <cstdint>
#include <initializer_list>

#include "platform/runtime/Calls.h"
#include "platform/runtime/ClassTable.h"
#include "platform/runtime/MemberType.h"
#include "platform/runtime/Slot.h"

// Small helpers that let a class's builder read as data: one row per entry, every string stored
// with a reference of its own (TableString), every attribute record allocated through
// RuntimeAllocateAttributeTable at the entry's byte offset.

// A member entry: name, flags, the "__Scope" record (and "Hidden" after it when hidden),
// signature, function and invoke thunk.
struct MemberRow {
    int32_t index = 0;
    const char* name = "";
    int32_t flags = 0;
    const char* scope = "Public";
    bool hidden = false;
    const char* signature = "%%";
    Function function = nullptr;
    InvokeThunk invoke = nullptr;
};

struct PropertyRow {
    int32_t index = 0;
    const char* name = "";
    int32_t flags = 0;
    const char* scope = "Public";
    bool hidden = false;
    const char* typeCode = "";
    int32_t offset = 24;
    Function getter = nullptr;
    Function setter = nullptr;
    IntrospectionGetter introspectionGetter = nullptr;
    IntrospectionSetter introspectionSetter = nullptr;
};

// A method of a class's own, written by one row: its virtual slot, when it has one, and its member
// entry together, so the two can never disagree. A public method carries the member flag Public;
// the "__Scope" record names the scope, and a hidden method gets the "Hidden" record after it.
enum class Scope { Public, Private, Protected };
constexpr int32_t kNoSlot = -1;
constexpr bool kHidden = true;
constexpr bool kListed = false;

struct MethodSlotRow {
    int32_t slot;   // kNoSlot for a method that is no virtual method
    int32_t entry;  // the member entry's number (its byte offset is entry * 28)
    const char* name;
    Scope scope;
    bool hidden;
    const char* signature;
    Function function;
    InvokeThunk invoke;
    bool assigns =
        false;  // a property setter's member, in the assigning form (member flag Assigns)
};

// A row for a method in a virtual slot: the slot constant's function type must be the function's
// own, so a table cannot put a function of another signature in a slot that callers call typed.
template <class Sig>
MethodSlotRow VirtualMethod(Slot<Sig> slot, int32_t entry, const char* name, Scope scope,
                            bool hidden, MemberType type,
                            typename SlotCall<Sig>::Pointer function) {
    return {slot.number, entry, name, scope, hidden, type.signature, Fn(function), type.invoke};
}

// A row for a method with no virtual slot: a call goes straight to the function.
template <class F>
MethodSlotRow OwnMethod(int32_t entry, const char* name, Scope scope, bool hidden, MemberType type,
                        F* function) {
    return {kNoSlot, entry, name, scope, hidden, type.signature, Fn(function), type.invoke};
}

// A row for a property's setter as a member of its own ("AutoQuit.Set"): a method with no slot,
// written in the assigning form.
template <class F>
MethodSlotRow SetterMethod(int32_t entry, const char* name, Scope scope, bool hidden,
                           MemberType type, F* function) {
    return {kNoSlot, entry, name, scope, hidden, type.signature, Fn(function), type.invoke, true};
}

// Writes every row; a slot or entry outside the class's tables raises a RuntimeException.
void WriteMethods(ClassTable* cls, std::initializer_list<MethodSlotRow> rows);

// Puts a function into virtual slot `slot` alone, with no member entry: a class that replaces an
// inherited method keeps the parent's member entry, which names the method. A slot outside the
// table raises a RuntimeException.
void WriteSlot(ClassTable* cls, int32_t slot, Function function);

// The same for a slot constant: the function must have the slot's type.
template <class Sig>
void OverrideSlot(ClassTable* cls, Slot<Sig> slot, typename SlotCall<Sig>::Pointer function) {
    WriteSlot(cls, slot.number, Fn(function));
}

// A row for a method that sits in a virtual slot and has no member entry of its own (a class whose
// methods are reached through its virtual table alone, with no member list). As for
// VirtualMethod, the slot constant's function type must be the function's own.
struct VirtualSlotRow {
    int32_t slot;
    Function function;
};

template <class Sig>
VirtualSlotRow VirtualSlot(Slot<Sig> slot, typename SlotCall<Sig>::Pointer function) {
    return {slot.number, Fn(function)};
}

// Writes every row into the class's virtual table. A slot outside the table, or one that two rows
// write, raises a RuntimeException that names the class and the slot.
void WriteVirtualSlots(ClassTable* cls, std::initializer_list<VirtualSlotRow> rows);

// Begins the table of a class that derives from `parent`: RuntimeNewClass with the counts, the
// result stored in `global` at once (so that a lookup made while the table is filled finds it),
// then the name, kind 0 and instance size, and a virtual table of slotCount slots that starts with
// the parent's functions under the parent's numbers. Returns the table for the builder to go on.
ClassTable* BeginSubclass(ClassTable*& global, ClassTable* parent, const char* name,
                          int32_t instanceSize, int32_t slotCount, const ClassCounts& counts);

// A property kept in a field of the instance at `offset` and reached through the generic accessors
// of its type code ("i4", "b", "c", "s", or an object "o<...>"), with that type's introspection
// accessors. A writable property (kPropertyWritable in flags) gets the setter too. Any other
// type code raises a RuntimeException naming the property.
PropertyRow FieldProperty(int32_t index, const char* name, int32_t flags, const char* scope,
                          const char* typeCode, int32_t offset);

// Name, kind byte and instance size (the size is not written for an interface).
void WriteClassHeader(ClassTable* cls, const char* name, uint8_t kind, int32_t instanceSize);
// Allocates the virtual table with RuntimeNewVtable and fills every slot in order.
void WriteVtable(ClassTable* cls, std::initializer_list<Function> slots);
// Allocates a virtual table of slotCount slots and copies the parent's functions into the slots
// the parent has, under its numbers; the builder then writes the replacements and the new slots.
void InheritVtable(ClassTable* cls, int32_t slotCount);
void WriteMember(ClassTable* cls, const MemberRow& row);
void WriteProperty(ClassTable* cls, const PropertyRow& row);
// Writes every row, each at its own entry number.
void WriteProperties(ClassTable* cls, std::initializer_list<PropertyRow> rows);
void WriteEventName(ClassTable* cls, int32_t index, const char* name);
void WriteEventNames(ClassTable* cls, int32_t first, std::initializer_list<const char*> names);
void WriteEventHandler(ClassTable* cls, int32_t index, Function handler);
// The class's own handler of an event constant: the handler must have the event's type.
template <class Sig>
void WriteEventHandler(ClassTable* cls, EventSlot<Sig> event,
                       typename SlotCall<Sig>::Pointer handler) {
    WriteEventHandler(cls, event.number, Fn(handler));
}
// Class-attribute record `index`; a nil value writes has-value 0.
void WriteClassAttribute(ClassTable* cls, int32_t index, const char* name, const char* value);
// Fills an interface record: the interface, its slot count and a new function table from
// RuntimeNewVtable holding the functions in slot order. Returns that table. A class's interface
// builder receives the record's address from the class's builder and writes it with this.
Function* WriteInterfaceRecord(InterfaceRecord* record, ClassTable* interface,
                               std::initializer_list<Function> functions);
// The same for interface record `index` of the class; an index outside the class's records raises
// a RuntimeException.
Function* WriteInterfaceRecord(ClassTable* cls, int32_t index, ClassTable* interface,
                               std::initializer_list<Function> functions);
// An interface's own class table: name, kind byte 1 and, when hidden, the class attribute
// "Hidden" (the class must have been made with one class-attribute record for it).
ClassTable* NewInterfaceClass(const char* name, bool hidden);
