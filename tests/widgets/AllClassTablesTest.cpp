// Every class table that start-up builds, the framework's and the system's, is well formed: names,
// codes and counts that the rest of the system can rely on without checking them again.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "app/Startup.h"
#include "platform/runtime/Runtime.h"

namespace {

// Module initialisation runs before each test, so every class table that start-up builds already
// exists when RuntimeAllClasses is read.
class AllClassTablesTest : public ::testing::Test {
  protected:
    void SetUp() override { ModuleInitialize(); }
};

TEST_F(AllClassTablesTest, EveryEntryIsWellFormed) {
    std::set<std::string> names;
    // Tables with a null name are skipped before the name set sees them, so they neither clash
    // with another table's name nor count toward the total checked at the end.
    for (ClassTable* cls : RuntimeAllClasses()) {
        if (!cls->name)
            continue;  // a test's own class still being built
        std::string name(cls->nameView());
        SCOPED_TRACE(name);
        // insert reports false in .second when the name is already in the set, so every table
        // after the first one with the same name fails here.
        EXPECT_TRUE(names.insert(name).second) << "two classes share the name";
        // Tables of kind 1 are checked only for having no parent and no members, events or
        // properties; continue skips the size, slot and interface checks. Interface records below
        // must point at a table of this kind.
        if (cls->kind == 1) {
            EXPECT_EQ(cls->parent, nullptr);
            EXPECT_EQ(cls->memberCount + cls->eventCount + cls->propertyCount, 0);
            continue;
        }
        EXPECT_GE(cls->instanceSize, 24);
        if (cls->parent) {
            // A subclass may not be smaller than its parent: it needs at least the parent's
            // instance size and at least the parent's number of virtual slots.
            EXPECT_GE(cls->instanceSize, cls->parent->instanceSize);
            EXPECT_GE(cls->slotCount, cls->parent->slotCount);
        }
        for (int32_t i = 0; i < cls->slotCount; ++i) {
            EXPECT_NE(cls->vtable[i], nullptr) << "empty virtual slot " << i;
        }
        for (int32_t i = 0; i < cls->memberCount; ++i) {
            const MemberEntry& m = cls->members[i];
            // The ASSERT ends the test at the first unwritten member, because the checks after it
            // read that member's strings.
            ASSERT_NE(m.name, nullptr) << "member " << i << " was never written";
            EXPECT_TRUE(IsValidSignatureCode(String::ViewOf(m.signature)))
                << "member " << i << " " << String::ViewOf(m.name) << ": "
                << String::ViewOf(m.signature);
            // At least one attribute is required before attributes[0] is read.
            ASSERT_GE(m.attributeCount, 1) << "member " << i;
            EXPECT_EQ(String::ViewOf(m.attributes[0].name), "__Scope") << "member " << i;
        }
        for (int32_t i = 0; i < cls->eventCount; ++i) {
            EXPECT_FALSE(String::ViewOf(cls->events[i].name).empty()) << "event " << i;
            EXPECT_EQ(cls->events[i].delegate, nullptr) << "a class table binds no delegate";
        }
        for (int32_t i = 0; i < cls->propertyCount; ++i) {
            const PropertyEntry& p = cls->properties[i];
            ASSERT_NE(p.name, nullptr) << "property " << i << " was never written";
            EXPECT_TRUE(IsValidTypeCode(String::ViewOf(p.typeCode)))
                << String::ViewOf(p.name) << ": " << String::ViewOf(p.typeCode);
            // The writable flag and the setter must agree in both directions: a setter without the
            // flag fails, and so does the flag without a setter.
            EXPECT_EQ(p.setter != nullptr, (p.flags & kPropertyWritable) != 0)
                << String::ViewOf(p.name) << " flags " << p.flags;
            EXPECT_GE(p.offset, 24) << String::ViewOf(p.name);
            // Any other offset must fall inside the instance. For example, with an instanceSize of
            // 164, an offset of 160 passes and an offset of 164 fails.
            if (p.offset != 24) {  // 24 is also the word of every computed property
                EXPECT_LT(p.offset, cls->instanceSize) << String::ViewOf(p.name);
            }
        }
        for (int32_t i = 0; i < cls->interfaceCount; ++i) {
            const InterfaceRecord& r = cls->interfaces[i];
            ASSERT_NE(r.interface, nullptr) << "interface record " << i;
            EXPECT_EQ(r.interface->kind, 1);
            for (int32_t slot = 0; slot < r.slotCount; ++slot) {
                EXPECT_NE(r.functions[slot], nullptr)
                    << "interface record " << i << " slot " << slot;
            }
        }
    }
    // More than 20 distinct named tables must exist, so an initialisation that registers almost
    // nothing cannot pass by having nothing to check.
    EXPECT_GT(names.size(), 20u);
}

// Module initialisation calls every class's ctblinit_; run again, it finds every table built and
// makes none.
TEST_F(AllClassTablesTest, InitializingAgainBuildsNoTable) {
    // The pointers are copied before initialising again. Equal vectors mean the same tables at the
    // same addresses in the same order.
    const std::vector<ClassTable*> before = RuntimeAllClasses();
    ModuleInitialize();
    EXPECT_EQ(RuntimeAllClasses(), before);
}

}  // namespace
