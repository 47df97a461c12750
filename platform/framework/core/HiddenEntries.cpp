/*
 * Writes the rows a framework class table needs but does not really offer: placeholder members and
 * properties that fill the reserved tail of the table, and the rows that list the init and exit
 * routines as hidden private members.
 */
#include "platform/framework/core/HiddenEntries.h"

#include <string>

void WriteHiddenMembers(ClassTable* cls, int32_t from) {
    // Runs up to the table's own member count, so calling it with from equal to that count writes
    // nothing.
    for (int32_t i = from; i < cls->memberCount; ++i) {
        // The name carries the entry number; for example, from 25 with a count of 28 writes
        // _mReserved25, _mReserved26 and _mReserved27.
        std::string name = "_mReserved" + std::to_string(i);
        WriteMember(cls, {.index = i,
                          .name = name.c_str(),
                          .scope = "Private",
                          .hidden = true,
                          .signature = "%%"});
    }
}

void WriteHiddenProperties(ClassTable* cls, int32_t from) {
    // The same walk as above over properties, with each placeholder typed as a 4-byte integer.
    for (int32_t i = from; i < cls->propertyCount; ++i) {
        std::string name = "_mReservedProperty" + std::to_string(i);
        WriteProperty(cls, {.index = i,
                            .name = name.c_str(),
                            .scope = "Private",
                            .hidden = true,
                            .typeCode = "i4"});
    }
}

// The caller chooses the entry; the routine is the same function also set as the table's init or
// exit.
MethodSlotRow InitRoutine(int32_t entry, ObjectRoutine init) {
    return OwnMethod(entry, "__Init", Scope::Private, kHidden, Untyped("%%"), init);
}

MethodSlotRow ExitRoutine(int32_t entry, ObjectRoutine exit) {
    return OwnMethod(entry, "__Exit", Scope::Private, kHidden, Untyped("%%"), exit);
}
