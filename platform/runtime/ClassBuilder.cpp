/*
 * Fills the class tables that RuntimeNewClass allocates: headers, virtual tables, member, property
 * and event entries, class attributes and interface records. A subclass's builder can start with
 * BeginSubclass, which publishes the table and copies the parent's slots, then write rows. Each
 * writer checks its index against the counts the table was made with and raises a RuntimeException
 * naming the class when the index does not fit.
 */
#include "platform/runtime/ClassBuilder.h"

#include <string>
#include <vector>

#include "platform/runtime/Exceptions.h"
#include "platform/runtime/FieldAccessors.h"
#include "platform/runtime/Object.h"
#include "platform/runtime/String.h"

namespace {

// Rejects an index below zero or at or past count, so with a count of 4 only indices 0 to 3 pass.
void CheckIndex(const char* what, int32_t index, int32_t count, const ClassTable* cls) {
    if (index < 0 || index >= count) {
        RaiseRuntimeException(std::string(what) + " " + std::to_string(index) + " lies outside " +
                              std::string(cls->nameView()) + "'s table of " +
                              std::to_string(count));
    }
}

// The caller must have allocated two records when hidden and one otherwise; "__Scope" carries the
// scope name with has-value 1, while "Hidden" carries no value.
void FillScope(AttributeRecord* records, const char* scope, bool hidden) {
    records[0] = {TableString("__Scope"), TableString(scope), 1};
    if (hidden)
        records[1] = {TableString("Hidden"), nullptr, 0};
}

}  // namespace

void WriteClassHeader(ClassTable* cls, const char* name, uint8_t kind, int32_t instanceSize) {
    cls->name = TableString(name);
    cls->kind = kind;
    if (kind == 0)
        cls->instanceSize = instanceSize;
}

ClassTable* BeginSubclass(ClassTable*& global, ClassTable* parent, const char* name,
                          int32_t instanceSize, int32_t slotCount, const ClassCounts& counts) {
    // The table is stored in global before any row is written, so a lookup of the class during its
    // own build finds it; 0 is passed as RuntimeNewClass's fifth count.
    global = RuntimeNewClass(parent, counts.members, counts.interfaces, counts.events, 0,
                             counts.properties, counts.classAttributes);
    WriteClassHeader(global, name, 0, instanceSize);
    InheritVtable(global, slotCount);
    return global;
}

void WriteVtable(ClassTable* cls, std::initializer_list<Function> slots) {
    int32_t count = static_cast<int32_t>(slots.size());
    cls->vtable = RuntimeNewVtable(count);
    cls->slotCount = count;
    int32_t slot = 0;
    for (Function function : slots)
        cls->vtable[slot++] = function;
}

void InheritVtable(ClassTable* cls, int32_t slotCount) {
    // Copies only the slots both tables have: a parent of 10 slots with slotCount 12 leaves slots
    // 10 and 11 nil, because RuntimeNewVtable value-initializes them, and a smaller slotCount
    // drops the parent's trailing slots.
    cls->vtable = RuntimeNewVtable(slotCount);
    cls->slotCount = slotCount;
    const ClassTable* parent = cls->parent;
    for (int32_t i = 0; parent && i < parent->slotCount && i < slotCount; ++i) {
        cls->vtable[i] = parent->vtable[i];
    }
}

void WriteMember(ClassTable* cls, const MemberRow& row) {
    CheckIndex("member entry", row.index, cls->memberCount, cls);
    MemberEntry& entry = cls->members[row.index];
    // For an inherited index this overwrites the entry copied from the parent; the parent's own
    // entry and its records are left as they were.
    entry.function = row.function;
    entry.name = TableString(row.name);
    entry.signature = TableString(row.signature);
    entry.invoke = row.invoke;
    entry.flags = row.flags;
    // A fresh attribute table replaces the entry's pointer, with two records for a hidden member
    // so that FillScope's "Hidden" record fits.
    AttributeRecord* records = RuntimeAllocateAttributeTable(
        cls->members, row.index * kMemberEntryStride, row.hidden ? 2 : 1);
    FillScope(records, row.scope, row.hidden);
}

void WriteMethods(ClassTable* cls, std::initializer_list<MethodSlotRow> rows) {
    // Indexed by the Scope value, so the order must match the enum's Public, Private, Protected.
    static const char* const kScopeNames[] = {"Public", "Private", "Protected"};
    for (const MethodSlotRow& row : rows) {
        // The slot is written first, so a slot out of range raises before the member entry is
        // touched.
        if (row.slot != kNoSlot)
            WriteSlot(cls, row.slot, row.function);
        WriteMember(cls, {.index = row.entry,
                          .name = row.name,
                          .flags = (row.scope == Scope::Public ? kMemberPublic : 0) |
                                   (row.assigns ? kMemberAssigns : 0),
                          .scope = kScopeNames[static_cast<int>(row.scope)],
                          .hidden = row.hidden,
                          .signature = row.signature,
                          .function = row.function,
                          .invoke = row.invoke});
    }
}

void WriteSlot(ClassTable* cls, int32_t slot, Function function) {
    CheckIndex("virtual slot", slot, cls->slotCount, cls);
    cls->vtable[slot] = function;
}

