/*
 * Tests the runtime's class tables: the order of lazy building, how a subclass copies its parent's
 * entries, zeroed words nobody writes, count checks in RuntimeNewClass, attribute tables attached
 * by byte offset, and the row checks in WriteVirtualSlots. OrderParent and OrderChild are built by
 * hand with RuntimeNewClass and the Write helpers, using the ctbl_, ctblinit_ and Lookup_ pattern.
 * The other tests use TestBase and TestChild from TestClasses.h.
 */
#include <functional>
#include <string>

#include "tests/runtime/TestClasses.h"

namespace {

// A parent and child used by one test only, so that the child is surely looked up first.
namespace OrderParent {
ClassTable* ctbl_ = nullptr;
// The repeated null check means a direct call after building changes nothing. The table has one
// event entry, numbered 0 and named Open.
void ctblinit_() {
    if (ctbl_)
        return;
    ctbl_ = RuntimeNewClass(nullptr, 0, 0, 1, 0, 0, 0);
    WriteClassHeader(ctbl_, "Tests.OrderParent", 0, 28);
    WriteVtable(ctbl_, {});
    WriteEventName(ctbl_, 0, "Open");
}
ClassTable* Lookup_() {
    if (!ctbl_)
        ctblinit_();
    return ctbl_;
}
}  // namespace OrderParent

namespace OrderChild {
ClassTable* ctbl_ = nullptr;
void ctblinit_() {
    if (ctbl_)
        return;
    // The parent is looked up before RuntimeNewClass, so the child's single event entry starts as
    // the parent's Open under number 0.
    ClassTable* parent = OrderParent::Lookup_();
    ctbl_ = RuntimeNewClass(parent, 0, 0, 1, 0, 0, 0);
    WriteClassHeader(ctbl_, "Tests.OrderChild", 0, 32);
    WriteVtable(ctbl_, {});
}
ClassTable* Lookup_() {
    if (!ctbl_)
        ctblinit_();
    return ctbl_;
}
}  // namespace OrderChild

std::string NameOf(const String* s) {
    return std::string(String::ViewOf(s));
}

// Holds only if nothing built OrderParent earlier, which the first assertion checks. Looking up
// the child must build the parent on the way.
TEST(ClassLookup, ChildLookedUpFirstBuildsItsParentFirst) {
    ASSERT_EQ(OrderParent::ctbl_, nullptr);
    ClassTable* child = OrderChild::Lookup_();
    ASSERT_NE(child->parent, nullptr);
    EXPECT_EQ(child->parent, OrderParent::ctbl_);
    EXPECT_EQ(NameOf(child->events[0].name), "Open");
}

// A second direct call to the builder must keep the same table, name and vtable pointers.
// buildCount stays at 1 for the whole run.
TEST(ClassLookup, BuildsOnceAndASecondBuilderCallChangesNothing) {
    ClassTable* first = TestBase::Lookup_();
    int builds = TestBase::buildCount;
    String* name = first->name;
    Function* vtable = first->vtable;
    TestBase::ctblinit_();
    EXPECT_EQ(TestBase::Lookup_(), first);
    EXPECT_EQ(TestBase::buildCount, builds);
    EXPECT_EQ(builds, 1);
    EXPECT_EQ(first->name, name);
    EXPECT_EQ(first->vtable, vtable);
}

// For each index below the parent's counts, the child's member, event and property entries equal
// the parent's. The child's own additions come after them: Extra as an event, and Grow as the
// first member past TestBase::kMemberCount.
TEST(ClassTables, SubclassStartsWithItsParentsEntriesUnderTheirNumbers) {
    ClassTable* base = TestBase::Lookup_();
    ClassTable* child = TestChild::Lookup_();
    EXPECT_EQ(child->parent, base);
    ASSERT_EQ(child->memberCount, TestChild::kMemberCount);
    for (int32_t i = 0; i < base->memberCount; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(NameOf(child->members[i].name), NameOf(base->members[i].name));
        EXPECT_EQ(child->members[i].flags, base->members[i].flags);
        EXPECT_EQ(child->members[i].function, base->members[i].function);
        EXPECT_EQ(child->members[i].attributeCount, base->members[i].attributeCount);
    }
    for (int32_t i = 0; i < base->eventCount; ++i) {
        EXPECT_EQ(NameOf(child->events[i].name), NameOf(base->events[i].name));
        EXPECT_EQ(child->events[i].handler, base->events[i].handler);
    }
    for (int32_t i = 0; i < base->propertyCount; ++i) {
        EXPECT_EQ(NameOf(child->properties[i].name), NameOf(base->properties[i].name));
        EXPECT_EQ(child->properties[i].setter, base->properties[i].setter);
    }
    EXPECT_NE(child->events[TestBase::kPing].handler, nullptr);
    EXPECT_EQ(NameOf(child->events[TestChild::kExtra].name), "Extra");
    EXPECT_EQ(NameOf(child->members[TestBase::kMemberCount].name), "Grow");
}

// Two more members, one more event, one more property and two class attributes than the parent.
// Every added word reads null or zero. Writing a handler into the child leaves the parent's entry
// null, so the entries are copied rather than shared.
TEST(ClassTables, WordsNoOneSuppliesReadZeroAndTheParentStaysAsItWas) {
    ClassTable* base = TestBase::Lookup_();
    ClassTable* cls = RuntimeNewClass(base, base->memberCount + 2, 0, base->eventCount + 1, 0,
                                      base->propertyCount + 1, 2);
    EXPECT_EQ(cls->name, nullptr);
    EXPECT_EQ(cls->instanceSize, 0);
    EXPECT_EQ(cls->init, nullptr);
    EXPECT_EQ(cls->exit, nullptr);
    EXPECT_EQ(cls->vtable, nullptr);
    for (int32_t i = base->memberCount; i < cls->memberCount; ++i) {
        EXPECT_EQ(cls->members[i].name, nullptr);
        EXPECT_EQ(cls->members[i].attributes, nullptr);
        EXPECT_EQ(cls->members[i].function, nullptr);
    }
    EXPECT_EQ(cls->events[base->eventCount].handler, nullptr);
    EXPECT_EQ(cls->properties[base->propertyCount].setter, nullptr);
    EXPECT_EQ(cls->classAttributes[1].name, nullptr);

    WriteEventHandler(cls, TestBase::kChanged, Fn(+[](Object*) {}));
    EXPECT_EQ(base->events[TestBase::kChanged].handler, nullptr);
}

// One member fewer than the parent raises. So does -1 as the third count argument, with no parent
// at all.
TEST(ClassTables, CountsBelowTheParentsRaise) {
    ClassTable* base = TestBase::Lookup_();
    EXPECT_THROW(RuntimeNewClass(base, base->memberCount - 1, 0, base->eventCount, 0,
                                 base->propertyCount, 0),
                 RaisedException);
    EXPECT_THROW(RuntimeNewClass(nullptr, 0, -1, 0, 0, 0, 0), RaisedException);
}

class AttributeTables : public RuntimeTest {};

// The offset is in bytes into the entry array: members step by 28 and properties by 40. So 2 * 28
// attaches to member 2 and 1 * 40 to property 1, and neighbouring entries stay null.
TEST_F(AttributeTables, ByteOffsetAttachesToTheEntryItNames) {
    ClassTable* cls = RuntimeNewClass(nullptr, 3, 0, 0, 0, 3, 0);
    AttributeRecord* member = RuntimeAllocateAttributeTable(cls->members, 2 * 28, 2);
    EXPECT_EQ(cls->members[2].attributes, member);
    EXPECT_EQ(cls->members[2].attributeCount, 2);
    EXPECT_EQ(cls->members[1].attributes, nullptr);
    EXPECT_EQ(member[1].name, nullptr);

    AttributeRecord* property = RuntimeAllocateAttributeTable(cls->properties, 1 * 40, 1);
    EXPECT_EQ(cls->properties[1].attributes, property);
    EXPECT_EQ(cls->properties[1].attributeCount, 1);
    EXPECT_EQ(cls->properties[0].attributes, nullptr);
    EXPECT_EQ(cls->properties[2].attributes, nullptr);
}

TEST_F(AttributeTables, BadOffsetsAndCountsRaise) {
    ClassTable* cls = RuntimeNewClass(nullptr, 3, 0, 0, 0, 3, 0);
    struct Case {
        const char* what;
        bool member;
        int32_t offset;
        int32_t count;
    };
    const Case cases[] = {
        {"member offset off the stride", true, 27, 1},
        {"member offset of the property stride", true, 40, 1},
        {"member offset past the table", true, 3 * 28, 1},
        {"negative member offset", true, -28, 1},
        {"negative member count", true, 0, -1},
        {"property offset of the member stride", false, 28, 1},
        {"property offset past the table", false, 3 * 40, 1},
        {"negative property offset", false, -40, 1},
    };
    // Each faulty offset or count must raise an object of RuntimeException.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Ref<Object> raised = Raised([&] {
            if (c.member) {
                RuntimeAllocateAttributeTable(cls->members, c.offset, c.count);
            } else {
                RuntimeAllocateAttributeTable(cls->properties, c.offset, c.count);
            }
        });
        EXPECT_TRUE(RuntimeObjectIsa(raised.get(), RuntimeException::Lookup_()));
    }
    // An array that belongs to no class table is refused. None of the failed calls may have left
    // an attribute table on any member.
    MemberEntry loose[2];
    EXPECT_THROW(RuntimeAllocateAttributeTable(loose, 0, 1), RaisedException);
    for (int32_t i = 0; i < 3; ++i)
        EXPECT_EQ(cls->members[i].attributes, nullptr);
}

