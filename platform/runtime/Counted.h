#pragma once

#include <cassert>
#include <cstdint>

#include "platform/runtime/Ref.h"

// The base of everything the runtime counts: Strings, Objects and Delegates.
//
// Every counted thing gets a 32-bit handle when it is made. Instance data stores references as
// these handles (0 for nil), so that every field offset of a class holds exactly as declared on a
// 64-bit machine. A handle is given back when its owner is destroyed; a weak reference pairs the
// handle with the owner's serial number so that a reused handle is never mistaken for the old one.
class Counted {
  public:
    enum class Kind : uint8_t { String, Object, Delegate };

    Counted(const Counted&) = delete;
    Counted& operator=(const Counted&) = delete;

    Kind kind() const { return kind_; }
    uint32_t handle() const { return handle_; }
    uint64_t serial() const { return serial_; }
    int32_t refCount() const { return refCount_; }

    // Adds one reference.
    void retain() { ++refCount_; }
    // Drops one reference; the last one destroys the thing (through its kind's release path).
    // Inline: every event raise and field store passes here.
    void release() {
        assert(refCount_ > 0 && "reference count underflow");
        if (--refCount_ == 0)
            destroy();
    }

  protected:
    explicit Counted(Kind kind);
    virtual ~Counted();
    // Called when the last reference is dropped. The default deletes the thing.
    virtual void destroy();

  private:
    friend class CountedRegistry;
    int32_t refCount_ = 1;
    uint32_t handle_ = 0;
    uint64_t serial_ = 0;
    Kind kind_;
};

// The number of Strings, Objects and Delegates alive right now. Tests read it before and after a
// stretch of work to prove that the work gave back every reference it took.
int64_t RuntimeLiveCount();

namespace runtime_detail {
// The handle table's slots as the registry in Counted.cpp last published them (it republishes
// them whenever the table grows), so that resolving a handle is a few loads and no call.
struct HandleSlots {
    Counted* const* items = nullptr;
    uint32_t count = 0;
};
extern HandleSlots gHandleSlots;
}  // namespace runtime_detail

// The counted thing behind a handle, or nullptr for 0 or a handle that is not in use.
inline Counted* RuntimeResolveHandle(uint32_t handle) {
    const runtime_detail::HandleSlots& table = runtime_detail::gHandleSlots;
    return handle < table.count ? table.items[handle] : nullptr;
}

// A reference that does not keep its target alive, typed by what it was made from. Its methods:
// get() gives back the target, or nil once the target is gone, without adding a reference;
// strong() gives a Ref<T> to the target (nil once it is gone) for a caller that keeps it while it
// works; isNil() answers whether it was made from nil.
template <class T>
class WeakRef {
  public:
    WeakRef() = default;
    explicit WeakRef(T* target)
        : handle_(target ? target->handle() : 0), serial_(target ? target->serial() : 0) {}
    T* get() const {
        Counted* target = RuntimeResolveHandle(handle_);
        // A live thing with the same handle and serial is the very one this was made from.
        return target && target->serial() == serial_ ? static_cast<T*>(target) : nullptr;
    }
    Ref<T> strong() const { return Ref<T>(get()); }
    bool isNil() const { return handle_ == 0; }

  private:
    uint32_t handle_ = 0;
    uint64_t serial_ = 0;
};
