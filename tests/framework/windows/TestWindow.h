#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/runtime/Runtime.h"

// Property blobs written the way the design-time definition writes them: the name, one space,
// then the value in the width its type code gives.
struct BlobWriter {
    std::string bytes;
    BlobWriter& i4(const char* name, int32_t value);
    BlobWriter& b(const char* name, bool value);
    BlobWriter& s(const char* name, const std::string& value);
    BlobWriter& c(const char* name, uint32_t rgb);
};

// A window class of the tests' own, "TestWin.TestWin", built from blobs: Layout applies the
// window's blob, CreateControls makes a label, two buttons and a field, Open records itself.
// Every window event handled is appended to Log().
namespace TestWin {
ClassTable* Lookup_();
std::vector<std::string>& Log();
std::string WindowBlob();
// Builds, constructs and returns a window (a new reference).
Ref<Object> Open();
}  // namespace TestWin
