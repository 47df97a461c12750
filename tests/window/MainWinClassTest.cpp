// What other code relies on in the system's class tables: counts, the slots callers reach by
// number, which members are public, the handler words, the property and the records.
#include <gtest/gtest.h>

#include <string>

#include "app/App.h"
#include "app/Startup.h"
#include "menubar/MenuBar1.h"
#include "platform/framework/core/Interfaces.h"
#include "platform/runtime/Runtime.h"
#include "window/MainWin.h"
#include "window/Timer1.h"

namespace {

// Only the module's initialization runs before each test; these tests read class tables and open
// no window.
class SystemClassesTest : public ::testing::Test {
  protected:
    void SetUp() override { ModuleInitialize(); }
};

// Expected shape of one class. lookup and parent are functions, so the tables are fetched inside
// the test after ModuleInitialize; the integers are compared field by field with the table.
struct Shape {
    ClassTable* (*lookup)();
    const char* name;
    ClassTable* (*parent)();
    int32_t instanceSize, slots, members, interfaces, events, properties, classAttributes;
};

TEST_F(SystemClassesTest, EachClassHasItsShape) {
    const Shape shapes[] = {
        {&App::Lookup_, "App", &Application::Lookup_, 48, 19, 49, 0, 10, 19, 0},
        {&MenuBar1::Lookup_, "MenuBar1.MenuBar1", &MenuBar::Lookup_, 52, 25, 52, 0, 2, 16, 1},
        {&MainWin::Lookup_, "MainWin.MainWin", &Window::Lookup_, 208, 61, 147, 0, 33, 50, 1},
        {&MainWin::Timer1::Lookup_, "MainWin.Timer1", &Timer::Lookup_, 72, 9, 17, 2, 1, 6, 1},
    };
    for (const Shape& shape : shapes) {
        SCOPED_TRACE(shape.name);
        ClassTable* cls = shape.lookup();
        // A second lookup must give the same pointer, so the table is built once and then reused.
        EXPECT_EQ(cls, shape.lookup());  // built once
        EXPECT_EQ(cls->nameView(), shape.name);
        EXPECT_EQ(cls->parent, shape.parent());
        EXPECT_EQ(cls->kind, 0);
        EXPECT_EQ(cls->instanceSize, shape.instanceSize);
        EXPECT_EQ(cls->slotCount, shape.slots);
        EXPECT_EQ(cls->memberCount, shape.members);
        EXPECT_EQ(cls->interfaceCount, shape.interfaces);
        EXPECT_EQ(cls->eventCount, shape.events);
        EXPECT_EQ(cls->propertyCount, shape.properties);
        EXPECT_EQ(cls->classAttributeCount, shape.classAttributes);
        // The parent's slots are kept, apart from the ones a class replaces.
        for (int32_t slot = 0; slot < shape.parent()->slotCount; ++slot) {
            // MenuBar1 is the only one of the four whose parent slot is skipped, because it
            // replaces the constructor slot; every other inherited slot must hold the parent's
            // function unchanged.
            if (cls == MenuBar1::Lookup_() && slot == MenuBar1::kConstructorSlot.number)
                continue;
            EXPECT_EQ(cls->vtable[slot], shape.parent()->vtable[slot]) << "slot " << slot;
        }
    }
    // Callers reach slot 20 by number, so it must hold MenuBar1's own Constructor.
    EXPECT_EQ(MenuBar1::Lookup_()->vtable[20], Fn(&MenuBar1::Constructor));
    EXPECT_EQ(App::Lookup_()->vtable[App::kConstructorSlot.number], Fn(&App::Constructor));
}

// Running the module initialization and the class-table builder again must keep the same table,
// vtable array and name string. Code that kept the earlier pointers would otherwise see stale
// tables.
TEST_F(SystemClassesTest, BuildingAgainChangesNothing) {
    ClassTable* cls = MainWin::Lookup_();
    Function* vtable = cls->vtable;
    String* name = cls->name;
    ModuleInitialize();
    MainWin::ctblinit_();
    EXPECT_EQ(MainWin::Lookup_(), cls);
    EXPECT_EQ(cls->vtable, vtable);
    EXPECT_EQ(cls->name, name);
}

// The members of MainWin that callers reach: public ones have a slot holding the same function;
// private ones have flags 0 and no slot. Only the window's own three handlers are in its events.
TEST_F(SystemClassesTest, MainWinMembersSlotsAndHandlers) {
    // MainWin has 147 members, so entries 130 to 146 are its own 17. The ten public ones occupy
    // slots 51 to 60, the last ten of its 61 slots.
    ClassTable* cls = MainWin::Lookup_();
    const struct {
        int32_t entry;
        int32_t slot;  // kNoSlot for a private member
        const char* name;
    } members[] = {{130, 51, "Layout"},
                   {131, 52, "CreateControls"},
                   {132, 53, "_CreateControls0"},
                   {133, kNoSlot, "StaticText1"},
                   {134, kNoSlot, "StaticText2"},
                   {135, kNoSlot, "decreaseButton"},
                   {136, kNoSlot, "increaseButton"},
                   {137, kNoSlot, "Timer1"},
                   {138, 54, "delayField"},
                   {139, 55, "ShowURLText1"},
                   {140, 56, "decreaseButton_Action"},
                   {141, 57, "increaseButton_Action"},
                   {142, 58, "Timer1_Action"},
                   {143, 59, "delayField_TextChange"},
                   {144, 60, "Event_Open"},
                   {145, kNoSlot, "SetQuorvant"},
                   {146, kNoSlot, "GetQuorvant"}};
    for (const auto& m : members) {
        SCOPED_TRACE(m.name);
        const MemberEntry& entry = cls->members[m.entry];
        EXPECT_EQ(String::ViewOf(entry.name), m.name);
        bool isPublic = m.slot != kNoSlot;
        EXPECT_EQ(entry.flags, isPublic ? kMemberPublic : 0);
        // The first attribute's value is the visibility word, which must agree with the flags.
        EXPECT_EQ(String::ViewOf(entry.attributes[0].value), isPublic ? "Public" : "Private");
        if (isPublic) {
            EXPECT_EQ(cls->vtable[m.slot], entry.function);
        }
        // Each own member, private ones included, must have an invoke function.
        EXPECT_NE(entry.invoke, nullptr);
    }
    // _CreateControls0 carries a second attribute, Hidden, beyond its visibility.
    EXPECT_EQ(cls->members[132].attributeCount, 2);
    EXPECT_EQ(String::ViewOf(cls->members[132].attributes[1].name), "Hidden");
    for (int32_t event = 0; event < cls->eventCount; ++event) {
        // Of the 33 events, only 0, 1 and 4 have handlers, and each must be the function found in
        // the Layout, CreateControls or Event_Open slot respectively.
        Function expected = event == 0   ? cls->vtable[MainWin::kLayoutSlot.number]
                            : event == 1 ? cls->vtable[MainWin::kCreateControlsSlot.number]
                            : event == 4 ? cls->vtable[MainWin::kEventOpenSlot.number]
                                         : nullptr;
        EXPECT_EQ(cls->events[event].handler, expected) << "event " << event;
    }
    // Entry 49 is the last of the 50 properties. It must point at the offset that the fixture's
    // delay() reads, with the Int32 type code.
    const PropertyEntry& delay = cls->properties[49];
    EXPECT_EQ(String::ViewOf(delay.name), "mDelayValue");
    EXPECT_EQ(delay.flags, kPropertyWritable);
    EXPECT_EQ(delay.offset, MainWin::kDelayValueOffset);
    EXPECT_EQ(String::ViewOf(delay.typeCode), "i4");
    EXPECT_EQ(String::ViewOf(cls->classAttributes[0].value), "Public");
    // Introspection lists every own member but the hidden _CreateControls0.
    int32_t listed = 0;
    for (const MemberEntry* entry : Introspection::Members(cls))
        listed += entry >= &cls->members[130] ? 1 : 0;
    EXPECT_EQ(listed, 16);
}

TEST_F(SystemClassesTest, AppHandlesOnlyOpen) {
    ClassTable* cls = App::Lookup_();
    // The loop from 1 treats event 0 as the single handled event, Open.
    EXPECT_EQ(cls->events[Application::kOpenEvent.number].handler, Fn(&App::Event_Open));
    for (int32_t event = 1; event < cls->eventCount; ++event)
        EXPECT_EQ(cls->events[event].handler, nullptr) << "event " << event;
    EXPECT_EQ(cls->vtable[App::kEventOpenSlot.number], Fn(&App::Event_Open));
    // Entries 47 and 48 are the last two of App's 49 members.
    EXPECT_EQ(String::ViewOf(cls->members[47].name), "Event_Open");
    EXPECT_EQ(String::ViewOf(cls->members[48].name), "Constructor");
}

// The timer's records, in order: actionSource with Timer's own functions, then _PaneChild with
// the functions of slots 4 to 7.
TEST_F(SystemClassesTest, TimerInterfaceRecords) {
    // Timer1 has an exit function and exactly two interface records, each filled from its own
    // vtable.
    ClassTable* cls = MainWin::Timer1::Lookup_();
    EXPECT_EQ(cls->exit, &MainWin::Timer1::Exit_);
    const InterfaceRecord& actions = cls->interfaces[0];
    EXPECT_EQ(actions.interface, actionSource::Lookup_());
    ASSERT_EQ(actions.slotCount, 2);
    // actionSource's two functions are vtable slots 1 and 2; PaneChild_'s four are slots 4 to 7,
    // in that order.
    EXPECT_EQ(actions.functions[0], cls->vtable[1]);
    EXPECT_EQ(actions.functions[1], cls->vtable[2]);
    const InterfaceRecord& paneChild = cls->interfaces[1];
    EXPECT_EQ(paneChild.interface, PaneChild_::Lookup_());
    ASSERT_EQ(paneChild.slotCount, 4);
    for (int32_t slot = 0; slot < 4; ++slot)
        EXPECT_EQ(paneChild.functions[slot], cls->vtable[4 + slot]) << "slot " << slot;
    // Properties 4 and 5 are the last two of six. The index is public and writable; the owner
    // window is writable only.
    EXPECT_EQ(cls->properties[4].offset, MainWin::Timer1::kIndexOffset);
    EXPECT_EQ(cls->properties[4].flags, kPropertyPublic | kPropertyWritable);
    EXPECT_EQ(cls->properties[5].offset, MainWin::Timer1::kOwnerWindowOffset);
    EXPECT_EQ(cls->properties[5].flags, kPropertyWritable);
    // Timer1's class is marked Private, while MainWin's is Public.
    EXPECT_EQ(String::ViewOf(cls->classAttributes[0].value), "Private");
}

}  // namespace
