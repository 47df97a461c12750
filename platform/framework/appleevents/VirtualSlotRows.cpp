/*
 * Writes rows into a class's virtual table, checking each slot against the table size and against
 * repeats within the same call.
 */
#include "platform/framework/appleevents/VirtualSlotRows.h"

#include <string>
#include <vector>

void WriteVirtualSlots(ClassTable* cls, std::initializer_list<VirtualSlotRow> rows) {
    // Tracks only the rows of this call, so a later call may overwrite slots written earlier.
    std::vector<bool> written(static_cast<size_t>(cls->slotCount), false);
    for (const VirtualSlotRow& row : rows) {
        std::string where =
            std::string(cls->nameView()) + "'s virtual slot " + std::to_string(row.slot);
        // The range check comes before indexing. For example, with slotCount 23, slot 23 raises
        // "AppleEvent's virtual slot 23 lies outside its table of 23".
        if (row.slot < 0 || row.slot >= cls->slotCount) {
            RaiseRuntimeException(where + " lies outside its table of " +
                                  std::to_string(cls->slotCount));
        }
        if (written[row.slot])
            RaiseRuntimeException(where + " is written by two rows");
        written[row.slot] = true;
        cls->vtable[row.slot] = row.function;
    }
}
