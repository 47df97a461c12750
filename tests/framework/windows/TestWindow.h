#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/runtime/Runtime.h"
#include "tests/support/BlobWriter.h"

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
