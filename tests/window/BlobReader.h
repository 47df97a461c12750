#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "platform/runtime/BlobEncoder.h"
#include "platform/runtime/ClassTable.h"

// Reads a property blob as the framework does: the name up to the first 0x20, then a value whose
// width the class's declaration of that name gives. Each entry carries the type code of that
// declaration and refers into the blob, which must outlive it. A name the class does not declare
// or a last entry that does not end at the blob's last byte is a test failure; a value that runs
// past the end throws std::out_of_range.
std::vector<BlobEntry> DecodeBlob(const std::string& bytes, const ClassTable* cls);

// Prints an entry as its name, type code and value, for a failed comparison.
void PrintTo(const BlobEntry& entry, std::ostream* out);
