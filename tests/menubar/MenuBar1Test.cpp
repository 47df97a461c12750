// The shared menu bar: one instance, made and constructed on the first call of its accessor, held
// by the global until release, which clears the global before the instance goes.
#include <gtest/gtest.h>

#include <vector>

#include "menubar/MenuBar1.h"
#include "platform/framework/core/FrameworkClasses.h"
#include "platform/framework/core/MenuBar.h"
#include "platform/runtime/Runtime.h"

namespace {

int gConstructed = 0;
// What the global held each time an instance's exit routine ran.
std::vector<const Object*> gGlobalAtRelease;

class MenuBar1Test : public ::testing::Test {
  protected:
    void SetUp() override {
        FrameworkInitializeClasses();
        cls = MenuBar1::Lookup_();
        constructor = cls->vtable[MenuBar1::kConstructorSlot.number];
        exit = cls->exit;
        gConstructed = 0;
        gGlobalAtRelease.clear();
        cls->vtable[MenuBar1::kConstructorSlot.number] = Fn(+[](Object* self) {
            ++gConstructed;
            MenuBar1::Constructor(self);
        });
        cls->exit = [](Object*) { gGlobalAtRelease.push_back(MenuBar1::implicitInstance_); };
        ASSERT_EQ(MenuBar1::implicitInstance_, nullptr);
    }
    void TearDown() override {
        MenuBar1::ExitImplicitInstance_();
        cls->vtable[MenuBar1::kConstructorSlot.number] = constructor;
        cls->exit = exit;
    }
    ClassTable* cls = nullptr;
    Function constructor = nullptr;
    ObjectRoutine exit = nullptr;
};

// Every call after the first gives the same object and constructs nothing; each caller's reference
// is its own, so once the callers let go the global holds the only one.
TEST_F(MenuBar1Test, EveryCallGivesTheOneInstanceConstructedOnce) {
    Ref<Object> first = MenuBar1::MenuBar1();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->classTable(), cls);
    EXPECT_EQ(first.get(), MenuBar1::implicitInstance_);
    for (int call = 2; call <= 3; ++call) {
        SCOPED_TRACE(call);
        Ref<Object> again = MenuBar1::MenuBar1();
        EXPECT_EQ(again.get(), first.get());
        EXPECT_EQ(first->refCount(), 3);  // the global's, first's and again's
    }
    EXPECT_EQ(gConstructed, 1);
    EXPECT_TRUE(MenuBar::IsEmpty(first.get()));
    EXPECT_EQ(MenuItem::Count(first.get()), 0);
    first.reset();
    ASSERT_NE(MenuBar1::implicitInstance_, nullptr);
    EXPECT_EQ(MenuBar1::implicitInstance_->refCount(), 1);
}

// Release drops the global's reference, the last one, with the global already nil; releasing again
// does nothing, and the next call makes and constructs a new instance.
TEST_F(MenuBar1Test, ReleaseClearsTheGlobalBeforeTheInstanceGoes) {
    MenuBar1::MenuBar1();
    MenuBar1::ExitImplicitInstance_();
    EXPECT_EQ(gGlobalAtRelease, std::vector<const Object*>{nullptr})
        << "the instance outlived the release, or saw the global still set";
    EXPECT_EQ(MenuBar1::implicitInstance_, nullptr);
    MenuBar1::ExitImplicitInstance_();
    EXPECT_EQ(gGlobalAtRelease.size(), 1u);
    Ref<Object> next = MenuBar1::MenuBar1();
    EXPECT_EQ(next.get(), MenuBar1::implicitInstance_);
    EXPECT_EQ(gConstructed, 2);
}

}  // namespace
