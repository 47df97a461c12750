/*
 * Tests object instances of the test classes. It covers size and zeroed fields, and bounds checks
 * on field access, which raise outside the instance. It covers init and exit order, and the
 * counted references held by String and Object fields. It covers WeakRef when a handle is reused,
 * and what happens when an exit routine throws. The cast tests check RuntimeObjectIsa,
 * RuntimeCheckCast and interface lookup. Field traces come from the shared Trace() log, which each
 * test clears before the step it checks. ExpectStoringTheHeldObjectAgainKeepsIt from SelfStore.h
 * runs the self-store checks against two ways of writing an object field.
 */
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/runtime/SelfStore.h"
#include "tests/runtime/TestClasses.h"

namespace {

using Lines = std::vector<std::string>;

class Objects : public RuntimeTest {};

TEST_F(Objects, InstanceHasItsClassSizeAndZeroedFields) {
    Ref<Object> child = RuntimeNewObject(TestChild::Lookup_());
    // A TestChild instance is 208 bytes, and every field starts at zero or nil.
    EXPECT_EQ(child->size(), 208);
    EXPECT_EQ(Int32::Get(child.get(), TestChild::kLevel), 0);
    EXPECT_EQ(Int32::Get(child.get(), TestBase::kCount), 0);
    EXPECT_EQ(String::Get(child.get(), TestChild::kNote).get(), nullptr);
    Int32::Set(child.get(), TestChild::kLevel, -5);
    EXPECT_EQ(Int32::Get(child.get(), TestChild::kLevel), -5);
    EXPECT_EQ(Int32::Get(child.get(), 200), 0);  // the neighbour is untouched
    EXPECT_EQ(RuntimeNewObject(TestBase::Lookup_())->size(), TestBase::kSize);
}

TEST_F(Objects, FieldAccessOutsideTheInstanceRaises) {
    Ref<Object> child = RuntimeNewObject(TestChild::Lookup_());
    struct Case {
        const char* what;
        int32_t offset;
    };
    // The instance is 208 bytes. A 4-byte access at 206 runs past the end, one at 208 starts at
    // the end, and -4 is negative. Each one raises for Get and for both Set calls.
    const Case cases[] = {{"straddles the end", 206}, {"at the end", 208}, {"negative", -4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_THROW(Int32::Get(child.get(), c.offset), RaisedException);
        EXPECT_THROW(Int32::Set(child.get(), c.offset, 1), RaisedException);
        EXPECT_THROW(String::Set(child.get(), c.offset, nullptr), RaisedException);
    }
    // A 1-byte Boolean at 207 is the last byte, so it fits.
    EXPECT_NO_THROW(Boolean::Set(child.get(), 207, true));
    // A nil object raises NilObjectException rather than a bounds error.
    Ref<Object> raised = Raised([] { Int32::Get(nullptr, 24); });
    EXPECT_TRUE(RuntimeObjectIsa(raised.get(), NilObjectException::Lookup_()));
}

TEST_F(Objects, InterfacesAndNilClassesMakeNoObjects) {
    // TestShape is an interface and cannot be instantiated; a nil class is rejected too.
    EXPECT_THROW(RuntimeNewObject(TestShape::Lookup_()), RaisedException);
    EXPECT_THROW(RuntimeNewObject(nullptr), RaisedException);
}

TEST_F(Objects, InitRoutinesRunAncestorFirstAndReleaseRunsDestructorThenExits) {
    struct Case {
        ClassTable* (*lookup)();
        Lines created;
        Lines released;
    };
    // Init runs from the ancestor down. Release runs the destructor once, for the most derived
    // class, then exits from child to base.
    const Case cases[] = {
        {&TestBase::Lookup_, {"init TestBase"}, {"destructor TestBase", "exit TestBase"}},
        {&TestChild::Lookup_,
         {"init TestBase", "init TestChild"},
         {"destructor TestChild", "exit TestChild", "exit TestBase"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.lookup()->nameView()));
        Trace().clear();
        Ref<Object> obj = RuntimeNewObject(c.lookup());
        EXPECT_EQ(Trace(), c.created);
        Trace().clear();
        obj.reset();
        EXPECT_EQ(Trace(), c.released);
    }
}

TEST_F(Objects, ExitRoutinesReleaseTheReferencesTheFieldsHold) {
    Ref<String> title = String::Make("title");
    Ref<Object> linked = RuntimeNewObject(TestBase::Lookup_());
    {
        Ref<Object> child = RuntimeNewObject(TestChild::Lookup_());
        String::Set(child.get(), TestBase::kTitle, title.get());
        String::Set(child.get(), TestChild::kNote, title.get());
        Object::Set(child.get(), TestBase::kLink, linked.get());
        // Three references to title: the test's own and one for each of the two String fields. The
        // linked object has two: the test's and the link field's.
        EXPECT_EQ(title->refCount(), 3);
        EXPECT_EQ(linked->refCount(), 2);
        // The Object field stores the target's handle as a uint32, not a pointer.
        EXPECT_EQ(child->field<uint32_t>(TestBase::kLink), linked->handle());
    }
    // Leaving the scope freed the child, and its exit routines dropped both fields' references.
    EXPECT_EQ(title->refCount(), 1);
    EXPECT_EQ(linked->refCount(), 1);
}

TEST_F(Objects, StringSetTwiceReleasesTheFirstAndSameValueKeepsIt) {
    Ref<Object> obj = RuntimeNewObject(TestBase::Lookup_());
    Ref<String> first = String::Make("first");
    Ref<String> second = String::Make("second");
    String::Set(obj.get(), TestBase::kTitle, first.get());
    // Storing the same string again leaves its count at 2, not 3.
    String::Set(obj.get(), TestBase::kTitle, first.get());
    EXPECT_EQ(first->refCount(), 2);
    String::Set(obj.get(), TestBase::kTitle, second.get());
    EXPECT_EQ(first->refCount(), 1);
    EXPECT_EQ(second->refCount(), 2);
    EXPECT_EQ(String::Get(obj.get(), TestBase::kTitle)->str(), "second");
    String::Set(obj.get(), TestBase::kTitle, nullptr);
    EXPECT_EQ(second->refCount(), 1);
    // Storing nil writes handle 0.
    EXPECT_EQ(obj->field<uint32_t>(TestBase::kTitle), 0u);
}

TEST_F(Objects, ObjectFieldKeepsItsTargetAliveUntilCleared) {
    Ref<Object> holder = RuntimeNewObject(TestBase::Lookup_());
    {
        Ref<Object> target = RuntimeNewObject(TestStranger::Lookup_());
        // After the scope closes, the field holds the only reference to the target.
        Object::Set(holder.get(), TestBase::kLink, target.get());
    }
    Ref<Object> kept = Object::Get(holder.get(), TestBase::kLink);
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->classTable(), TestStranger::Lookup_());
    kept.reset();
    Object::Set(holder.get(), TestBase::kLink, nullptr);
    EXPECT_EQ(Object::Get(holder.get(), TestBase::kLink).get(), nullptr);
}

// A weak reference lets its target go, and a thing made later under the same handle is not it.
TEST_F(Objects, WeakRefForgetsItsTargetEvenWhenTheHandleIsReused) {
    Ref<Object> target = RuntimeNewObject(TestBase::Lookup_());
    WeakRef<Object> weak(target.get());
    Ref<Object> kept = weak.strong();
    target.reset();
    // Makes sure strong() gave a real reference before the test lets it go.
    ASSERT_EQ(weak.get(), kept.get()) << "strong() did not keep the target alive";
    uint32_t handle = kept->handle();
    kept.reset();
    EXPECT_EQ(weak.get(), nullptr);
    EXPECT_FALSE(weak.strong());
    Ref<Object> successor = RuntimeNewObject(TestBase::Lookup_());
    // The later check means something only if the successor took the freed handle, so the test
    // stops here if it did not.
    ASSERT_EQ(successor->handle(), handle) << "the registry hands out the freed handle first";
    EXPECT_EQ(weak.get(), nullptr) << "the successor was taken for the old target";
    // isNil stays false for a WeakRef made from a live object even after that object is gone. Only
    // one built from nullptr is nil.
    EXPECT_FALSE(weak.isNil());
    EXPECT_TRUE(WeakRef<Object>(nullptr).isNil());
}

// Each counted store of an object field, given the object that the field alone already holds.
TEST_F(Objects, StoringTheHeldObjectAgainKeepsItAliveAndInTheField) {
    Ref<Object> holder = RuntimeNewObject(TestBase::Lookup_());
    auto load = [&] { return Object::Get(holder.get(), TestBase::kLink); };
    {
        SCOPED_TRACE("Object.Set");
        ExpectStoringTheHeldObjectAgainKeepsIt(
            RuntimeNewObject(TestStranger::Lookup_()),
            [&](Object* value) { Object::Set(holder.get(), TestBase::kLink, value); }, load);
    }
    {
        SCOPED_TRACE("RuntimeLockUnlockObjects, then the field written");
        ExpectStoringTheHeldObjectAgainKeepsIt(
            RuntimeNewObject(TestStranger::Lookup_()),
            [&](Object* value) {
                // The old value as the field names it, with no reference of the test's own.
                Object* old = RuntimeObjectFromHandle(holder->field<uint32_t>(TestBase::kLink));
                // The new value comes first, the old one second, and the field is written only
                // afterwards. When both are the held object, its count must stay the same.
                RuntimeLockUnlockObjects(value, old);
                holder->setField<uint32_t>(TestBase::kLink, value->handle());
            },
            load);
    }
}

TEST_F(Objects, StoringTheHeldStringAgainKeepsItAliveAndInTheField) {
    Ref<Object> holder = RuntimeNewObject(TestBase::Lookup_());
    String::Set(holder.get(), TestBase::kTitle, String::Make("only the field holds me").get());
    // The temporary Ref from Get dies at the end of the statement. That leaves the field as the
    // only holder, which the count of 1 confirms.
    String* held = String::Get(holder.get(), TestBase::kTitle).get();
    ASSERT_EQ(held->refCount(), 1);
    WeakRef<String> weak(held);
    // Storing the sole-held string into its own field must not free it along the way. The WeakRef
    // confirms it is still alive.
    String::Set(holder.get(), TestBase::kTitle, held);
    ASSERT_EQ(weak.get(), held);
    EXPECT_EQ(held->refCount(), 1);
    EXPECT_EQ(String::Get(holder.get(), TestBase::kTitle)->str(), "only the field holds me");
}

TEST_F(Objects, ExitRoutineThatRaisesIsReportedAndTeardownGoesOn) {
    // Static, because the reporter lambda has no captures, which lets it convert to a function
    // pointer, so the log cannot be a local.
    static std::vector<std::string> reported;
    reported.clear();
    ClassTable* base = TestBase::Lookup_();
    // A subclass of TestBase with the same sizes, built so that its exit routine can be replaced.
    ClassTable* cls =
        RuntimeNewClass(base, base->memberCount, 0, base->eventCount, 0, base->propertyCount, 0);
    cls->instanceSize = TestBase::kSize;  // no name: a name would be a table string made late
    // The exit routine raises a runtime exception during teardown.
    cls->exit = [](Object*) { RaiseRuntimeException("exit failed"); };
    RuntimeSetExceptionReporter([](Object* e) { reported.push_back(RuntimeDescribeException(e)); });
    {
        Ref<Object> obj = RuntimeNewObject(cls);
        String::Set(obj.get(), TestBase::kTitle, String::Make("kept until exit").get());
        Trace().clear();
    }
    // Removes the reporter so later tests do not write into the static log.
    RuntimeSetExceptionReporter(nullptr);
    EXPECT_EQ(reported, Lines{"RuntimeException: exit failed"});
    // The raising exit was reported once, and the destructor and TestBase's exit still ran
    // afterwards.
    EXPECT_EQ(Trace(), (Lines{"destructor TestBase", "exit TestBase"}));
}

// An exit routine that throws what the runtime did not raise: a standard exception or one of any
// other type. Each is reported in one line on standard error, and the teardown goes on.
TEST_F(Objects, ExitRoutineThatThrowsAForeignExceptionIsReportedAndTeardownGoesOn) {
    struct Case {
        void (*exit)(Object*);
        const char* line;
    };
    const Case cases[] = {
        {[](Object*) { throw std::runtime_error("exit gave up"); },
         "Unhandled exception: exit gave up\n"},
        {[](Object*) { throw 42; }, "Unhandled exception: an exception of unknown type\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        ClassTable* base = TestBase::Lookup_();
        ClassTable* cls = RuntimeNewClass(base, base->memberCount, 0, base->eventCount, 0,
                                          base->propertyCount, 0);
        cls->instanceSize = TestBase::kSize;
        cls->exit = c.exit;
        // Captures stderr, so the test can check that each foreign exception is reported as
        // exactly one line.
        testing::internal::CaptureStderr();
        {
            Ref<Object> obj = RuntimeNewObject(cls);
            Trace().clear();
        }
        EXPECT_EQ(testing::internal::GetCapturedStderr(), c.line);
        EXPECT_EQ(Trace(), (Lines{"destructor TestBase", "exit TestBase"}));
    }
}

class Casts : public RuntimeTest {};

TEST_F(Casts, CheckCastPassesNilAndKinAndRaisesForStrangers) {
    Ref<Object> base = RuntimeNewObject(TestBase::Lookup_());
    Ref<Object> child = RuntimeNewObject(TestChild::Lookup_());
    Ref<Object> stranger = RuntimeNewObject(TestStranger::Lookup_());
    struct Case {
        const char* what;
        Object* obj;
        ClassTable* target;
        bool passes;
    };
    const Case cases[] = {
        {"nil", nullptr, TestChild::Lookup_(), true},
        {"same class", base.get(), TestBase::Lookup_(), true},
        {"derived class", child.get(), TestBase::Lookup_(), true},
        {"implemented interface", child.get(), TestShape::Lookup_(), true},
        {"parent as child", base.get(), TestChild::Lookup_(), false},
        {"unrelated class", stranger.get(), TestBase::Lookup_(), false},
        {"interface not implemented", base.get(), TestShape::Lookup_(), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Isa is false for nil even though the cast lets nil pass, hence the expectation c.passes
        // && c.obj.
        EXPECT_EQ(RuntimeObjectIsa(c.obj, c.target), c.passes && c.obj);
        if (c.passes) {
            // A passing cast returns the same pointer, nil included.
            EXPECT_EQ(RuntimeCheckCast(c.obj, c.target), c.obj);
            continue;
        }
        Ref<Object> raised = Raised([&] { RuntimeCheckCast(c.obj, c.target); });
        // A failing cast raises IllegalCastException.
        EXPECT_TRUE(RuntimeObjectIsa(raised.get(), IllegalCastException::Lookup_()));
    }
}

TEST_F(Casts, InterfaceRecordReachesTheImplementation) {
    Ref<Object> child = RuntimeNewObject(TestChild::Lookup_());
    const InterfaceRecord* record = RuntimeFindInterface(child->classTable(), TestShape::Lookup_());
    ASSERT_NE(record, nullptr);
    // Slot 0 of TestShape, called through the record found on TestChild, returns 4.
    EXPECT_EQ((CallInterface(child.get(), record, Slot<int32_t(Object*)>{0})), 4);
    // TestBase does not implement TestShape, so no record is found.
    EXPECT_EQ(RuntimeFindInterface(TestBase::Lookup_(), TestShape::Lookup_()), nullptr);
    EXPECT_EQ(RuntimeShortClassName(TestChild::Lookup_()), "TestChild");
}

}  // namespace
