/*
 * Builds one minimal class, Smoke, by hand with an Int32 Width and a String Title. It applies a
 * blob written byte by byte, with a mixed-case name. It then checks that no String or Object stays
 * live after the object goes out of scope.
 */
#include <gtest/gtest.h>

#include "platform/runtime/Runtime.h"

namespace {
ClassTable* gSmokeCtbl = nullptr;
// Wraps Int32::Set so that Width's row carries its own setter function.
void SetWidth(Object* obj, int32_t offset, int32_t value) { Int32::Set(obj, offset, value); }
ClassTable* SmokeLookup() {
    if (gSmokeCtbl) return gSmokeCtbl;
    gSmokeCtbl = RuntimeNewClass(nullptr, 1, 0, 1, 0, 2, 0);
    WriteClassHeader(gSmokeCtbl, "Smoke", 0, 36);
    WriteVtable(gSmokeCtbl, {});
    WriteEventName(gSmokeCtbl, 0, "Action");
    WriteProperty(gSmokeCtbl, {.index = 0, .name = "Width", .flags = 5, .typeCode = "i4",
                               .offset = 24, .getter = Fn(&Int32::Get), .setter = Fn(&SetWidth),
                               .introspectionGetter = &Int32::Introspection::GetValue,
                               .introspectionSetter = &Int32::Introspection::SetValue});
    WriteProperty(gSmokeCtbl, {.index = 1, .name = "Title", .flags = 5, .typeCode = "s",
                               .offset = 28, .getter = Fn(&String::Get), .setter = Fn(&String::Set),
                               .introspectionGetter = &String::Introspection::GetValue,
                               .introspectionSetter = &String::Introspection::SetValue});
    // The exit routine releases the Title string, so the live count can return to its baseline.
    gSmokeCtbl->exit = [](Object* obj) { String::Set(obj, 28, nullptr); };
    return gSmokeCtbl;
}
}  // namespace

TEST(RuntimeSmoke, BlobSetsFieldsAndEverythingIsGivenBack) {
    SmokeLookup();
    // Built before the baseline, since the raise below would otherwise build this table and its
    // permanent strings would show as live.
    UnsupportedFormatException::Lookup_();  // class tables hold their strings for good
    int64_t before = RuntimeLiveCount();
    {
        Ref<Object> obj = RuntimeNewObject(SmokeLookup());
        // The values are built with explicit lengths because they contain 0x00 bytes; 0xD4 is 212,
        // and 00 00 00 02 is the length of "Hi".
        std::string blob = std::string("wIDth ") + std::string("\x00\x00\x00\xD4", 4) +
                           std::string("Title ") + std::string("\x00\x00\x00\x02", 4) + "Hi";
        SetProperties_(obj.get(), blob);
        EXPECT_EQ(Int32::Get(obj.get(), 24), 212);
        EXPECT_EQ(String::Get(obj.get(), 28)->str(), "Hi");
        // An unknown name is expected to throw RaisedException.
        EXPECT_THROW(SetProperties_(obj.get(), std::string_view("Nope ", 5)), RaisedException);
    }
    EXPECT_EQ(RuntimeLiveCount(), before);
}
