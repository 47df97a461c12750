/*
 * Lists a class table's members and properties, minus those carrying a "Hidden" attribute, and
 * reads or writes a property by name. Name lookups go through RuntimeFindProperty and the class's
 * property index, which ignores letter case. GetProperty and SetProperty then pass the entry's
 * getter or setter, the object and the entry's offset word to the entry's introspection accessor,
 * which boxes or unboxes the Variant.
 */
#include "platform/runtime/Introspection.h"

#include "platform/runtime/PropertyBlob.h"

namespace Introspection {

bool IsHidden(const AttributeRecord* records, int32_t count) {
    for (int32_t i = 0; i < count; ++i) {
        // The comparison is exact, so an attribute spelled "hidden" does not hide anything.
        if (String::ViewOf(records[i].name) == "Hidden")
            return true;
    }
    return false;
}

std::vector<const MemberEntry*> Members(const ClassTable* cls) {
    std::vector<const MemberEntry*> visible;
    for (int32_t i = 0; i < cls->memberCount; ++i) {
        const MemberEntry& entry = cls->members[i];
        // Entries without a name are skipped along with hidden ones, and table order is kept.
        if (entry.name && !IsHidden(entry.attributes, entry.attributeCount)) {
            visible.push_back(&entry);
        }
    }
    return visible;
}

std::vector<const PropertyEntry*> Properties(const ClassTable* cls) {
    std::vector<const PropertyEntry*> visible;
    for (int32_t i = 0; i < cls->propertyCount; ++i) {
        const PropertyEntry& entry = cls->properties[i];
        if (entry.name && !IsHidden(entry.attributes, entry.attributeCount)) {
            visible.push_back(&entry);
        }
    }
    return visible;
}

const PropertyEntry* FindProperty(const ClassTable* cls, std::string_view name) {
    return RuntimeFindProperty(cls, name);
}

namespace {
const PropertyEntry& RequireProperty(Object* obj, std::string_view name) {
    if (!obj)
        RaiseNilObjectException();
    // RequireProperty checks for a nil object before classTable() is called on it.
    const PropertyEntry* entry = RuntimeFindProperty(obj->classTable(), name);
    if (!entry) {
        RaiseRuntimeException(std::string(obj->classTable()->nameView()) + " has no property \"" +
                              std::string(name) + "\"");
    }
    return *entry;
}
}  // namespace

Variant GetProperty(Object* obj, std::string_view name) {
    const PropertyEntry& entry = RequireProperty(obj, name);
    if (!entry.introspectionGetter) {
        RaiseRuntimeException("property \"" + std::string(name) + "\" cannot be read");
    }
    return entry.introspectionGetter(entry.getter, obj, entry.offset);
}

void SetProperty(Object* obj, std::string_view name, const Variant& value) {
    const PropertyEntry& entry = RequireProperty(obj, name);
    // Writing requires both accessors here. Reading checks only the introspection getter, because
    // a missing getter is raised inside that accessor.
    if (!entry.introspectionSetter || !entry.setter) {
        RaiseRuntimeException("property \"" + std::string(name) + "\" cannot be written");
    }
    entry.introspectionSetter(entry.setter, obj, entry.offset, value);
}

namespace detail {
// Builds a message such as "the member takes 2 arguments, not 3".
void RaiseArgumentCount(size_t wanted, size_t given) {
    RaiseRuntimeException("the member takes " + std::to_string(wanted) + " arguments, not " +
                          std::to_string(given));
}
}  // namespace detail

}  // namespace Introspection
