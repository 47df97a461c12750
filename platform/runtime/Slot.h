#pragma once

#include <cstdint>

class Object;

// A virtual slot or an event entry that knows the function type of what it holds, so that a call
// restates nothing: `CallSlot(window, Window::kUnifiedCloseSlot)` casts the slot's word back to
// bool(Object*) because the constant says so. A class declares one constant per slot in its
// header; its table rows and every caller use that constant, never the bare number.
template <class Sig>
struct Slot {
    int32_t number;
};

template <class Sig>
struct EventSlot {
    int32_t number;
};
