#pragma once

#include <cstdint>
#include <initializer_list>

#include "platform/runtime/ClassTable.h"

// A framework class's table has the member and property counts that classes deriving from it
// number on from. Entries beyond what the class really offers are the framework's own reserved
// entries: private, marked "Hidden" (so introspection leaves them out), with no function or
// accessor. These fill entries [from, count) of the class's own part of the table.
void WriteHiddenMembers(ClassTable* cls, int32_t from);
void WriteHiddenProperties(ClassTable* cls, int32_t from);

// One public method of a framework class's member table. A name ending in ".Set" is a property
// setter, written in the assigning form.
struct MethodRow {
    const char* name;
    const char* signature;
    Function function;
    InvokeThunk invoke;
};

// Writes the rows as member entries first, first + 1, ...; returns the next free index.
int32_t WriteMethodRows(ClassTable* cls, int32_t first, std::initializer_list<MethodRow> rows);

// Writes the class's init and exit routines as the hidden members "__Init" and "__Exit" at index
// and index + 1; returns the next free index.
int32_t WriteRoutineMembers(ClassTable* cls, int32_t index, ObjectRoutine init, ObjectRoutine exit);
