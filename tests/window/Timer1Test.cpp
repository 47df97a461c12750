// MainWin.Timer1 keeps its window and index exactly, through its slots and its _PaneChild record.
#include <gtest/gtest.h>

#include <climits>

#include "app/Startup.h"
#include "platform/framework/core/Interfaces.h"
#include "platform/framework/windows/Window.h"
#include "platform/runtime/Runtime.h"
#include "window/Timer1.h"

namespace {

namespace T = MainWin::Timer1;

// Each test starts from a constructed timer holding no window and two fresh windows, a and b,
// whose single reference is the fixture's own; a count of 2 means the timer holds one too.
class Timer1Test : public ::testing::Test {
  protected:
    void SetUp() override {
        ModuleInitialize();
        timer = RuntimeNewObject(T::Lookup_());
        CallSlot(timer.get(), T::kConstructorSlot);
        a = RuntimeNewObject(Window::Lookup_());
        b = RuntimeNewObject(Window::Lookup_());
    }
    // The timer's _PaneChild record in its class table; every interface call below goes through
    // it.
    const InterfaceRecord* paneChild() const {
        return RuntimeFindInterface(timer->classTable(), PaneChild_::Lookup_());
    }
    void setWindow(Object* window) {
        CallInterface<void(Object*, Object*)>(timer.get(), paneChild(), PaneChild_::kSetWindowSlot,
                                              window);
    }
    Ref<Object> windowHeld() {
        return CallInterface<Ref<Object>(Object*)>(timer.get(), paneChild(),
                                                   PaneChild_::kWindowSlot);
    }
    Ref<Object> timer, a, b;
};

TEST_F(Timer1Test, SetWindowMovesExactlyOneReference) {
    EXPECT_FALSE(windowHeld());
    setWindow(a.get());
    // Storing a takes one reference: 1 from the fixture plus 1 in the timer's field.
    EXPECT_EQ(a->refCount(), 2);
    setWindow(b.get());
    EXPECT_EQ(a->refCount(), 1);
    EXPECT_EQ(b->refCount(), 2);
    // Storing the window already held must leave the count at 2, neither adding nor dropping one.
    setWindow(b.get());
    EXPECT_EQ(b->refCount(), 2);
    {
        Ref<Object> held = windowHeld();
        EXPECT_EQ(held.get(), b.get());
        EXPECT_EQ(b->refCount(), 3);  // one for this caller
    }
    setWindow(nullptr);
    EXPECT_EQ(b->refCount(), 1);
    EXPECT_FALSE(windowHeld());
}

// Storing again the window whose only reference is the timer's own must not let it go; afterwards
// the field and held account for the 2.
TEST_F(Timer1Test, TheWindowHeldAloneStaysWhenStoredAgain) {
    Object* only = a.get();
    setWindow(only);
    a.reset();  // the timer's field now holds the window's only reference
    setWindow(only);
    Ref<Object> held = windowHeld();
    EXPECT_EQ(held.get(), only);
    EXPECT_EQ(held->refCount(), 2);
}

TEST_F(Timer1Test, IndexComesBackUnchanged) {
    // The extremes and the values around zero, so no sign or width change passes unseen; both the
    // interface slot and the class's own slot must read each one back.
    for (int32_t index : {INT32_MIN, -1, 0, 1, INT32_MAX}) {
        CallInterface<void(Object*, int32_t)>(timer.get(), paneChild(), PaneChild_::kSetIndexSlot,
                                              index);
        EXPECT_EQ(CallInterface<int32_t(Object*)>(timer.get(), paneChild(), PaneChild_::kIndexSlot),
                  index);
        EXPECT_EQ(CallSlot(timer.get(), T::kIndexSlot), index);
    }
}

TEST_F(Timer1Test, DestroyingTheTimerDropsItsWindowOnce) {
    setWindow(a.get());
    // An index is set as well as a window, so destruction runs on a timer with both in place.
    CallSlot(timer.get(), T::kSetIndexSlot, 7);
    timer.reset();
    EXPECT_EQ(a->refCount(), 1);
    // A timer that holds no window drops nothing.
    Ref<Object> empty = RuntimeNewObject(T::Lookup_());
    empty.reset();
    EXPECT_EQ(a->refCount(), 1);
    EXPECT_EQ(b->refCount(), 1);
}

// The constructor already ran in SetUp; running it again must allocate nothing, and must leave the
// timer stopped, windowless and in kModeOff.
TEST_F(Timer1Test, ConstructorChangesNothingAndStartsNothing) {
    int64_t live = RuntimeLiveCount();
    CallSlot(timer.get(), T::kConstructorSlot);
    EXPECT_EQ(RuntimeLiveCount(), live);
    EXPECT_FALSE(Timer::IsRunning(timer.get()));
    EXPECT_FALSE(windowHeld());
    EXPECT_EQ(Timer::Mode::Get(timer.get(), 0), Timer::kModeOff);
}

TEST_F(Timer1Test, NilTimerRaisesNilObjectException) {
    struct Call {
        const char* name;
        void (*call)(Object* window);
    };
    const Call calls[] = {
        {"SetWindow_", [](Object* window) { T::SetWindow_(nullptr, window); }},
        {"Window", [](Object*) { T::Window(nullptr); }},
        {"Index_", [](Object*) { T::Index_(nullptr); }},
        {"SetIndex_", [](Object*) { T::SetIndex_(nullptr, 1); }},
    };
    for (const Call& c : calls) {
        SCOPED_TRACE(c.name);
        try {
            c.call(a.get());
            // Reached only when the call returns normally; SCOPED_TRACE names the entry in that
            // failure.
            ADD_FAILURE() << "nothing was raised";
        } catch (const RaisedException& e) {
            EXPECT_EQ(e.object()->classTable(), NilObjectException::Lookup_()) << e.what();
        }
    }
}

}  // namespace
