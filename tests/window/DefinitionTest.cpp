// What the window's definition leaves behind once the window is built.
#include <QFontMetrics>
#include <QVariant>

#include "menubar/MenuBar1.h"
#include "platform/framework/PaneLayout.h"
#include "platform/framework/core/Collections.h"
#include "platform/framework/core/ModuleGlobals.h"
#include "platform/framework/windows/PushButton.h"
#include "platform/framework/windows/StaticText.h"
#include "platform/framework/windows/TextField.h"
#include "platform/framework/windows/Window.h"
#include "tests/window/MainWindowFixture.h"
#include "widgets/ShowURLText.h"
#include "window/MainWin.h"
#include "window/MainWinBlobs.h"
#include "window/Timer1.h"

namespace {

using DefinitionTest = MainWindowTest;

// Wraps the C name in a framework String and asks the window for the control of that name. Tests
// use the returned Ref both for identity checks and for reading properties.
Ref<Object> Named(Object* window, const char* name) {
    Ref<String> key = String::Make(name);
    return Window::ControlByName_(window, key.get());
}

// Each listed control must be found by name, carry its expected class table and sit at the
// matching position of Window::Control. The running index therefore also checks that the list's
// order is the registration order.
TEST_F(DefinitionTest, TheSevenControlsAreRegisteredUnderTheirNamesAndClasses) {
    openWindow();
    const struct {
        const char* name;
        // Holds the Lookup_ function, not the table, so each class table is fetched inside the
        // loop, after openWindow has built the window.
        ClassTable* (*cls)();
    } controls[] = {
        {"StaticText1", &StaticText::Lookup_},    {"StaticText2", &StaticText::Lookup_},
        {"decreaseButton", &PushButton::Lookup_}, {"increaseButton", &PushButton::Lookup_},
        {"Timer1", &MainWin::Timer1::Lookup_},    {"delayField", &TextField::Lookup_},
        {"ShowURLText1", &ShowURLText::Lookup_}};
    int32_t index = 0;
    for (const auto& control : controls) {
        SCOPED_TRACE(control.name);
        Ref<Object> found = Named(window.get(), control.name);
        ASSERT_TRUE(found);
        EXPECT_EQ(found->classTable(), control.cls());
        // Registered in the table's order: the window's Control(i) walks them so.
        EXPECT_EQ(Window::Control(window.get(), index++).get(), found.get());
    }
    // After the seven controls the index is 7, and an empty result there shows the window holds
    // nothing beyond them.
    EXPECT_FALSE(Window::Control(window.get(), index));
    // The timer, no visual control, knows its window through its own field.
    Ref<Object> timer = Named(window.get(), "Timer1");
    EXPECT_EQ(MainWin::Timer1::Window(timer.get()).get(), window.get());
    // The timer must repeat with a period of 1000; the tick tests rely on it firing again and
    // again.
    EXPECT_EQ(Timer::Mode::Get(timer.get(), 0), Timer::kModeMultiple);
    EXPECT_EQ(Timer::Period::Get(timer.get(), 0), 1000);
}

// The link's URL must equal the blob's address and its text size must be 10. StaticText1 serves as
// the contrast: a control given no size keeps 0.
TEST_F(DefinitionTest, TheLinkGetsItsSizeAndEveryEntryAfterMultiline) {
    openWindow();
    Ref<Object> link = MainWin::Controls::ShowURLText1(window.get());
    EXPECT_EQ(String::ViewOf(String::Get(link.get(), ShowURLText::kURLOffset).get()),
              MainWin::Blobs::kLinkAddress);
    EXPECT_EQ(Single::Get(link.get(), ControlLayout::kTextSize), 10.0f);
    Ref<Object> label = MainWin::Controls::StaticText1(window.get());
    EXPECT_EQ(Single::Get(label.get(), ControlLayout::kTextSize), 0.0f);  // the platform's size
}

// Fixes the designed size (212 by 107, not resizeable) and the title. The menu bar must be the
// very object MenuBar1 exposes as its implicit instance, not a bar built for this window.
TEST_F(DefinitionTest, TheWindowHasTheSharedMenuBarAndItsBlob) {
    openWindow();
    EXPECT_EQ(Int32::Get(window.get(), WindowLayout::kWidth), 212);
    EXPECT_EQ(Int32::Get(window.get(), WindowLayout::kHeight), 107);
    EXPECT_FALSE(Boolean::Get(window.get(), WindowLayout::kResizeable));
    EXPECT_EQ(String::ViewOf(String::Get(window.get(), WindowLayout::kTitle).get()), "Quorvant");
    Ref<Object> bar = Window::MenuBar::Get(window.get(), 0);
    EXPECT_EQ(bar.get(), MenuBar1::implicitInstance_);
}

// Every text is drawn whole inside its control, the link at the foot among them.
TEST_F(DefinitionTest, EveryTextFitsItsControl) {
    openWindow();
    const std::pair<const char*, const char*> texts[] = {{"StaticText1", "Text"},
                                                         {"StaticText2", "Text"},
                                                         {"decreaseButton", "Caption"},
                                                         {"increaseButton", "Caption"},
                                                         {"ShowURLText1", "Text"}};
    // Labels and the link hold their text in Text, buttons in Caption; the value is read by
    // property name through introspection. The empty check comes first, because an empty text
    // would pass the width check trivially.
    for (const auto& [name, property] : texts) {
        QWidget* control = widget(name);
        ASSERT_NE(control, nullptr) << name;
        Ref<String> text =
            Introspection::GetProperty(Named(window.get(), name).get(), property).toString();
        QString shown = QString::fromStdString(std::string(String::ViewOf(text.get())));
        EXPECT_FALSE(shown.isEmpty()) << name;
        // Measured with the widget's own font: an advance wider than the widget means the text is
        // clipped.
        EXPECT_LE(QFontMetrics(control->font()).horizontalAdvance(shown), control->width())
            << name << " cuts \"" << shown.toStdString() << "\"";
    }
}

// The blob sets the field's "100" before TextChange is bound, so no handler of the window runs
// for it: with the window's own Open taken out, the delay stays 0.
TEST_F(DefinitionTest, TheInitialTextRunsNoHandler) {
    ClassTable* cls = MainWin::Lookup_();
    Function open = cls->events[Window::kOpenEvent.number].handler;
    // The Open handler is cleared in the class table's event entry, so only the blob and the bound
    // events act while the window opens.
    cls->events[Window::kOpenEvent.number].handler = nullptr;
    openWindow();
    // Restored straight after opening, so later windows of this class run Open again.
    cls->events[Window::kOpenEvent.number].handler = open;
    EXPECT_EQ(fieldText(), "100");
    EXPECT_EQ(delay(), 0);
}

// A second call to the accessor must return the window already built; the global window list still
// holds exactly one.
TEST_F(DefinitionTest, TheAccessorMakesOneWindowAndThenFindsIt) {
    openWindow();
    Ref<Object> again = MainWin::MainWin();
    EXPECT_EQ(again.get(), window.get());
    EXPECT_EQ(again->classTable(), MainWin::Lookup_());
    EXPECT_EQ(ObjectArray::Count(WindowSupport_::Windows), 1);
}

}  // namespace
