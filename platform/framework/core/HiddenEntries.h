#pragma once

#include <cstdint>

#include "platform/runtime/ClassBuilder.h"
#include "platform/runtime/ClassTable.h"

// A framework class's table has the member and property counts that classes deriving from it
// number on from. Entries beyond what the class really offers are the framework's own reserved
// entries: private, marked "Hidden" (so introspection leaves them out), with no function or
// accessor. These fill entries [from, count) of the class's own part of the table.
void WriteHiddenMembers(ClassTable* cls, int32_t from);
void WriteHiddenProperties(ClassTable* cls, int32_t from);

// The rows of a class's init and exit routines as the hidden private members "__Init" and
// "__Exit" at the entries given (a row for WriteMethods).
MethodSlotRow InitRoutine(int32_t entry, ObjectRoutine init);
MethodSlotRow ExitRoutine(int32_t entry, ObjectRoutine exit);
