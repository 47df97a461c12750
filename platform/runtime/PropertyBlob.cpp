/*
 * Applies a packed blob of name and value pairs to an object by calling each named property's
 * setter, and looks up properties by name without regard to letter case. PropertyIndex is an
 * open-addressed hash table built once per class on first use and cached in the class table. Each
 * slot holds a name hash, a property index and the blob encoding of that property's type.
 * BlobReader walks the blob entry by entry: a name ended by a 0x20 byte, then a value whose width
 * depends on the encoding. A malformed entry raises UnsupportedFormatException naming the entry,
 * its byte position and the class, and entries applied before it stay applied.
 */
#include "platform/runtime/PropertyBlob.h"

#include <string>

#include "platform/runtime/Calls.h"
#include "platform/runtime/Exceptions.h"
#include "platform/runtime/Object.h"
#include "platform/runtime/String.h"
#include "platform/runtime/TypeCodes.h"

namespace {

char Lower(char c) {
    // Only ASCII capitals are folded; other bytes pass through unchanged.
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// A cheap hash of a name, blind to letter case: its length and four of its bytes with bit 5 set
// (which maps each capital onto its small letter). Other bytes may collide; SameName decides.
uint32_t NameHash(std::string_view name) {
    size_t n = name.size();
    if (n == 0)
        return 0;
    auto at = [&](size_t i) {
        return static_cast<uint32_t>(static_cast<uint8_t>(name[i]) | 0x20u);
    };
    uint32_t hash = static_cast<uint32_t>(n) * 0x9E3779B1u;
    // For a one-byte name, all four sampled positions are byte 0. Setting bit 5 also merges some
    // non-letters, such as '@' (0x40) with '`' (0x60), so "@" and "`" hash alike and only SameName
    // separates them.
    hash ^= at(0) | (at(n - 1) << 8) | (at(n / 2) << 16) | (at(n > 1 ? 1 : 0) << 24);
    hash *= 0x85EBCA6Bu;
    return hash ^ (hash >> 15);
}

// Blobs mostly spell names as declared, so an exact comparison settles most look-ups.
bool SameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    // Equal bytes settle the match without the per-byte folding loop.
    if (a == b)
        return true;
    for (size_t i = 0; i < a.size(); ++i) {
        if (Lower(a[i]) != Lower(b[i]))
            return false;
    }
    return true;
}

// Byte i of a slice of the blob, as the unsigned value it carries.
uint32_t ByteAt(std::string_view bytes, size_t i) {
    return static_cast<uint8_t>(bytes[i]);
}

uint32_t ReadBigEndian32(std::string_view bytes) {
    // The first byte is the most significant: bytes 00 00 01 02 read as 258.
    return (ByteAt(bytes, 0) << 24) | (ByteAt(bytes, 1) << 16) | (ByteAt(bytes, 2) << 8) |
           ByteAt(bytes, 3);
}

// Walks one blob, keeping the position and the entry number for error messages.
class BlobReader {
  public:
    BlobReader(Object* obj, std::string_view blob, const PropertyIndex& index)
        : obj_(obj), index_(index), blob_(blob) {}

    void applyAll() {
        // Entries follow each other with no separator. The loop stops only when the position
        // reaches the end exactly, and a truncated last entry raises inside take or the name
        // search.
        while (pos_ < blob_.size()) {
            ++entry_;
            applyEntry();
        }
    }

  private:
    [[noreturn]] void fail(const std::string& why) const {
        std::string where = "property blob entry " + std::to_string(entry_);
        if (!name_.empty())
            where += " (\"" + std::string(name_) + "\")";
        where += " at byte " + std::to_string(entryStart_) + " for " +
                 std::string(obj_->classTable()->nameView());
        RaiseException(UnsupportedFormatException::Lookup_(), where + ": " + why);
    }

    std::string_view take(size_t width, const char* what) {
        // pos_ never passes the blob's size, so this subtraction cannot wrap.
        size_t remaining = blob_.size() - pos_;
        if (width > remaining) {
            fail(std::string(what) + " needs " + std::to_string(width) + " bytes but only " +
                 std::to_string(remaining) + " remain");
        }
        std::string_view taken = blob_.substr(pos_, width);
        pos_ += width;
        return taken;
    }

