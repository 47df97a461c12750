// A framework object keeps its state in a native part of its class's own type; handing a
// function an object of another class must raise, never read that object's part as the wrong type.
#include <gtest/gtest.h>

#include <functional>

#include "platform/framework/appleevents/AppleEvent.h"
#include "platform/framework/appleevents/AppleEventObjectSpecifier.h"
#include "platform/framework/core/Application.h"
#include "platform/framework/core/Collections.h"
#include "platform/framework/core/MenuItem.h"
#include "platform/framework/core/Timer.h"
#include "platform/framework/windows/Control.h"
#include "platform/framework/windows/Window.h"
#include "platform/runtime/Runtime.h"

namespace {

struct Case {
    const char* owner;
    std::function<void(Object*)> reach;
    // Nil is refused too, except as a specifier's container, where it names the application.
    bool nilRaises = true;
};

TEST(NativeParts, RefuseAnObjectOfAnotherClass) {
    const Case cases[] = {
        {"Application", [](Object* o) { Application::MenuHandlerCount(o); }},
        {"Timer", [](Object* o) { Timer::Period::Get(o, 0); }},
        {"MenuItem", [](Object* o) { MenuItem::Count(o); }},
        {"Window", [](Object* o) { Window::Refresh(o); }},
        {"Control", [](Object* o) { Control::Window(o); }},
        {"AppleEvent", [](Object* o) { AppleEvent::EventClass::Get(o, 0); }},
        {"AppleEventObjectSpecifier",
         [](Object* o) { GetPropertyObjectDescriptor(o, String::Make("ASyO").get()); }, false},
    };
    Ref<Object> array = ObjectArray::New();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.owner);
        try {
            c.reach(array.get());
            ADD_FAILURE() << "an ObjectArray was read as an object of " << c.owner;
        } catch (const RaisedException& e) {
            EXPECT_TRUE(RuntimeObjectIsa(e.object(), IllegalCastException::Lookup_()))
                << RuntimeDescribeException(e.object());
        }
        if (c.nilRaises) {
            EXPECT_THROW(c.reach(nullptr), RaisedException);
        }
    }
}

}  // namespace
