#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/runtime/ClassTable.h"
#include "platform/runtime/TypeCodes.h"

class Object;
class String;

// A class's property names, letter case ignored, for look-up without a scan. Built on a class's
// first look-up by name; where a class and its parent both declare a name, the class's own entry
// (the later one) wins.
class PropertyIndex {
  public:
    explicit PropertyIndex(const ClassTable* cls);
    const PropertyEntry* find(std::string_view name) const;
    // The same, also giving the blob encoding of the entry's type code (worked out once, when
    // the index is built, so that applying a blob compares no type codes).
    const PropertyEntry* find(std::string_view name, BlobEncoding* encoding) const;

  private:
    struct Slot {
        uint32_t hash = 0;
        int32_t index = -1;
        BlobEncoding encoding = BlobEncoding::Unsupported;
    };
    const Slot* findSlot(std::string_view name) const;
    const ClassTable* cls_;
    std::vector<Slot> slots_;
    uint32_t mask_ = 0;
};

// The property entry of that name in the class's property table (which holds its ancestors'
// entries too), letter case ignored; nullptr when there is none.
const PropertyEntry* RuntimeFindProperty(const ClassTable* cls, std::string_view name);

// Applies a property blob to the object: each entry is a property name, one 0x20 byte and a value
// whose width follows the property's declared type code ("i4" and "i4<Enum>" 4 bytes big-endian,
// "b" one byte 0 or 1, "s" a 4-byte big-endian length and the bytes, "c" three bytes R, G, B).
// Entries are applied in order through each property's setter, with the object and the entry's
// offset word. An entry that cannot be applied (no name, an unknown name, a type that blobs
// cannot carry, a read-only property, a value past the blob's end, a Boolean byte other than 0
// or 1) raises UnsupportedFormatException naming the entry and the reason; the entries before it
// keep their effect. Nothing is ever read past the blob's end.
void SetProperties_(Object* obj, String* blob);
void SetProperties_(Object* obj, std::string_view blob);
