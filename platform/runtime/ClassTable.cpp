/*
 * Owns every class table and its entry tables for the life of the process, and answers type
 * questions over them. RuntimeNewClass allocates a class with its member, event, property,
 * interface and class-attribute tables, copies the parent's member, event and property entries
 * under the same numbers, and records which class owns its member and property tables.
 * RuntimeAllocateAttributeTable uses that record to check an entry's byte offset. Type tests walk
 * the parent chain, and go through interface records when the target is an interface.
 */
#include "platform/runtime/ClassTable.h"

#include <algorithm>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/runtime/Calls.h"
#include "platform/runtime/Exceptions.h"
#include "platform/runtime/Object.h"
#include "platform/runtime/PropertyBlob.h"
#include "platform/runtime/String.h"

namespace {

// Class tables, their entry tables and attribute records live for the whole process. This keeps
// them reachable (and tells RuntimeAllocateAttributeTable which class an entry table belongs to).
struct TableStore {
    std::vector<std::unique_ptr<ClassTable>> classes;
    std::vector<std::unique_ptr<Function[]>> vtables;
    std::vector<std::unique_ptr<AttributeRecord[]>> attributes;
    std::unordered_map<const void*, ClassTable*> owners;  // member or property table -> class
    std::vector<std::unique_ptr<MemberEntry[]>> members;
    std::vector<std::unique_ptr<EventEntry[]>> events;
    std::vector<std::unique_ptr<PropertyEntry[]>> properties;
    std::vector<std::unique_ptr<InterfaceRecord[]>> interfaces;
};

TableStore& Store() {
    // Allocated once and never deleted, so the tables stay valid even while other static objects
    // are destroyed at exit.
    static TableStore* store = new TableStore();
    return *store;
}

template <class Entry>
Entry* NewEntries(std::vector<std::unique_ptr<Entry[]>>& owner, int32_t count) {
    // Allocates at least one value-initialized entry even for a count of 0, so every table has its
    // own non-null address, which the owners map needs as a distinct key.
    owner.emplace_back(new Entry[std::max(count, 1)]());
    return owner.back().get();
}

void CheckCount(const char* what, int32_t count, int32_t parentCount) {
    // A subclass must have at least as many entries as its parent, since the parent's entries are
    // copied under the same numbers; a negative count also raises.
    if (count < 0 || count < parentCount) {
        RaiseRuntimeException(std::string("RuntimeNewClass: ") + what + " count " +
                              std::to_string(count) + " is less than the parent's " +
                              std::to_string(parentCount));
    }
}

template <class Entry>
AttributeRecord* AllocateAttributes(Entry* table, int32_t byteOffset, int32_t count, int32_t stride,
                                    int32_t ClassTable::*countField, const char* what) {
    auto found = Store().owners.find(table);
    if (found == Store().owners.end()) {
        RaiseRuntimeException(std::string("RuntimeAllocateAttributeTable: not a ") + what +
                              " table of any class");
    }
    // The entry count comes from the owning class and not from the caller, so a table reached by
    // its address is checked against its real size.
    int32_t entries = found->second->*countField;
    // The offset must land on the start of an entry: with a stride of 28, offset 56 names entry 2,
    // while 60, or any offset at or past count times stride, raises.
    if (byteOffset < 0 || byteOffset % stride != 0 || byteOffset / stride >= entries || count < 0) {
        RaiseRuntimeException(std::string("RuntimeAllocateAttributeTable: byte offset ") +
                              std::to_string(byteOffset) + " is no entry of a " +
                              std::to_string(entries) + "-entry " + what + " table");
    }
    Entry& entry = table[byteOffset / stride];
    // An earlier record array for this entry is not freed, so any other entry that still points to
    // it, such as the parent's entry that a subclass copied, stays valid.
    Store().attributes.emplace_back(new AttributeRecord[std::max(count, 1)]());
    entry.attributes = Store().attributes.back().get();
    entry.attributeCount = count;
    return entry.attributes;
}

}  // namespace

ClassTable::ClassTable() = default;
ClassTable::~ClassTable() = default;

std::string_view ClassTable::nameView() const {
    return String::ViewOf(name);
}

