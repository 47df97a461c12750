#pragma once

#include <cstdint>
#include <initializer_list>

#include "platform/runtime/Runtime.h"

// A row for a method that sits in a virtual slot and has no member entry: AppleEvent's methods are
// reached through its virtual table and by their own names, and its table lists no members, so
// VirtualMethod, which writes a member entry too, does not fit. The slot constant's function type
// must be the function's own, as for VirtualMethod.
struct VirtualSlotRow {
    int32_t slot;
    Function function;
};

template <class Sig>
VirtualSlotRow VirtualSlot(Slot<Sig> slot, typename SlotCall<Sig>::Pointer function) {
    return {slot.number, Fn(function)};
}

// Writes every row into the class's virtual table. A slot outside the table, or one that two rows
// write, raises a RuntimeException that names the class and the slot.
void WriteVirtualSlots(ClassTable* cls, std::initializer_list<VirtualSlotRow> rows);
