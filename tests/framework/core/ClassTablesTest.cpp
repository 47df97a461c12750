/*
 * Checks the shape of the framework's class tables as the runtime builds them through each class's
 * Lookup_: member, slot, event and property counts and instance sizes; event names in table order;
 * and which entries Introspection hides. Further tests cover Timer's property list and its
 * actionSource interface record, filling a Timer from a property blob, the kind and hidden flag of
 * interface classes, and calling Application's open slot on a fresh object. Each test reads the
 * tables directly, so a change in a table's layout or counts shows up as a number mismatch here.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/framework/core/Application.h"
#include "platform/framework/core/FrameworkClasses.h"
#include "platform/framework/core/Interfaces.h"
#include "platform/framework/core/MenuBar.h"
#include "platform/framework/core/Timer.h"
#include "platform/runtime/Runtime.h"

namespace {

// Expected figures for one class; lookup is the class's Lookup_, called in the loop to build or
// fetch the table.
struct Shape {
    const char* name;
    ClassTable* (*lookup)();
    int32_t members, slots, events, properties, size;
};

TEST(ClassTables, CountsThatSubclassesNumberOnFrom) {
    FrameworkInitializeClasses();
    const Shape shapes[] = {
        {"Application", &Application::Lookup_, 47, 17, 10, 19, 48},
        {"MenuBar", &MenuBar::Lookup_, 51, 25, 2, 16, 52},
        {"Timer", &Timer::Lookup_, 12, 4, 1, 4, 64},
    };
    for (const Shape& s : shapes) {
        ClassTable* cls = s.lookup();
        EXPECT_EQ(cls->nameView(), s.name);
        EXPECT_EQ(cls->memberCount, s.members) << s.name;
        EXPECT_EQ(cls->slotCount, s.slots) << s.name;
        EXPECT_EQ(cls->eventCount, s.events) << s.name;
        EXPECT_EQ(cls->propertyCount, s.properties) << s.name;
        EXPECT_EQ(cls->instanceSize, s.size) << s.name;
        // Every slot up to slotCount must hold a function; a null entry would only fail when that
        // slot is called.
        for (int32_t i = 0; i < cls->slotCount; ++i)
            EXPECT_NE(cls->vtable[i], nullptr) << i;
        // The raw table is checked, so hidden filler members must carry a name too, not only the
        // visible ones.
        for (int32_t i = 0; i < cls->memberCount; ++i) {
            EXPECT_FALSE(String::ViewOf(cls->members[i].name).empty()) << s.name << " " << i;
        }
    }
}

// Names are collected in table order, so the comparisons below also fix each event's position, not
// just its presence.
std::vector<std::string> EventNames(ClassTable* cls) {
    std::vector<std::string> names;
    for (int32_t i = 0; i < cls->eventCount; ++i) {
        names.emplace_back(String::ViewOf(cls->events[i].name));
    }
    return names;
}

TEST(ClassTables, EventNamesAndNumbers) {
    EXPECT_EQ(EventNames(Application::Lookup_()),
              (std::vector<std::string>{"Open", "Close", "EnableMenuItems", "NewDocument",
                                        "OpenDocument", "HandleAppleEvent", "Activate",
                                        "Deactivate", "UnhandledException", "CancelClose"}));
    EXPECT_EQ(EventNames(MenuBar::Lookup_()), (std::vector<std::string>{"Action", "EnableMenu"}));
    EXPECT_EQ(EventNames(Timer::Lookup_()), (std::vector<std::string>{"Action"}));
}

// Introspection must return fewer members than the table holds, and none named with _mReserved.
// _CallFunctionWithExceptionHandling starts with an underscore yet must still be listed, with
// signature "%%p". So hiding does not go by a leading underscore alone.
TEST(ClassTables, HiddenFillerEntriesStayOutOfIntrospection) {
    ClassTable* app = Application::Lookup_();
    auto members = Introspection::Members(app);
    EXPECT_LT(static_cast<int32_t>(members.size()), app->memberCount);
    bool guardFound = false;
    for (const MemberEntry* m : members) {
        std::string_view name = String::ViewOf(m->name);
        EXPECT_EQ(name.find("_mReserved"), std::string_view::npos) << name;
        if (name == "_CallFunctionWithExceptionHandling") {
            guardFound = true;
            EXPECT_EQ(String::ViewOf(m->signature), "%%p");
        }
    }
    EXPECT_TRUE(guardFound);
    for (const PropertyEntry* p : Introspection::Properties(app)) {
        EXPECT_EQ(String::ViewOf(p->name).find("_mReserved"), std::string_view::npos);
    }
    // MenuBar's table holds 16 properties (see the shapes above) while Introspection shows 10, so
    // 6 are hidden.
    EXPECT_EQ(Introspection::Properties(MenuBar::Lookup_()).size(), 10u);
}

TEST(ClassTables, TimerPropertiesAndInterface) {
    ClassTable* timer = Timer::Lookup_();
    const char* names[] = {"Mode", "Period", "Enabled", "_mImp"};
    const char* codes[] = {"i4", "i4", "b", "p"};
    // Properties are checked by index, so their order is part of what is tested; _mImp stays in
    // the raw table with type code "p".
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(String::ViewOf(timer->properties[i].name), names[i]);
        EXPECT_EQ(String::ViewOf(timer->properties[i].typeCode), codes[i]);
    }
    // The interface record's first function must be the very entry in Timer's vtable slot 1; the
    // record has 2 slots.
    const InterfaceRecord* record = RuntimeFindInterface(timer, actionSource::Lookup_());
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->slotCount, 2);
    EXPECT_EQ(record->functions[0], timer->vtable[1]);
}

TEST(ClassTables, TimerTakesItsBlob) {
    Ref<Object> timer = RuntimeNewObject(Timer::Lookup_());
    const char blob[] = "Mode \x00\x00\x00\x02Period \x00\x00\x03\xe8";
    // sizeof counts the terminating zero, hence the - 1; the blob holds zero bytes, so its length
    // cannot come from strlen.
    SetProperties_(timer.get(), std::string_view(blob, sizeof blob - 1));
    EXPECT_EQ(Timer::Mode::Get(timer.get(), 0), 2);
    EXPECT_EQ(Timer::Period::Get(timer.get(), 0), 1000);
}

TEST(ClassTables, InterfacesAreKindOneAndTheHiddenOnesSaySo) {
    struct Case {
        ClassTable* (*lookup)();
        const char* name;
        bool hidden;
    };
    const Case cases[] = {
        {&PaneChild_::Lookup_, "_PaneChild", true},
        {&MouseEvents_::Lookup_, "_MouseEvents", true},
        {&actionSource::Lookup_, "actionSource", false},
        {&actionNotificationReceiver::Lookup_, "actionNotificationReceiver", false}};
    for (const Case& c : cases) {
        ClassTable* cls = c.lookup();
        EXPECT_EQ(cls->nameView(), c.name);
        // Every interface here has kind 1; whether it is hidden is read from its class attributes,
        // and in these cases the names with a leading underscore are the hidden ones.
        EXPECT_EQ(cls->kind, 1);
        EXPECT_EQ(Introspection::IsHidden(cls->classAttributes, cls->classAttributeCount), c.hidden)
            << c.name;
    }
}

TEST(ClassTables, ApplicationOpenSlotRaisesOnlyWhenHandled) {
    Ref<Object> app = RuntimeNewObject(Application::Lookup_());
    // Calling the open slot of a fresh Application must not throw, and AutoQuit still reads false
    // afterwards.
    EXPECT_NO_THROW(CallSlot(app.get(), Application::kCallOpenSlot));
    EXPECT_FALSE(Application::AutoQuit::Get(app.get(), 0));
}

}  // namespace