ClassTable* RuntimeNewClass(ClassTable* parent, int32_t memberCount, int32_t interfaceCount,
                            int32_t eventCount, int32_t fifth, int32_t propertyCount,
                            int32_t classAttributeCount) {
    CheckCount("member", memberCount, parent ? parent->memberCount : 0);
    CheckCount("event", eventCount, parent ? parent->eventCount : 0);
    CheckCount("property", propertyCount, parent ? parent->propertyCount : 0);
    // Interface records and class attributes are not copied from the parent, so their counts have
    // no floor beyond zero; RuntimeFindInterface reaches the parent's records through the parent
    // chain instead.
    CheckCount("interface", interfaceCount, 0);
    CheckCount("class attribute", classAttributeCount, 0);

    TableStore& store = Store();
    store.classes.push_back(std::make_unique<ClassTable>());
    ClassTable* cls = store.classes.back().get();
    cls->parent = parent;
    cls->fifthArgument = fifth;
    cls->memberCount = memberCount;
    cls->members = NewEntries(store.members, memberCount);
    cls->eventCount = eventCount;
    cls->events = NewEntries(store.events, eventCount);
    cls->propertyCount = propertyCount;
    cls->properties = NewEntries(store.properties, propertyCount);
    cls->interfaceCount = interfaceCount;
    cls->interfaces = NewEntries(store.interfaces, interfaceCount);
    cls->classAttributeCount = classAttributeCount;
    store.attributes.emplace_back(new AttributeRecord[std::max(classAttributeCount, 1)]());
    cls->classAttributes = store.attributes.back().get();
    // Only the member and property tables are registered, since they are the only kinds
    // RuntimeAllocateAttributeTable accepts.
    store.owners[cls->members] = cls;
    store.owners[cls->properties] = cls;

    // The subclass starts with its parent's entries under the parent's numbers. They share the
    // parent's strings and attribute records, which live as long as the parent's table.
    if (parent) {
        std::copy_n(parent->members, parent->memberCount, cls->members);
        std::copy_n(parent->events, parent->eventCount, cls->events);
        std::copy_n(parent->properties, parent->propertyCount, cls->properties);
    }
    return cls;
}

Function* RuntimeNewVtable(int32_t slotCount) {
    if (slotCount < 0)
        RaiseRuntimeException("RuntimeNewVtable: negative slot count");
    // Value-initialized, so every slot starts nil until a builder fills it.
    Store().vtables.emplace_back(new Function[std::max(slotCount, 1)]());
    return Store().vtables.back().get();
}

AttributeRecord* RuntimeAllocateAttributeTable(MemberEntry* table, int32_t byteOffset,
                                               int32_t count) {
    return AllocateAttributes(table, byteOffset, count, kMemberEntryStride,
                              &ClassTable::memberCount, "member");
}

AttributeRecord* RuntimeAllocateAttributeTable(PropertyEntry* table, int32_t byteOffset,
                                               int32_t count) {
    return AllocateAttributes(table, byteOffset, count, kPropertyEntryStride,
                              &ClassTable::propertyCount, "property");
}

const InterfaceRecord* RuntimeFindInterface(const ClassTable* cls, const ClassTable* interface) {
    for (; cls; cls = cls->parent) {
        for (int32_t i = 0; i < cls->interfaceCount; ++i) {
            // The nearest class's record wins: a record in the class itself is found before any of
            // its ancestors' records.
            if (cls->interfaces[i].interface == interface)
                return &cls->interfaces[i];
        }
    }
    return nullptr;
}

bool RuntimeClassIsa(const ClassTable* cls, const ClassTable* target) {
    if (!cls || !target)
        return false;
    // Kind 1 marks an interface class, which a class matches only through an interface record and
    // never through the parent chain.
    if (target->kind == 1)
        return RuntimeFindInterface(cls, target) != nullptr;
    // The walk starts at cls, so a class counts as an instance of itself.
    for (; cls; cls = cls->parent) {
        if (cls == target)
            return true;
    }
    return false;
}

bool RuntimeObjectIsa(const Object* obj, const ClassTable* target) {
    return obj && RuntimeClassIsa(obj->classTable(), target);
}

Object* RuntimeCheckCast(Object* obj, const ClassTable* target) {
    // A nil object passes the cast unchanged.
    if (!obj || RuntimeObjectIsa(obj, target))
        return obj;
    RaiseException(IllegalCastException::Lookup_(),
                   "a " + std::string(obj->classTable()->nameView()) + " is no " +
                       std::string(target ? target->nameView() : "nil class"));
}

std::vector<ClassTable*> RuntimeAllClasses() {
    std::vector<ClassTable*> all;
    for (const auto& cls : Store().classes)
        all.push_back(cls.get());
    return all;
}

std::string_view RuntimeShortClassName(const ClassTable* cls) {
    // Returns the part after the last dot, so "A.B.C" gives "C"; a name with no dot comes back
    // whole, and a nil class gives an empty view.
    std::string_view name = cls ? cls->nameView() : std::string_view();
    size_t dot = name.rfind('.');
    return dot == std::string_view::npos ? name : name.substr(dot + 1);
}

namespace runtime_detail {
// The object must be non-nil, because its class name goes into the message; the call helpers check
// for nil before calling this.
void RaiseBadSlot(const Object* obj, int32_t slot) {
    RaiseRuntimeException("slot " + std::to_string(slot) + " of " +
                          std::string(obj->classTable()->nameView()) + " holds no function");
}
void RaiseBadEvent(const Object* obj, int32_t event) {
    RaiseRuntimeException("event " + std::to_string(event) + " is not an event of " +
                          std::string(obj->classTable()->nameView()));
}
}  // namespace runtime_detail
