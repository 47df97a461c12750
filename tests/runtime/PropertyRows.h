#pragma once

#include <cstdint>

#include "platform/runtime/ClassBuilder.h"
#include "platform/runtime/FieldAccessors.h"

// The row of a public, writable property stored in a field at `offset`, read and written by the
// generic accessors of its type (Int32, Boolean, Color, String, Object, ...). Shared by the
// runtime's tests, its fuzz target and its benchmarks, whose test classes are made of such rows.
template <class Field>
PropertyRow StoredRow(int32_t index, const char* name, const char* typeCode, int32_t offset) {
    return {.index = index,
            .name = name,
            .flags = kPropertyPublic | kPropertyWritable,
            .typeCode = typeCode,
            .offset = offset,
            .getter = Fn(&Field::Get),
            .setter = Fn(&Field::Set),
            .introspectionGetter = &Field::Introspection::GetValue,
            .introspectionSetter = &Field::Introspection::SetValue};
}
