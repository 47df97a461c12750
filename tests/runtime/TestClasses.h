#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/runtime/Runtime.h"

// A small class family built with the class-builder helpers, the way a framework class builds its
// table: TestBase (no parent), TestChild (derives from TestBase, implements TestShape, 208 bytes
// with an Int32 at 204), TestStranger (unrelated) and TestWidget (a property of every type).

// What the init, destructor, exit and handler routines of the test classes did, in order.
std::vector<std::string>& Trace();

namespace TestBase {
extern ClassTable* ctbl_;
extern int buildCount;  // how often the builder got past its guard
ClassTable* Lookup_();
void ctblinit_();
constexpr int32_t kCount = 24;  // Int32
constexpr int32_t kTitle = 28;  // String
constexpr int32_t kLink = 32;   // TestBase object
constexpr int32_t kSize = 36;
enum Member { kReset, kSecret, kScale, kAttach, kWithin, kMemberCount };
enum Event { kChanged, kQuery, kPing, kEventCount };  // void(int32), bool(), void()
enum Property { kCountProperty, kTitleProperty, kLinkProperty, kInternalProperty, kPropertyCount };
// The events as typed constants, for raising them.
constexpr EventSlot<void(Object*, int32_t)> kChangedEvent{kChanged};
constexpr EventSlot<bool(Object*)> kQueryEvent{kQuery};
constexpr EventSlot<void(Object*)> kPingEvent{kPing};
// Slot 0: the object's number plus `add`.
constexpr Slot<int32_t(Object*, int32_t)> kNumberSlot{0};
}  // namespace TestBase

namespace TestChild {
extern ClassTable* ctbl_;
ClassTable* Lookup_();
void ctblinit_();
constexpr int32_t kNote = 36;    // String
constexpr int32_t kLevel = 204;  // Int32
constexpr int32_t kSize = 208;
constexpr int32_t kExtra = TestBase::kEventCount;  // the one event the child adds
constexpr EventSlot<void(Object*)> kExtraEvent{kExtra};
constexpr int32_t kMemberCount = TestBase::kMemberCount + 1;
constexpr int32_t kPropertyCount = TestBase::kPropertyCount + 2;
}  // namespace TestChild

namespace TestShape {
ClassTable* Lookup_();
}  // namespace TestShape

namespace TestStranger {
ClassTable* Lookup_();
}  // namespace TestStranger

namespace TestWidget {
ClassTable* Lookup_();
constexpr int32_t kWidth = 24;      // "Width" i4, setter traced
constexpr int32_t kMode = 28;       // "Mode" i4<TestWidget.Modes>
constexpr int32_t kVisible = 32;    // "Visible" b
constexpr int32_t kMultiLine = 33;  // "MultiLine" b
constexpr int32_t kLockTop = 34;    // "LockTop" b
constexpr int32_t kLockTip = 35;    // "LockTip" b, a name that differs from "LockTop" in one letter
constexpr int32_t kText = 36;       // "Text" s
constexpr int32_t kTextColor = 40;  // "TextColor" c
constexpr int32_t kCaption = 44;    // "Caption" s
constexpr int32_t kTextSize = 48;   // "TextSize" f4, no blob encoding
constexpr int32_t kOwner = 52;      // "Owner" o<TestBase>, no blob encoding
constexpr int32_t kSerial = 56;     // "Serial" i4, read-only
constexpr int32_t kRatio = 64;      // "Ratio" f8, no blob encoding
constexpr int32_t kSize = 72;
}  // namespace TestWidget

// Builds every table the tests use (and the exception classes) before a test takes its baseline
// of live things: class tables keep their strings for good, so building one is not a leak.
void BuildTestTables();

// The base fixture: every test ends with as many live Strings, Objects and Delegates as it
// started with.
class RuntimeTest : public ::testing::Test {
  protected:
    void SetUp() override {
        BuildTestTables();
        Trace().clear();
        baseline_ = RuntimeLiveCount();
    }
    void TearDown() override {
        EXPECT_EQ(RuntimeLiveCount(), baseline_) << "the test left references behind";
    }

  private:
    int64_t baseline_ = 0;
};

// Runs `action`, expects it to raise, and returns the raised exception object (a new reference).
template <class F>
Ref<Object> Raised(F&& action) {
    try {
        action();
    } catch (const RaisedException& e) {
        return Ref<Object>(e.object());
    }
    ADD_FAILURE() << "nothing was raised";
    return nullptr;
}
