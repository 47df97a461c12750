#include "platform/runtime/Counted.h"

#include <cassert>
#include <cstdio>
#include <cstdlib>
#include <vector>

// The handle table. Everything runs on the main thread, so it takes no lock.
class CountedRegistry {
public:
    static CountedRegistry& instance() {
        static CountedRegistry* registry = new CountedRegistry();  // outlives every static object
        return *registry;
    }

    void add(Counted* item) {
        uint32_t handle;
        if (!free_.empty()) {
            handle = free_.back();
            free_.pop_back();
            slots_[handle] = item;
        } else {
            if (slots_.size() >= UINT32_MAX) {
                std::fputs("appframework: out of object handles\n", stderr);
                std::abort();
            }
            handle = static_cast<uint32_t>(slots_.size());
            slots_.push_back(item);
        }
        item->handle_ = handle;
        item->serial_ = ++lastSerial_;
        ++live_;
    }

    void remove(Counted* item) {
        slots_[item->handle_] = nullptr;
        free_.push_back(item->handle_);
        --live_;
    }

    Counted* resolve(uint32_t handle) const {
        return handle < slots_.size() ? slots_[handle] : nullptr;
    }

    int64_t live() const { return live_; }

private:
    CountedRegistry() { slots_.push_back(nullptr); }  // handle 0 is nil

    std::vector<Counted*> slots_;
    std::vector<uint32_t> free_;
    uint64_t lastSerial_ = 0;
    int64_t live_ = 0;
};

Counted::Counted(Kind kind) : kind_(kind) { CountedRegistry::instance().add(this); }

Counted::~Counted() { CountedRegistry::instance().remove(this); }

void Counted::destroy() { delete this; }

void Counted::release() {
    assert(refCount_ > 0 && "reference count underflow");
    if (--refCount_ == 0) {
        destroy();
    }
}

int64_t RuntimeLiveCount() { return CountedRegistry::instance().live(); }

Counted* RuntimeResolveHandle(uint32_t handle) {
    return CountedRegistry::instance().resolve(handle);
}

Counted* WeakHandle::get() const {
    Counted* target = RuntimeResolveHandle(handle_);
    return target && target->serial() == serial_ ? target : nullptr;
}
