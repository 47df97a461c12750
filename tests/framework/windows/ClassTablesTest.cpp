/*
 * Checks the class tables that BuildWindowClassTables produces for Window and its controls. It
 * covers their names, member, slot, event and property counts, instance sizes, that every slot and
 * event is filled in, which event name sits at which number, the type codes of named properties,
 * and StaticText's Deprecated attribute and MouseEvents interface. Some expected counts are
 * literals and others are read from a class's kCounts, so those follow the class's own constants.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/framework/core/Interfaces.h"
#include "platform/framework/windows/Label.h"
#include "platform/framework/windows/PushButton.h"
#include "platform/framework/windows/StaticText.h"
#include "platform/framework/windows/TextEdit.h"
#include "platform/framework/windows/TextField.h"
#include "platform/framework/windows/Window.h"
#include "platform/framework/windows/WindowClasses.h"
#include "platform/runtime/Runtime.h"

namespace {

std::string TypeOf(ClassTable* cls, const char* name) {
    const PropertyEntry* entry = RuntimeFindProperty(cls, name);
    return entry ? std::string(String::ViewOf(entry->typeCode)) : "<none>";
}

// The figures one class table is expected to have; lookup is called to get the table.
struct Shape {
    const char* name;
    ClassTable* (*lookup)();
    int32_t members, slots, events, properties, size;
};

TEST(WindowClassTables, CountsThatSubclassesNumberOnFrom) {
    BuildWindowClassTables();
    const Shape shapes[] = {
        {"Window", &Window::Lookup_, 130, 51, 33, 49, 204},
        {"StaticText", &StaticText::Lookup_, 110, 30, 19, 47, 160},
        {"Label", &Label::Lookup_, Label::kCounts.members, 30, 19, Label::kCounts.properties, 160},
        {"TextField", &TextField::Lookup_, TextField::kCounts.members, 27, 23,
         TextField::kCounts.properties, 140},
        {"PushButton", &PushButton::Lookup_, PushButton::kCounts.members, 30, 20,
         PushButton::kCounts.properties, 112},
    };
    for (const Shape& s : shapes) {
        SCOPED_TRACE(s.name);
        ClassTable* cls = s.lookup();
        EXPECT_EQ(cls->nameView(), s.name);
        EXPECT_EQ(cls->memberCount, s.members);
        EXPECT_EQ(cls->slotCount, s.slots);
        EXPECT_EQ(cls->eventCount, s.events);
        EXPECT_EQ(cls->propertyCount, s.properties);
        EXPECT_EQ(cls->instanceSize, s.size);
        // Every slot of the vtable, inherited ones included, must hold a function, and every event
        // must have a name.
        for (int32_t i = 0; i < cls->slotCount; ++i)
            EXPECT_NE(cls->vtable[i], nullptr) << i;
        for (int32_t i = 0; i < cls->eventCount; ++i)
            EXPECT_NE(cls->events[i].name, nullptr) << i;
    }
}

TEST(WindowClassTables, EventNumbersOfTheControls) {
    BuildWindowClassTables();
    const struct {
        ClassTable* (*lookup)();
        int32_t number;
        const char* name;
    } rows[] = {{&Label::Lookup_, 0, "CreatePane"},
                {&Label::Lookup_, 1, "Open"},
                {&Label::Lookup_, 4, "MouseEnter"},
                {&Label::Lookup_, 5, "MouseExit"},
                {&Label::Lookup_, 15, "AcceleratorKey"},
                {&Label::Lookup_, 16, "MouseDown"},
                {&Label::Lookup_, 18, "MouseUp"},
                {&PushButton::Lookup_, 15, "Action"},
                {&PushButton::Lookup_, 19, "LostFocus"},
                {&TextField::Lookup_, 20, "TextChange"},
                {&TextField::Lookup_, 22, "ValidationError"},
                {&Window::Lookup_, 0, "Layout"},
                {&Window::Lookup_, 1, "CreateControls"},
                {&Window::Lookup_, 4, "Open"},
                {&Window::Lookup_, 6, "CancelClose"},
                {&Window::Lookup_, 32, "ContentsChanged"}};
    for (const auto& row : rows) {
        // The event at this number in the class's table must have this name.
        EXPECT_EQ(String::ViewOf(row.lookup()->events[row.number].name), row.name);
    }
    // The controls' own classes make their panes in event 0.
    for (auto lookup :
         {&Label::Lookup_, &StaticText::Lookup_, &PushButton::Lookup_, &TextField::Lookup_}) {
        EXPECT_NE(lookup()->events[0].handler, nullptr) << lookup()->nameView();
    }
}

TEST(WindowClassTables, BlobNamesResolveWithTheirTypeCodes) {
    BuildWindowClassTables();
    const struct {
        ClassTable* (*lookup)();
        const char* name;
        const char* code;
    } rows[] = {{&Window::Lookup_, "MacProcID", "i4"},
                {&Window::Lookup_, "BackColor", "c"},
                {&Window::Lookup_, "Title", "s"},
                {&Window::Lookup_, "Resizeable", "b"},
                {&StaticText::Lookup_, "Multiline", "b"},
                {&StaticText::Lookup_, "TextColor", "c"},
                {&StaticText::Lookup_, "TextSize", "f4"},
                {&StaticText::Lookup_, "Index", "i4"},
                {&PushButton::Lookup_, "ButtonStyle", "i4<PushButton.ButtonFrameStyle>"},
                {&PushButton::Lookup_, "Caption", "s"},
                {&TextField::Lookup_, "CueText", "s"},
                {&TextField::Lookup_, "LimitText", "i4"},
                {&TextField::Lookup_, "AutomaticallyCheckSpelling", "b"}};
    for (const auto& row : rows)
        EXPECT_EQ(TypeOf(row.lookup(), row.name), row.code) << row.name;
    // TextEdit and TextField are compared with each other rather than with literals, so the five
    // shared properties must agree in type code.
    for (const char* shared : {"Text", "Border", "TextColor", "BackColor", "Alignment"}) {
        EXPECT_EQ(TypeOf(TextEdit::Lookup_(), shared), TypeOf(TextField::Lookup_(), shared));
    }
}

TEST(WindowClassTables, StaticTextIsADeprecatedLabelWithMouseEvents) {
    ClassTable* cls = StaticText::Lookup_();
    // Exactly one class attribute, which must be Deprecated with the value Label.
    ASSERT_EQ(cls->classAttributeCount, 1);
    EXPECT_EQ(String::ViewOf(cls->classAttributes[0].name), "Deprecated");
    EXPECT_EQ(String::ViewOf(cls->classAttributes[0].value), "Label");
    const InterfaceRecord* record = RuntimeFindInterface(cls, MouseEvents_::Lookup_());
    ASSERT_NE(record, nullptr);
    // Functions 0 and 2 of StaticText's MouseEvents record are Label's own MouseDown_ and
    // MouseUp_.
    EXPECT_EQ(record->functions[0], Fn(&Label::MouseDown_));
    EXPECT_EQ(record->functions[2], Fn(&Label::MouseUp_));
}

}  // namespace
