#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

class String;
class Object;
class Delegate;
class Variant;

// Every function word of a table is stored type-erased; calls go through the typed helpers of
// Calls.h, which cast back to the signature that the slot or entry is known to have.
using Function = void (*)();

template <class F>
Function Fn(F* function) {
    return reinterpret_cast<Function>(function);
}

using VariantArray = std::vector<Variant>;
// The introspection thunk of a member's signature: calls the function with the object and the
// arguments taken from the array, and returns the result boxed (nil Variant for none).
using InvokeThunk = Variant (*)(Function function, Object* obj, const VariantArray* args);
// The introspection accessors of a property's type: call the property's getter or setter.
using IntrospectionGetter = Variant (*)(Function getter, Object* obj, int32_t word);
using IntrospectionSetter = void (*)(Function setter, Object* obj, int32_t word,
                                     const Variant& value);
using ObjectRoutine = void (*)(Object* obj);

// Member entry flags.
constexpr int32_t kMemberPublic = 1;
constexpr int32_t kMemberAssigns = 4;
// Property entry flags.
constexpr int32_t kPropertyPublic = 1;
constexpr int32_t kPropertyWritable = 4;

// Strides of the specified entry formats; RuntimeAllocateAttributeTable takes byte offsets in them.
constexpr int32_t kMemberEntryStride = 28;
constexpr int32_t kEventEntryStride = 24;
constexpr int32_t kPropertyEntryStride = 40;
constexpr int32_t kAttributeRecordStride = 12;
constexpr int32_t kInterfaceRecordStride = 12;

struct AttributeRecord {
    String* name = nullptr;
    String* value = nullptr;
    uint8_t hasValue = 0;
};

struct MemberEntry {
    String* name = nullptr;
    int32_t flags = 0;
    int32_t attributeCount = 0;
    AttributeRecord* attributes = nullptr;
    String* signature = nullptr;
    Function function = nullptr;
    InvokeThunk invoke = nullptr;
};

struct EventEntry {
    String* name = nullptr;
    uint32_t unused[3] = {};
    // A function that receives the object and the event's arguments; nil when nothing handles it.
    Function handler = nullptr;
    // Nil in a class table; in an object's own table, the delegate bound to this event (counted).
    Delegate* delegate = nullptr;
};

struct PropertyEntry {
    String* name = nullptr;
    int32_t flags = 0;
    int32_t attributeCount = 0;
    AttributeRecord* attributes = nullptr;
    String* typeCode = nullptr;
    // Byte offset of a stored field; 24 for a computed property. Passed to getter and setter.
    int32_t offset = 0;
    Function getter = nullptr;
    Function setter = nullptr;
    IntrospectionGetter introspectionGetter = nullptr;
    IntrospectionSetter introspectionSetter = nullptr;
};

struct ClassTable;

struct InterfaceRecord {
    ClassTable* interface = nullptr;
    int32_t slotCount = 0;
    Function* functions = nullptr;
};

class PropertyIndex;

// A class's description of itself. The fields a builder writes follow the class-table format; the
// tables are allocated by RuntimeNewClass to the counts it receives and live for the whole process.
struct ClassTable {
    ClassTable* parent = nullptr;
    String* name = nullptr;
    int32_t instanceSize = 0;
    uint8_t kind = 0;  // 0 a class, 1 an interface
    ObjectRoutine init = nullptr;
    Function destructor = nullptr;  // the class's Destructor method, void(Object*)
    ObjectRoutine exit = nullptr;
    int32_t slotCount = 0;
    Function* vtable = nullptr;

    int32_t memberCount = 0;
    MemberEntry* members = nullptr;
    int32_t eventCount = 0;
    EventEntry* events = nullptr;
    int32_t propertyCount = 0;
    PropertyEntry* properties = nullptr;
    int32_t classAttributeCount = 0;
    AttributeRecord* classAttributes = nullptr;
    int32_t interfaceCount = 0;
    InterfaceRecord* interfaces = nullptr;

    // The framework's own words.
    int32_t fifthArgument = 0;
    // Built on the first property look-up by name; see PropertyBlob.cpp.
    std::unique_ptr<PropertyIndex> propertyIndex;

    ClassTable();
    ~ClassTable();
    std::string_view nameView() const;
};

// Every class's Lookup_: the class's table, which `build` makes on the first lookup. This is the
// one place that asks whether a table exists: a builder never asks, and a class's ctblinit_ is a
// call of its Lookup_, so that module initialisation and a lookup made before it build the table
// once between them. The builder stores the table in ctbl before it fills it, so a lookup made
// while it is filled finds it.
inline ClassTable* BuildOnLookup(ClassTable*& ctbl, void (*build)()) {
    if (!ctbl)
        build();
    return ctbl;
}

// What a class passes to RuntimeNewClass besides its parent: the sizes of its tables, its
// parent's entries included (the fifth argument is 0 for every class). A class names its counts
// once, as its constant kCounts; a count it leaves out is 0.
struct ClassCounts {
    int32_t members = 0;
    int32_t interfaces = 0;
    int32_t events = 0;
    int32_t properties = 0;
    int32_t classAttributes = 0;
};

// Returns a new class table with the parent pointer and the counts in place and the member, event,
// property, class-attribute and interface tables allocated to those sizes; the first entries of
// the member, event and property tables are the parent's, under the parent's numbers. Every word
// that neither the parent nor a builder supplies reads as zero.
ClassTable* RuntimeNewClass(ClassTable* parent, int32_t memberCount, int32_t interfaceCount,
                            int32_t eventCount, int32_t fifth, int32_t propertyCount,
                            int32_t classAttributeCount);

// A table of slotCount function words, all nil, that lives for the whole process.
Function* RuntimeNewVtable(int32_t slotCount);

// Attaches count attribute records to the entry at the byte offset (a multiple of the entry's
// stride: 28 for members, 40 for properties) and returns them, zeroed, for the builder to fill.
// The class's class-attribute records are allocated by RuntimeNewClass itself.
// A table that no RuntimeNewClass made, an offset off the stride or past the table, or a negative
// count raises a RuntimeException.
AttributeRecord* RuntimeAllocateAttributeTable(MemberEntry* table, int32_t byteOffset,
                                               int32_t count);
AttributeRecord* RuntimeAllocateAttributeTable(PropertyEntry* table, int32_t byteOffset,
                                               int32_t count);

// True when cls is target, derives from it, or implements it (target an interface).
bool RuntimeClassIsa(const ClassTable* cls, const ClassTable* target);
bool RuntimeObjectIsa(const Object* obj, const ClassTable* target);

// Returns obj typed as target's class: obj itself when it is nil or of that class. Any other
// object raises IllegalCastException; a wrong object is never handed on.
Object* RuntimeCheckCast(Object* obj, const ClassTable* target);

// The interface record of cls for the interface, or nullptr when cls does not implement it.
const InterfaceRecord* RuntimeFindInterface(const ClassTable* cls, const ClassTable* interface);

// Every class and interface table made so far, in the order they were made.
std::vector<ClassTable*> RuntimeAllClasses();

// The short name of a class: the part of its full name after the last ".".
std::string_view RuntimeShortClassName(const ClassTable* cls);
