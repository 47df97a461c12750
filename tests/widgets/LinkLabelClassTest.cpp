// The link label's class table, and the ownership of its URL.
#include <gtest/gtest.h>

#include "platform/framework/core/FrameworkClasses.h"
#include "platform/framework/core/Interfaces.h"
#include "platform/framework/windows/StaticText.h"
#include "platform/runtime/Runtime.h"
#include "tests/support/BlobWriter.h"
#include "widgets/ShowURLText.h"

namespace {

// Framework classes are initialised first, so both lookups return tables that are already built.
class LinkLabelClassTest : public ::testing::Test {
  protected:
    void SetUp() override {
        FrameworkInitializeClasses();
        cls = ShowURLText::Lookup_();
        parent = StaticText::Lookup_();
    }
    ClassTable* cls = nullptr;
    ClassTable* parent = nullptr;
};

TEST_F(LinkLabelClassTest, CountsSizeAndParent) {
    EXPECT_EQ(cls->parent, parent);
    EXPECT_EQ(cls->nameView(), "ShowURLText");
    EXPECT_EQ(cls->kind, 0);
    EXPECT_EQ(cls->instanceSize, 164);
    EXPECT_EQ(cls->memberCount, 116);
    EXPECT_EQ(cls->interfaceCount, 1);
    EXPECT_EQ(cls->eventCount, 20);
    EXPECT_EQ(cls->propertyCount, 48);
    EXPECT_EQ(cls->classAttributeCount, 1);
    EXPECT_EQ(cls->slotCount, 36);
    // The table has an exit function but no init function and no destructor.
    EXPECT_EQ(cls->init, nullptr);
    EXPECT_EQ(cls->destructor, nullptr);
    EXPECT_EQ(cls->exit, &ShowURLText::Exit_);
}

// The 30 parent slots come first and 6 own slots follow, giving the 36 that slotCount states.
TEST_F(LinkLabelClassTest, VirtualTableKeepsStaticTextsSlotsThenAddsSixHandlers) {
    ASSERT_EQ(parent->slotCount, 30);
    for (int32_t slot = 0; slot < 30; ++slot) {
        EXPECT_EQ(cls->vtable[slot], parent->vtable[slot]) << "slot " << slot;
    }
    // Slots 30 to 35 hold, in order, MouseDown, MouseDrag, MouseUp, Open, MouseEnter and
    // MouseExit.
    const Function own[] = {Fn(&ShowURLText::Event_MouseDown),  Fn(&ShowURLText::Event_MouseDrag),
                            Fn(&ShowURLText::Event_MouseUp),    Fn(&ShowURLText::Event_Open),
                            Fn(&ShowURLText::Event_MouseEnter), Fn(&ShowURLText::Event_MouseExit)};
    for (int32_t i = 0; i < 6; ++i)
        EXPECT_EQ(cls->vtable[30 + i], own[i]) << "slot " << 30 + i;
}

// The 110 inherited entries occupy indices 0 to 109 and the six own entries occupy 110 to 115,
// which gives the memberCount of 116.
TEST_F(LinkLabelClassTest, OwnMemberEntries) {
    struct Row {
        int32_t index;
        const char* name;
        const char* signature;
        Function function;
    };
    const Row rows[] = {
        {110, "Event_MouseDown", "%b%i4i4", Fn(&ShowURLText::Event_MouseDown)},
        {111, "Event_MouseDrag", "%%i4i4", Fn(&ShowURLText::Event_MouseDrag)},
        {112, "Event_MouseUp", "%%i4i4", Fn(&ShowURLText::Event_MouseUp)},
        {113, "Event_Open", "%%", Fn(&ShowURLText::Event_Open)},
        {114, "Event_MouseEnter", "%%", Fn(&ShowURLText::Event_MouseEnter)},
        {115, "Event_MouseExit", "%%", Fn(&ShowURLText::Event_MouseExit)},
    };
    for (const Row& row : rows) {
        const MemberEntry& entry = cls->members[row.index];
        SCOPED_TRACE(row.name);
        EXPECT_EQ(String::ViewOf(entry.name), row.name);
        EXPECT_EQ(String::ViewOf(entry.signature), row.signature);
        EXPECT_EQ(entry.flags, kMemberPublic);
        EXPECT_EQ(entry.function, row.function);
        EXPECT_NE(entry.invoke, nullptr);
        ASSERT_EQ(entry.attributeCount, 1);
        EXPECT_EQ(String::ViewOf(entry.attributes[0].name), "__Scope");
        EXPECT_EQ(String::ViewOf(entry.attributes[0].value), "Public");
        EXPECT_EQ(entry.attributes[0].hasValue, 1);
    }
    // The inherited entries are StaticText's, untouched.
    for (int32_t i = 0; i < 110; ++i)
        EXPECT_EQ(cls->members[i].name, parent->members[i].name);
}

// There are 19 inherited events plus Action at index 19, giving the eventCount of 20. Action has
// no handler in the table.
TEST_F(LinkLabelClassTest, EventTableAddsActionAndHandlesSixEvents) {
    EXPECT_EQ(String::ViewOf(cls->events[19].name), "Action");
    EXPECT_EQ(cls->events[19].handler, nullptr);
    const std::pair<int32_t, Function> handled[] = {
        {1, Fn(&ShowURLText::Event_Open)},       {4, Fn(&ShowURLText::Event_MouseEnter)},
        {5, Fn(&ShowURLText::Event_MouseExit)},  {16, Fn(&ShowURLText::Event_MouseDown)},
        {17, Fn(&ShowURLText::Event_MouseDrag)}, {18, Fn(&ShowURLText::Event_MouseUp)}};
    // Each event keeps the parent's handler unless the list replaces it. For example, index 16
    // expects Event_MouseDown, while index 2 expects whatever StaticText has there.
    for (int32_t i = 0; i < 19; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(cls->events[i].name, parent->events[i].name);
        EXPECT_EQ(cls->events[i].delegate, nullptr);
        Function expected = parent->events[i].handler;  // CreatePane keeps Label's handler
        for (auto [number, handler] : handled) {
            if (number == i)
                expected = handler;
        }
        EXPECT_EQ(cls->events[i].handler, expected);
    }
    EXPECT_NE(cls->events[0].handler, nullptr);
}

TEST_F(LinkLabelClassTest, URLPropertyAttributeAndMouseInterface) {
    // URL is the last of the 48 properties. Its offset, 160, lies below the instanceSize of 164.
    const PropertyEntry& url = cls->properties[47];
    EXPECT_EQ(String::ViewOf(url.name), "URL");
    EXPECT_EQ(url.flags, 5);
    EXPECT_EQ(String::ViewOf(url.typeCode), "s");
    EXPECT_EQ(url.offset, 160);
    EXPECT_EQ(url.getter, Fn(&String::Get));
    EXPECT_EQ(url.setter, Fn(&String::Set));
    ASSERT_EQ(url.attributeCount, 1);
    EXPECT_EQ(String::ViewOf(url.attributes[0].value), "Public");

    EXPECT_EQ(String::ViewOf(cls->classAttributes[0].name), "Deprecated");
    EXPECT_EQ(String::ViewOf(cls->classAttributes[0].value), "Label");
    EXPECT_EQ(cls->classAttributes[0].hasValue, 1);

    const InterfaceRecord& record = cls->interfaces[0];
    ASSERT_EQ(record.interface, MouseEvents_::Lookup_());
    ASSERT_EQ(record.slotCount, 3);
    // The parent's record is found by the runtime's own lookup, so the comparison does not depend
    // on where the parent keeps it.
    const InterfaceRecord* labels = RuntimeFindInterface(parent, MouseEvents_::Lookup_());
    ASSERT_NE(labels, nullptr);
    for (int32_t slot = 0; slot < 3; ++slot) {
        EXPECT_NE(record.functions[slot], nullptr);
        EXPECT_EQ(record.functions[slot], labels->functions[slot]);
    }
    // The function pointers are equal, but the array pointers differ: comparing the arrays'
    // addresses shows the class has its own copy.
    EXPECT_NE(record.functions, labels->functions);  // a table of the class's own
}

TEST_F(LinkLabelClassTest, BuildingAgainChangesNothing) {
    ClassTable* before = cls;
    Function* vtable = cls->vtable;
    // Building again must return early and leave the same table and virtual table pointers in
    // place.
    ShowURLText::ctblinit_();
    EXPECT_EQ(ShowURLText::Lookup_(), before);
    EXPECT_EQ(cls->vtable, vtable);
}

TEST_F(LinkLabelClassTest, URLIsCountedAndReleasedWithTheLabel) {
    // The returned reference is a temporary that is dropped at once. Anything the first object
    // creates only once is therefore outside the baseline.
    RuntimeNewObject(cls);  // builds whatever the first object needs
    int64_t baseline = RuntimeLiveCount();
    {
        Ref<Object> label = RuntimeNewObject(cls);
        EXPECT_FALSE(String::Get(label.get(), 160));  // nil: the empty string
        Introspection::SetProperty(label.get(), "URL", Variant(String::Make("http://a.example/")));
        Ref<String> second = String::Make("http://b.example/");
        // The lower-case name sets the same property, as the read below shows, so property lookup
        // here does not depend on letter case.
        Introspection::SetProperty(label.get(), "url", Variant(second));
        EXPECT_EQ(String::Get(label.get(), 160).get(), second.get());
        // The label and the second string are all that is left: the first one was given back.
        EXPECT_EQ(RuntimeLiveCount(), baseline + 2);
        // The two references are the test's own and the one held in the label's field.
        EXPECT_EQ(second->refCount(), 2);
    }
    EXPECT_EQ(RuntimeLiveCount(), baseline);
    {
        // A label whose URL was never set must not release anything when it is destroyed, so the
        // count stays at the baseline.
        Ref<Object> never = RuntimeNewObject(cls);  // destroyed with a nil URL: drops nothing
    }
    EXPECT_EQ(RuntimeLiveCount(), baseline);
}

TEST_F(LinkLabelClassTest, ABlobSetsURLAfterMultiline) {
    // The blob lists Text, then Multiline, then URL; URL must still hold the address after all
    // three entries are applied.
    Ref<Object> label = RuntimeNewObject(cls);
    BlobWriter blob;
    blob.s("Text", "http://x.example/Pelloran")
        .b("Multiline", false)
        .s("URL", "http://x.example/Pelloran");
    SetProperties_(label.get(), blob.bytes);
    EXPECT_EQ(String::ViewOf(String::Get(label.get(), 160).get()), "http://x.example/Pelloran");
}

}  // namespace
