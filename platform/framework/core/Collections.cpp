/*
 * Two runtime classes, ObjectArray and Dictionary, each keeping counted references to objects in a
 * standard container inside the object's native part. A class table is built on first lookup by
 * BuildCollectionTable, which sets an init routine that attaches an empty native part to each new
 * object and adds one read-only "Count" property. Every other function first fetches that part
 * through Items or Entries and then works on the vector or map directly. Count is reachable both
 * as a plain function and through the property getter, which calls it.
 */
#include "platform/framework/core/Collections.h"

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/runtime/Runtime.h"

// Stays null until the first Lookup_ builds the table; ctblinit_ and New both go through Lookup_.
ClassTable* ObjectArray::ctbl_ = nullptr;
ClassTable* Dictionary::ctbl_ = nullptr;

namespace {

// The held objects live in the object's native part, so that the runtime drops them when the
// collection is destroyed, after its exit routines.
struct ArrayPart final : NativePart {
    // Order is insertion order, and duplicates are allowed because nothing checks for them before
    // an append.
    std::vector<Ref<Object>> items;
};

struct DictionaryPart final : NativePart {
    // The transparent comparator std::less<> lets find take a std::string_view key without first
    // building a std::string.
    std::map<std::string, Ref<Object>, std::less<>> items;
};

// Both helpers pass the class's own table, so the native part is looked up as this class's part of
// the object.
ArrayPart* Items(Object* array) {
    return NativePartOf<ArrayPart>(array, ObjectArray::Lookup_());
}
DictionaryPart* Entries(Object* dict) {
    return NativePartOf<DictionaryPart>(dict, Dictionary::Lookup_());
}

// Both classes: no parent, no slot, member or event, one read-only computed property "Count".
constexpr int32_t kInstanceSize = 24;
// Only the property count is set, so members, events and slots stay at zero, and kCountProperty is
// the single entry 0.
constexpr ClassCounts kCounts{.properties = 1};
constexpr int32_t kCountProperty = 0;

// Shared by both classes, which differ only in name, init routine and Count getter.
void BuildCollectionTable(ClassTable*& ctbl, const char* name, ObjectRoutine init,
                          int32_t (*count)(Object*, int32_t)) {
    // The table is a root class (null parent) with no virtual slots, and it is built into the
    // ctbl_ passed by reference.
    ClassTable* cls = BeginSubclass(ctbl, nullptr, name, kInstanceSize, 0, kCounts);
    // Runs for each new object, so the native part is in place before any collection function
    // calls Items or Entries.
    cls->init = init;
    WriteProperty(cls, {.index = kCountProperty,
                        .name = "Count",
                        .flags = kPropertyPublic,
                        .typeCode = "i4",
                        .getter = Fn(count),
                        .introspectionGetter = &Int32::Introspection::GetValue});
}

void InitArray(Object* obj) {
    obj->setNative(std::make_unique<ArrayPart>());
}
void InitDictionary(Object* obj) {
    obj->setNative(std::make_unique<DictionaryPart>());
}

// The second parameter is part of the getter signature and is not used.
int32_t ArrayCountProperty(Object* array, int32_t) {
    return ObjectArray::Count(array);
}
int32_t DictionaryCountProperty(Object* dict, int32_t) {
    return Dictionary::Count(dict);
}

void BuildObjectArray() {
    BuildCollectionTable(ObjectArray::ctbl_, "ObjectArray", &InitArray, &ArrayCountProperty);
}

void BuildDictionary() {
    BuildCollectionTable(Dictionary::ctbl_, "Dictionary", &InitDictionary,
                         &DictionaryCountProperty);
}

}  // namespace

ClassTable* ObjectArray::Lookup_() {
    return BuildOnLookup(ctbl_, &BuildObjectArray);
}

void ObjectArray::ctblinit_() {
    Lookup_();
}

Ref<Object> ObjectArray::New() {
    return RuntimeNewObject(Lookup_());
}

void ObjectArray::Append(Object* array, Object* item) {
    Items(array)->items.emplace_back(item);
}

// Items are compared by identity (pointer), not by any equality of content, and only the first
// match is removed. For example, in [a, b, a], Remove(a) leaves [b, a].
bool ObjectArray::Remove(Object* array, Object* item) {
    auto& items = Items(array)->items;
    auto found = std::find_if(items.begin(), items.end(),
                              [item](const Ref<Object>& held) { return held.get() == item; });
    if (found == items.end())
        return false;
    // Take the reference out before erasing, so the element is gone when the item may be destroyed.
    Ref<Object> removed = std::move(*found);
    items.erase(found);
    return true;
}

int32_t ObjectArray::Count(Object* array) {
    return static_cast<int32_t>(Items(array)->items.size());
}

Ref<Object> ObjectArray::At(Object* array, int32_t i) {
    auto& items = Items(array)->items;
    // The check is done in signed arithmetic, so a negative index fails here too. For example,
    // with 3 items, At(3) raises "index 3 lies outside an array of 3".
    if (i < 0 || i >= static_cast<int32_t>(items.size())) {
        RaiseRuntimeException("index " + std::to_string(i) + " lies outside an array of " +
                              std::to_string(items.size()));
    }
    // Returns a copy of the held reference; the array keeps its own.
    return items[i];
}

bool ObjectArray::Contains(Object* array, Object* item) {
    auto& items = Items(array)->items;
    // Uses the same identity test as Remove.
    return std::any_of(items.begin(), items.end(),
                       [item](const Ref<Object>& held) { return held.get() == item; });
}

ClassTable* Dictionary::Lookup_() {
    return BuildOnLookup(ctbl_, &BuildDictionary);
}

void Dictionary::ctblinit_() {
    Lookup_();
}

Ref<Object> Dictionary::New() {
    return RuntimeNewObject(Lookup_());
}

void Dictionary::Set(Object* dict, std::string_view key, Object* value) {
    auto& items = Entries(dict)->items;
    // A nil value never gets stored; Set(dict, "k", nil) behaves like Remove(dict, "k").
    if (!value) {
        Remove(dict, key);
        return;
    }
    // The reference is taken before the map is touched, so both branches below store an
    // already-counted value.
    Ref<Object> held(value);
    auto found = items.find(key);
    if (found == items.end()) {
        // The map owns its keys, so the view is copied into a std::string only when a new entry is
        // made.
        items.emplace(std::string(key), std::move(held));
        return;
    }
    found->second.swap(held);  // the old value is dropped when `held` goes, after the store
}

Ref<Object> Dictionary::Get(Object* dict, std::string_view key) {
    auto& items = Entries(dict)->items;
    auto found = items.find(key);
    // A missing key gives an empty reference rather than raising.
    return found == items.end() ? Ref<Object>() : found->second;
}

bool Dictionary::Remove(Object* dict, std::string_view key) {
    auto& items = Entries(dict)->items;
    auto found = items.find(key);
    if (found == items.end())
        return false;
    // Follows the same order as ObjectArray::Remove: the entry leaves the map before the value's
    // reference is dropped at the return.
    Ref<Object> removed = std::move(found->second);
    items.erase(found);
    return true;
}

int32_t Dictionary::Count(Object* dict) {
    return static_cast<int32_t>(Entries(dict)->items.size());
}