    void applyEntry() {
        entryStart_ = pos_;
        name_ = {};
        // A name ends at the first 0x20 byte, so a blob cannot name a property whose name contains
        // a space.
        size_t blank = blob_.find('\x20', pos_);
        if (blank == std::string_view::npos)
            fail("the name runs to the end of the blob without its 0x20 byte");
        if (blank == pos_)
            fail("the entry has an empty name");
        name_ = blob_.substr(pos_, blank - pos_);
        pos_ = blank + 1;

        BlobEncoding encoding = BlobEncoding::Unsupported;
        const PropertyEntry* property = index_.find(name_, &encoding);
        if (!property)
            fail("no property of that name");
        // The checks run in a fixed order: an unknown name first, then an unsupported type, then a
        // property without a setter.
        if (encoding == BlobEncoding::Unsupported) {
            fail("a blob cannot carry a value of type \"" +
                 std::string(String::ViewOf(property->typeCode)) + "\"");
        }
        if (!property->setter)
            fail("the property is read-only");

        Function setter = property->setter;
        // The property's offset word is passed to the setter as its second argument, as the
        // introspection accessors do.
        int32_t word = property->offset;
        switch (encoding) {
            case BlobEncoding::Int32: {
                // The conversion to int32_t makes bytes FF FF FF FE read as -2.
                auto value = static_cast<int32_t>(ReadBigEndian32(take(4, "the Int32 value")));
                CallWord<void(Object*, int32_t, int32_t)>(setter, obj_, word, value);
                break;
            }
            case BlobEncoding::Boolean: {
                uint32_t value = ByteAt(take(1, "the Boolean value"), 0);
                // Any byte other than 0 or 1 is rejected rather than treated as true.
                if (value > 1)
                    fail("a Boolean byte must be 0 or 1, not " + std::to_string(value));
                CallWord<void(Object*, int32_t, bool)>(setter, obj_, word, value == 1);
                break;
            }
            case BlobEncoding::Color: {
                std::string_view rgb = take(3, "the Color value");
                // Three bytes 12 34 56 give the color 0x123456, with the top byte zero.
                uint32_t value = (ByteAt(rgb, 0) << 16) | (ByteAt(rgb, 1) << 8) | ByteAt(rgb, 2);
                CallWord<void(Object*, int32_t, uint32_t)>(setter, obj_, word, value);
                break;
            }
            case BlobEncoding::String: {
                // The 32-bit length is checked by take against the bytes that remain, so an
                // oversized length fails before any text is read.
                uint32_t length = ReadBigEndian32(take(4, "the String length"));
                Ref<String> value = String::Make(take(length, "the String text"));
                CallWord<void(Object*, int32_t, String*)>(setter, obj_, word, value.get());
                break;
            }
            // This case is never reached, because an Unsupported encoding already raised above.
            case BlobEncoding::Unsupported:
                break;
        }
    }

    Object* obj_;
    const PropertyIndex& index_;
    std::string_view blob_;
    size_t pos_ = 0;
    size_t entryStart_ = 0;
    int entry_ = 0;
    std::string_view name_;
};

}  // namespace

PropertyIndex::PropertyIndex(const ClassTable* cls) : cls_(cls) {
    size_t capacity = 8;
    // The capacity is the smallest power of two, starting at 8, that is at least twice the
    // property count plus 2. For 5 properties the minimum is 12, giving 16. The table stays under
    // half full, so a probe always finds a free slot, and capacity - 1 works as a mask.
    while (capacity < static_cast<size_t>(cls->propertyCount) * 2 + 2)
        capacity *= 2;
    slots_.resize(capacity);
    mask_ = static_cast<uint32_t>(capacity - 1);
    for (int32_t i = 0; i < cls->propertyCount; ++i) {
        const PropertyEntry& entry = cls->properties[i];
        std::string_view name = String::ViewOf(entry.name);
        if (name.empty())
            continue;
        uint32_t hash = NameHash(name);
        // Collisions are resolved by linear probing, wrapping through the mask.
        for (uint32_t at = hash & mask_;; at = (at + 1) & mask_) {
            Slot& slot = slots_[at];
            // A slot with a negative index counts as free.
            if (slot.index < 0 ||
                (slot.hash == hash &&
                 SameName(String::ViewOf(cls->properties[slot.index].name), name))) {
                // A free slot, or the same name again: the later declaration wins.
                slot = {hash, i, BlobEncodingOf(String::ViewOf(entry.typeCode))};
                break;
            }
        }
    }
}

const PropertyIndex::Slot* PropertyIndex::findSlot(std::string_view name) const {
    uint32_t hash = NameHash(name);
    for (uint32_t at = hash & mask_;; at = (at + 1) & mask_) {
        const Slot& slot = slots_[at];
        // Reaching a free slot ends a miss. Because the table is never full, the loop always
        // terminates.
        if (slot.index < 0)
            return nullptr;
        if (slot.hash == hash &&
            SameName(String::ViewOf(cls_->properties[slot.index].name), name)) {
            return &slot;
        }
    }
}

const PropertyEntry* PropertyIndex::find(std::string_view name) const {
    const Slot* slot = findSlot(name);
    return slot ? &cls_->properties[slot->index] : nullptr;
}

const PropertyEntry* PropertyIndex::find(std::string_view name, BlobEncoding* encoding) const {
    const Slot* slot = findSlot(name);
    // On a miss, *encoding is left untouched, so the caller's initial value remains.
    if (!slot)
        return nullptr;
    *encoding = slot->encoding;
    return &cls_->properties[slot->index];
}

namespace {
// The class's index, built on its first use; the class table does not change after its build.
const PropertyIndex& IndexOf(const ClassTable* cls) {
    // The index is built on the first call and cached on the class table, and later calls return
    // the same index.
    auto* mutableClass = const_cast<ClassTable*>(cls);
    if (!mutableClass->propertyIndex) {
        mutableClass->propertyIndex = std::make_unique<PropertyIndex>(cls);
    }
    return *mutableClass->propertyIndex;
}
}  // namespace

const PropertyEntry* RuntimeFindProperty(const ClassTable* cls, std::string_view name) {
    // A nil class finds nothing instead of raising.
    return cls ? IndexOf(cls).find(name) : nullptr;
}

void SetProperties_(Object* obj, std::string_view blob) {
    if (!obj)
        RaiseNilObjectException();
    // The protector keeps obj alive while setters run, even if a setter drops the caller's last
    // reference to it.
    Ref<Object> protector(obj);
    BlobReader(obj, blob, IndexOf(obj->classTable())).applyAll();
}

void SetProperties_(Object* obj, String* blob) {
    // The reader walks the blob's bytes while setters run; a setter that dropped the caller's
    // last reference to the blob must not leave it reading freed memory.
    Ref<String> held(blob);
    SetProperties_(obj, String::ViewOf(blob));
}
