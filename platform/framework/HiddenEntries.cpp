/*
 * Writes private, hidden placeholder entries into a class table for every member or property index
 * from `from` up to the table's count. Each one is named by its index.
 */
#include "platform/framework/HiddenEntries.h"

#include <string>

#include "platform/runtime/ClassBuilder.h"

void WriteHiddenMembers(ClassTable* cls, int32_t from) {
    // Nothing is written when `from` is at or past memberCount. With memberCount 5 and from 3, it
    // writes _mReserved3 and _mReserved4.
    for (int32_t i = from; i < cls->memberCount; ++i) {
        // `name` lives until the end of this iteration, so its c_str() pointer is valid during the
        // WriteMember call.
        std::string name = "_mReserved" + std::to_string(i);
        WriteMember(cls, {.index = i,
                          .name = name.c_str(),
                          .flags = 0,
                          .scope = "Private",
                          .hidden = true,
                          .signature = "%%"});
    }
}

void WriteHiddenProperties(ClassTable* cls, int32_t from) {
    for (int32_t i = from; i < cls->propertyCount; ++i) {
        std::string name = "_mReservedProperty" + std::to_string(i);
        WriteProperty(cls, {.index = i,
                            .name = name.c_str(),
                            .flags = 0,
                            .scope = "Private",
                            .hidden = true,
                            .typeCode = "i4"});
    }
}