// Rows from the TestBase builder give Secret two attributes: __Scope with the value Public, and
// Hidden with no value. Within ends with flags 0.
TEST_F(AttributeTables, BuilderRowsCarryScopeAndHidden) {
    const MemberEntry& secret = TestBase::Lookup_()->members[TestBase::kSecret];
    ASSERT_EQ(secret.attributeCount, 2);
    EXPECT_EQ(NameOf(secret.attributes[0].name), "__Scope");
    EXPECT_EQ(NameOf(secret.attributes[0].value), "Public");
    EXPECT_EQ(secret.attributes[0].hasValue, 1);
    EXPECT_EQ(NameOf(secret.attributes[1].name), "Hidden");
    EXPECT_EQ(secret.attributes[1].hasValue, 0);
    EXPECT_EQ(TestBase::Lookup_()->members[TestBase::kWithin].flags, 0);
}

bool AnswerTrue(Object*) {
    return true;
}

// A table of two slots that rows write; each case is one faulty set of rows.
TEST(ClassTables, VirtualSlotRowsRefuseASlotOutsideTheTableOrWrittenTwice) {
    ClassTable* cls = RuntimeNewClass(nullptr, 0, 0, 0, 0, 0, 0);
    WriteClassHeader(cls, "TwoSlots", 0, 24);
    // Gives TwoSlots a table of exactly two slots, so slot 2 lies outside it.
    InheritVtable(cls, 2);
    constexpr Slot<bool(Object*)> kFirst{0};
    constexpr Slot<bool(Object*)> kOutside{2};
    EXPECT_NO_THROW(WriteVirtualSlots(cls, {VirtualSlot(kFirst, &AnswerTrue)}));
    EXPECT_EQ(cls->vtable[0], Fn(&AnswerTrue));
    struct Case {
        const char* expected;
        std::function<void()> write;
    } cases[] = {
        {"virtual slot 2 lies outside TwoSlots's table of 2",
         [&] { WriteVirtualSlots(cls, {VirtualSlot(kOutside, &AnswerTrue)}); }},
        {"TwoSlots's virtual slot 0 is written by two rows",
         [&] {
             WriteVirtualSlots(
                 cls, {VirtualSlot(kFirst, &AnswerTrue), VirtualSlot(kFirst, &AnswerTrue)});
         }},
    };
    // Each faulty write must raise with a message containing the expected text. A write that is
    // accepted is a failure.
    for (const Case& c : cases) {
        try {
            c.write();
            ADD_FAILURE() << c.expected << ": accepted";
        } catch (const RaisedException& e) {
            EXPECT_NE(std::string(e.what()).find(c.expected), std::string::npos) << e.what();
        }
    }
}

}  // namespace
