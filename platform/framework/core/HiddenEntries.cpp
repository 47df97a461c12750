#include "platform/framework/core/HiddenEntries.h"

#include <string>
#include <string_view>

#include "platform/runtime/ClassBuilder.h"

void WriteHiddenMembers(ClassTable* cls, int32_t from) {
    for (int32_t i = from; i < cls->memberCount; ++i) {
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

int32_t WriteMethodRows(ClassTable* cls, int32_t first, std::initializer_list<MethodRow> rows) {
    int32_t index = first;
    for (const MethodRow& row : rows) {
        bool setter = std::string_view(row.name).ends_with(".Set");
        WriteMember(cls, {.index = index++,
                          .name = row.name,
                          .flags = kMemberPublic | (setter ? kMemberAssigns : 0),
                          .signature = row.signature,
                          .function = row.function,
                          .invoke = row.invoke});
    }
    return index;
}

int32_t WriteRoutineMembers(ClassTable* cls, int32_t index, ObjectRoutine init,
                            ObjectRoutine exit) {
    WriteMember(cls, {.index = index++,
                      .name = "__Init",
                      .scope = "Private",
                      .hidden = true,
                      .function = Fn(init)});
    WriteMember(cls, {.index = index++,
                      .name = "__Exit",
                      .scope = "Private",
                      .hidden = true,
                      .function = Fn(exit)});
    return index;
}
