#pragma once

#include <cstdint>
#include <cstring>
#include <memory>

#include "platform/runtime/ClassTable.h"
#include "platform/runtime/Counted.h"
#include "platform/runtime/Ref.h"

class Variant;

// Native state that a framework class keeps beside an object's instance data (a widget, a
// timer, a control table). The framework class's init routine makes it; the object owns it.
class NativePart {
  public:
    virtual ~NativePart() = default;
};

// A runtime object: its class, its virtual table, its event table and its instance data of
// exactly the class's instance size. The first 24 bytes of the instance data are the framework's
// header and stay zero here; the class, virtual table, event table and reference count live in
// this C++ object beside the data.
class Object final : public Counted {
  public:
    ClassTable* classTable() const { return class_; }
    Function* vtable() const { return vtable_; }
    // The object's event table: the class's until the first delegate is bound, then its own copy.
    EventEntry* events() const { return events_; }
    int32_t eventCount() const { return class_->eventCount; }
    // Gives the object an event table of its own (a copy of the class's) if it has none yet.
    EventEntry* ownEvents();

    uint8_t* data() { return data_.get(); }
    const uint8_t* data() const { return data_.get(); }
    int32_t size() const { return class_->instanceSize; }

    // Gives the object its native part; read it back through NativePartOf, which checks the class.
    void setNative(std::unique_ptr<NativePart> part) { native_ = std::move(part); }

    // Generic accessors of an object reference stored at a byte offset: Get returns a new
    // reference; Set keeps a reference on the new value and drops the one on the old.
    static Ref<Object> Get(Object* obj, int32_t offset);
    static void Set(Object* obj, int32_t offset, Object* value);

    struct Introspection {
        static Variant GetValue(Function getter, Object* obj, int32_t word);
        static void SetValue(Function setter, Object* obj, int32_t word, const Variant& value);
    };

    // Raw field access at a byte offset, bounds-checked against the instance size.
    template <class T>
    T field(int32_t offset) const {
        checkField(offset, sizeof(T));
        T value;
        std::memcpy(&value, data_.get() + offset, sizeof(T));
        return value;
    }
    template <class T>
    void setField(int32_t offset, T value) {
        checkField(offset, sizeof(T));
        std::memcpy(data_.get() + offset, &value, sizeof(T));
    }

  private:
    friend Ref<Object> RuntimeNewObject(ClassTable* cls);
    // The one reader of native_: a part is reached only after its owner's class is checked.
    friend NativePart* RuntimeCheckedNativePart(Object* obj, const ClassTable* owner);
    explicit Object(ClassTable* cls);
    ~Object() override;
    void destroy() override;
    // Inline: every generic accessor checks its offset, and a field store must stay cheap.
    void checkField(int32_t offset, size_t width) const {
        if (offset < 0 || static_cast<int64_t>(offset) + static_cast<int64_t>(width) >
                              static_cast<int64_t>(class_->instanceSize)) {
            raiseBadField(offset);
        }
    }
    [[noreturn]] void raiseBadField(int32_t offset) const;

    ClassTable* class_;
    Function* vtable_;
    EventEntry* events_;
    std::unique_ptr<EventEntry[]> ownEvents_;
    std::unique_ptr<uint8_t[]> data_;
    std::unique_ptr<NativePart> native_;
    bool destroying_ = false;
};

// The native part that the class `owner` makes for its objects in its init routine, reached only
// after a check: a nil object raises NilObjectException, an object whose class does not derive
// from owner raises IllegalCastException, so one class's part is never read as another's, and an
// object without a part (its init routine did not finish) raises a RuntimeException.
NativePart* RuntimeCheckedNativePart(Object* obj, const ClassTable* owner);

// The one way to a native part: Part is the type that owner's init routine gives its objects.
template <class Part>
Part* NativePartOf(Object* obj, const ClassTable* owner) {
    return static_cast<Part*>(RuntimeCheckedNativePart(obj, owner));
}

// A new object of the class with one reference for the caller: instance data of the class's size,
// zeroed, and the init routines of the class's ancestors and then of the class run on it. Its
// constructor has not run. An interface or a class without instance size raises a
// RuntimeException.
Ref<Object> RuntimeNewObject(ClassTable* cls);

// The framework's names for adding and dropping an object reference. All accept nil.
void RuntimeLockObject(Object* obj);
void RuntimeUnlockObject(Object* obj);
// Adds a reference to newValue, then drops the one of oldValue: the counted store of a field.
void RuntimeLockUnlockObjects(Object* newValue, Object* oldValue);

// Helpers for the 32-bit references that instance data holds.
Object* RuntimeObjectFromHandle(uint32_t handle);
