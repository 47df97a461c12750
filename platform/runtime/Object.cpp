/*
 * Creates, stores and tears down runtime objects. RuntimeNewObject allocates zeroed instance data
 * and runs the init routines root class first. When the last reference goes, destroy runs the
 * nearest destructor, then the exit routines most derived first, then releases the delegates bound
 * in the object's own event table and drops the native part. Object references inside instance
 * data are 32-bit handles; Get and Set resolve them and keep counts through the Lock and Unlock
 * functions. A native part can be reached only after its owner's class has been checked.
 */
#include "platform/runtime/Object.h"

#include <algorithm>
#include <exception>
#include <string>
#include <vector>

#include "platform/runtime/Calls.h"
#include "platform/runtime/Delegate.h"
#include "platform/runtime/Exceptions.h"
#include "platform/runtime/String.h"

Object::Object(ClassTable* cls)
    : Counted(Kind::Object),
      class_(cls),
      vtable_(cls->vtable),
      events_(cls->events),
      data_(new uint8_t[cls->instanceSize]()) {}

Object::~Object() = default;

EventEntry* Object::ownEvents() {
    if (!ownEvents_) {
        int32_t count = class_->eventCount;
        // With no events, one entry is still allocated so that events_ becomes a non-null private
        // pointer; copy_n of zero entries copies nothing.
        ownEvents_.reset(new EventEntry[count > 0 ? count : 1]);
        std::copy_n(class_->events, count, ownEvents_.get());
        events_ = ownEvents_.get();
    }
    return events_;
}

void Object::raiseBadField(int32_t offset) const {
    RaiseRuntimeException("field at offset " + std::to_string(offset) + " lies outside the " +
                          std::to_string(class_->instanceSize) + "-byte instance of " +
                          std::string(class_->nameView()));
}

// The last reference is gone: the class's destructor, then the exit routines of the class and of
// each ancestor, most derived first, then the bound delegates and the native part. The object
// holds a reference of its own meanwhile, so that a routine that takes and drops a protector
// reference does not destroy it twice. Nothing may escape from here: an exception raised by a
// routine is reported, and the teardown goes on.
void Object::destroy() {
    retain();
    destroying_ = true;
    auto guarded = [](auto&& step) {
        try {
            step();
        } catch (const RaisedException& e) {
            RuntimeReportException(e.object());
        } catch (...) {
            RuntimeReportForeignException(std::current_exception());
        }
    };
    // Only the first destructor found, walking up from the object's own class, is called. If C has
    // none and its parent B has one, B's runs and the loop stops before A.
    for (ClassTable* cls = class_; cls; cls = cls->parent) {
        if (cls->destructor) {
            guarded([&] { CallWord<void(Object*)>(cls->destructor, this); });
            break;
        }
    }
    for (ClassTable* cls = class_; cls; cls = cls->parent) {
        if (cls->exit)
            guarded([&] { cls->exit(this); });
    }
    // Only an object's own event table holds bound delegates. Each entry is cleared before its
    // delegate is released, so it never points at a released delegate.
    if (ownEvents_) {
        for (int32_t i = 0; i < class_->eventCount; ++i) {
            if (Delegate* bound = std::exchange(ownEvents_[i].delegate, nullptr))
                bound->release();
        }
    }
    guarded([this] { native_.reset(); });
    delete this;
}

Ref<Object> RuntimeNewObject(ClassTable* cls) {
    // A class whose instance size is below the 24-byte header is rejected, as is any class whose
    // kind is nonzero. A nil class is named "a nil class" in the message.
    if (!cls || cls->kind != 0 || cls->instanceSize < 24) {
        RaiseRuntimeException("cannot make an object of " +
                              std::string(cls ? cls->nameView() : "a nil class"));
    }
    Ref<Object> obj = Ref<Object>::adopt(new Object(cls));
    std::vector<ClassTable*> chain;
    for (ClassTable* c = cls; c; c = c->parent)
        chain.push_back(c);
    // The chain is collected most derived first and walked in reverse. For C derived from B
    // derived from A, init runs for A, then B, then C.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        if ((*it)->init)
            (*it)->init(obj.get());
    }
    return obj;
}

void RuntimeLockObject(Object* obj) {
    if (obj)
        obj->retain();
}

void RuntimeUnlockObject(Object* obj) {
    if (obj)
        obj->release();
}

// The lock comes first, so passing the same object as both arguments never lets its count reach
// zero.
void RuntimeLockUnlockObjects(Object* newValue, Object* oldValue) {
    RuntimeLockObject(newValue);
    RuntimeUnlockObject(oldValue);
}

Object* RuntimeObjectFromHandle(uint32_t handle) {
    Counted* item = RuntimeResolveHandle(handle);
    // A handle that resolves to nothing, or to an item that is not an object, gives nullptr rather
    // than a wrong cast.
    return item && item->kind() == Counted::Kind::Object ? static_cast<Object*>(item) : nullptr;
}

Ref<Object> Object::Get(Object* obj, int32_t offset) {
    if (!obj)
        RaiseNilObjectException();
    return Ref<Object>(RuntimeObjectFromHandle(obj->field<uint32_t>(offset)));
}

void Object::Set(Object* obj, int32_t offset, Object* value) {
    if (!obj)
        RaiseNilObjectException();
    // The old value is resolved before the field changes, and the new value is locked before the
    // old one is unlocked. Storing the object already in the field therefore keeps its count above
    // zero throughout.
    Object* old = RuntimeObjectFromHandle(obj->field<uint32_t>(offset));
    RuntimeLockObject(value);
    obj->setField<uint32_t>(offset, value ? value->handle() : 0);
    RuntimeUnlockObject(old);
}

NativePart* RuntimeCheckedNativePart(Object* obj, const ClassTable* owner) {
    if (!obj)
        RaiseNilObjectException();
    // The cast check raises for a class that does not derive from owner before native_ is read.
    RuntimeCheckCast(obj, owner);
    NativePart* part = obj->native_.get();
    if (!part)
        RaiseRuntimeException("a " + std::string(obj->classTable()->nameView()) +
                              " has no native part of " + std::string(owner->nameView()));
    return part;
}
