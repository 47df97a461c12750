#pragma once

#include <cstdint>

#include "platform/runtime/ClassTable.h"

// A framework class's table has the member and property counts that classes deriving from it
// number on from. Entries beyond what the class really offers are the framework's own reserved
// entries: private, marked "Hidden" (so introspection leaves them out), with no function or
// accessor. These fill entries [from, count) of the class's own part of the table.
void WriteHiddenMembers(ClassTable* cls, int32_t from);
void WriteHiddenProperties(ClassTable* cls, int32_t from);
