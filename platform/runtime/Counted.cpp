/*
 * Maps each counted thing's 32-bit handle to its pointer. Constructing a Counted registers it,
 * reusing a freed handle if any or appending a slot, and gives it a new serial; destroying it
 * clears the slot and queues the handle for reuse. Each growth of the slot vector republishes its
 * storage into gHandleSlots for the inline resolver.
 */
#include "platform/runtime/Counted.h"

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace runtime_detail {
HandleSlots gHandleSlots;
}  // namespace runtime_detail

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
            // Reusing a slot leaves the vector's size and storage unchanged, so nothing needs
            // republishing.
            slots_[handle] = item;
        } else {
            if (slots_.size() >= UINT32_MAX) {
                std::fputs("appframework: out of object handles\n", stderr);
                std::abort();
            }
            handle = static_cast<uint32_t>(slots_.size());
            slots_.push_back(item);
            // push_back may move the storage; without publishing, resolvers would read the freed
            // buffer.
            publish();
        }
        item->handle_ = handle;
        // Serials only increase, so a weak reference to a handle's previous owner fails its serial
        // check.
        item->serial_ = ++lastSerial_;
        ++live_;
    }

    void remove(Counted* item) {
        slots_[item->handle_] = nullptr;
        free_.push_back(item->handle_);
        --live_;
    }

    int64_t live() const { return live_; }

  private:
    CountedRegistry() {
        slots_.push_back(nullptr);  // handle 0 is nil
        publish();
    }
    void publish() {
        runtime_detail::gHandleSlots = {slots_.data(), static_cast<uint32_t>(slots_.size())};
    }

    std::vector<Counted*> slots_;
    std::vector<uint32_t> free_;
    uint64_t lastSerial_ = 0;
    int64_t live_ = 0;
};

Counted::Counted(Kind kind) : kind_(kind) {
    CountedRegistry::instance().add(this);
}

Counted::~Counted() {
    CountedRegistry::instance().remove(this);
}

void Counted::destroy() {
    delete this;
}

int64_t RuntimeLiveCount() {
    return CountedRegistry::instance().live();
}