void WriteVirtualSlots(ClassTable* cls, std::initializer_list<VirtualSlotRow> rows) {
    std::vector<bool> written(static_cast<size_t>(cls->slotCount), false);
    for (const VirtualSlotRow& row : rows) {
        // WriteSlot checks the range first, so the written lookup below never indexes past the
        // vector, which holds one flag per slot.
        WriteSlot(cls, row.slot, row.function);
        if (written[row.slot]) {
            RaiseRuntimeException(std::string(cls->nameView()) + "'s virtual slot " +
                                  std::to_string(row.slot) + " is written by two rows");
        }
        written[row.slot] = true;
    }
}

void WriteProperties(ClassTable* cls, std::initializer_list<PropertyRow> rows) {
    for (const PropertyRow& row : rows)
        WriteProperty(cls, row);
}

void WriteProperty(ClassTable* cls, const PropertyRow& row) {
    CheckIndex("property entry", row.index, cls->propertyCount, cls);
    PropertyEntry& entry = cls->properties[row.index];
    entry.name = TableString(row.name);
    entry.typeCode = TableString(row.typeCode);
    entry.offset = row.offset;
    entry.flags = row.flags;
    AttributeRecord* records = RuntimeAllocateAttributeTable(
        cls->properties, row.index * kPropertyEntryStride, row.hidden ? 2 : 1);
    FillScope(records, row.scope, row.hidden);
    entry.getter = row.getter;
    entry.setter = row.setter;
    entry.introspectionGetter = row.introspectionGetter;
    entry.introspectionSetter = row.introspectionSetter;
}

namespace {

// Fills all four accessors from one field type's static Get and Set and its Introspection
// functions, and leaves the other columns of the row as they were.
template <class Field>
PropertyRow AccessedBy(PropertyRow row) {
    row.getter = Fn(&Field::Get);
    row.setter = Fn(&Field::Set);
    row.introspectionGetter = &Field::Introspection::GetValue;
    row.introspectionSetter = &Field::Introspection::SetValue;
    return row;
}

}  // namespace

PropertyRow FieldProperty(int32_t index, const char* name, int32_t flags, const char* scope,
                          const char* typeCode, int32_t offset) {
    PropertyRow row{.index = index,
                    .name = name,
                    .flags = flags,
                    .scope = scope,
                    .typeCode = typeCode,
                    .offset = offset};
    std::string_view code(typeCode);
    // Exact codes pick a scalar field type; any code that starts with "o<" shares the object
    // accessors, whatever class it names.
    if (code == "i4")
        row = AccessedBy<Int32>(row);
    else if (code == "b")
        row = AccessedBy<Boolean>(row);
    else if (code == "c")
        row = AccessedBy<Color>(row);
    else if (code == "s")
        row = AccessedBy<String>(row);
    else if (code.starts_with("o<"))
        row = AccessedBy<Object>(row);
    else
        RaiseRuntimeException("property \"" + std::string(name) +
                              "\": no field accessors for type \"" + std::string(code) + "\"");
    // A row without kPropertyWritable keeps both getters but carries nil in both setters.
    if (!(flags & kPropertyWritable)) {
        row.setter = nullptr;
        row.introspectionSetter = nullptr;
    }
    return row;
}

void WriteEventName(ClassTable* cls, int32_t index, const char* name) {
    CheckIndex("event entry", index, cls->eventCount, cls);
    cls->events[index].name = TableString(name);
}

// Names consecutive entries starting at first, so first 3 with two names writes entries 3 and 4,
// each range-checked.
void WriteEventNames(ClassTable* cls, int32_t first, std::initializer_list<const char*> names) {
    for (const char* name : names)
        WriteEventName(cls, first++, name);
}

void WriteEventHandler(ClassTable* cls, int32_t index, Function handler) {
    CheckIndex("event entry", index, cls->eventCount, cls);
    cls->events[index].handler = handler;
}

void WriteClassAttribute(ClassTable* cls, int32_t index, const char* name, const char* value) {
    CheckIndex("class attribute", index, cls->classAttributeCount, cls);
    // Has-value is 1 exactly when a value string is given; a nil value leaves the value pointer
    // nil.
    cls->classAttributes[index] = {TableString(name), value ? TableString(value) : nullptr,
                                   static_cast<uint8_t>(value ? 1 : 0)};
}

Function* WriteInterfaceRecord(ClassTable* cls, int32_t index, ClassTable* interface,
                               std::initializer_list<Function> functions) {
    CheckIndex("interface record", index, cls->interfaceCount, cls);
    return WriteInterfaceRecord(&cls->interfaces[index], interface, functions);
}

Function* WriteInterfaceRecord(InterfaceRecord* record, ClassTable* interface,
                               std::initializer_list<Function> functions) {
    int32_t count = static_cast<int32_t>(functions.size());
    record->interface = interface;
    record->slotCount = count;
    // The slot count is the number of functions given, and each call allocates a new table that
    // replaces any earlier one in the record.
    record->functions = RuntimeNewVtable(count);
    int32_t slot = 0;
    for (Function function : functions)
        record->functions[slot++] = function;
    return record->functions;
}

ClassTable* NewInterfaceClass(const char* name, bool hidden) {
    // An interface table has no parent and no members, events, properties or interface records; it
    // gets a class-attribute record only when hidden, and that record is written below at index 0.
    ClassTable* cls = RuntimeNewClass(nullptr, 0, 0, 0, 0, 0, hidden ? 1 : 0);
    WriteClassHeader(cls, name, 1, 0);
    if (hidden)
        WriteClassAttribute(cls, 0, "Hidden", nullptr);
    return cls;
}
