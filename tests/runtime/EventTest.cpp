/*
 * Tests slot dispatch and event binding on the test classes from TestClasses.h. CallSlot looks a
 * function up by slot in the object's class, so each class answers with its own code. For events,
 * RuntimeAddEventHandler binds an EventForwarder address and a delegate to one event of one
 * object. RaiseEvent then reaches the delegate, and DelegateInvoker calls its function with the
 * delegate's target. ListenerOnChanged writes the value and the sender into its listener so the
 * tests can see which listener ran. RecordCall only counts calls, so a call that must not happen
 * still shows up. The tests cover class handlers, per-object delegates, rebinding, dead targets,
 * reference counts and binding errors.
 */
#include <string>

#include "tests/runtime/TestClasses.h"

namespace {

using ChangedSig = void(Object* sender, int32_t value);
using ChangedForwarder = EventForwarder<TestBase::kChanged, ChangedSig>;
using ChangedInvoker = DelegateInvoker<ChangedSig>;

// A method of a listener object: remembers the value and who sent it.
void ListenerOnChanged(Object* listener, Object* sender, int32_t value) {
    // The raised value lands in the listener's count field, so a test can tell which listener ran
    // and with what value.
    Int32::Set(listener, TestBase::kCount, value);
    // The link field holds a counted reference to the sender, so the listener keeps the sender
    // alive until a test clears the link.
    Object::Set(listener, TestBase::kLink, sender);
}

// The handler for the boolean query event; being a plain function, it is bound with a nil target.
bool AnswerYes(Object*) {
    return true;
}

// Binds ListenerOnChanged to the listener through the ChangedSig invoker. The last argument is 1
// here and 0 for the plain-function delegate below, whose isMethod() reads false.
Ref<Delegate> MethodDelegate(Object* listener) {
    return RuntimeCreateDelegate(ChangedInvoker::Address(), Fn(&ListenerOnChanged), listener,
                                 nullptr, 1);
}

class Slots : public RuntimeTest {};

// Both objects get the same slot, yet each takes its own class's function. With count 10, base
// gives 15 (10 + 5). With level 100, child gives 105 (100 + 5).
TEST_F(Slots, CallSlotTakesTheFunctionOfTheObjectsClass) {
    Ref<Object> base = RuntimeNewObject(TestBase::Lookup_());
    Ref<Object> child = RuntimeNewObject(TestChild::Lookup_());
    Int32::Set(base.get(), TestBase::kCount, 10);
    Int32::Set(child.get(), TestBase::kCount, 10);
    Int32::Set(child.get(), TestChild::kLevel, 100);
    EXPECT_EQ(CallSlot(base.get(), TestBase::kNumberSlot, 5), 15);
    EXPECT_EQ(CallSlot(child.get(), TestBase::kNumberSlot, 5), 105);
}

TEST_F(Slots, BadSlotsAndNilObjectsRaise) {
    Ref<Object> base = RuntimeNewObject(TestBase::Lookup_());
    using Number = int32_t(Object*, int32_t);
    // Each of these slot numbers, 1 included, is rejected for TestBase, and the raised object is a
    // RuntimeException.
    for (int32_t slot : {-1, 1, 50}) {
        Ref<Object> raised = Raised([&] { CallSlot(base.get(), Slot<Number>{slot}, 0); });
        EXPECT_TRUE(RuntimeObjectIsa(raised.get(), RuntimeException::Lookup_())) << slot;
    }
    // A nil object raises NilObjectException rather than being dereferenced.
    Ref<Object> raised = Raised([] { CallSlot(nullptr, TestBase::kNumberSlot, 0); });
    EXPECT_TRUE(RuntimeObjectIsa(raised.get(), NilObjectException::Lookup_()));
}

class Events : public RuntimeTest {};

TEST_F(Events, EventWithoutHandlerDoesNothingAndBooleanReadsFalse) {
    Ref<Object> obj = RuntimeNewObject(TestChild::Lookup_());
    // With no handler bound, raising an event with or without arguments does nothing, and a
    // boolean event reads false.
    RaiseEvent(obj.get(), TestBase::kChangedEvent, 3);
    RaiseEvent(obj.get(), TestChild::kExtraEvent);
    EXPECT_FALSE(RaiseEvent(obj.get(), TestBase::kQueryEvent));
    EXPECT_FALSE(HasEventHandler(obj.get(), TestBase::kQueryEvent));
    // Count is still 0, which shows that nothing touched the object.
    EXPECT_EQ(Int32::Get(obj.get(), TestBase::kCount), 0);
    // An event slot one past the child's last event is rejected, and it reaches C++ as a
    // RaisedException.
    EXPECT_THROW(RaiseEvent(obj.get(), EventSlot<void(Object*)>{TestChild::kExtra + 1}),
                 RaisedException);
}

// TestBase has a class handler for Ping that bumps count. A subclass object runs it too: one raise
// on base gives 1, two raises on child give 2.
TEST_F(Events, ClassHandlerRunsForEveryObjectOfTheClassAndItsSubclasses) {
    Ref<Object> base = RuntimeNewObject(TestBase::Lookup_());
    Ref<Object> child = RuntimeNewObject(TestChild::Lookup_());
    RaiseEvent(base.get(), TestBase::kPingEvent);
    RaiseEvent(child.get(), TestBase::kPingEvent);
    RaiseEvent(child.get(), TestBase::kPingEvent);
    EXPECT_EQ(Int32::Get(base.get(), TestBase::kCount), 1);
    EXPECT_EQ(Int32::Get(child.get(), TestBase::kCount), 2);
}

TEST_F(Events, TwoObjectsOfOneClassEachCallOnlyTheirOwnDelegate) {
    Ref<Object> first = RuntimeNewObject(TestBase::Lookup_());
    Ref<Object> second = RuntimeNewObject(TestBase::Lookup_());
    Ref<Object> unbound = RuntimeNewObject(TestBase::Lookup_());
    Ref<Object> firstListener = RuntimeNewObject(TestBase::Lookup_());
    Ref<Object> secondListener = RuntimeNewObject(TestBase::Lookup_());
    // The Ref returned by MethodDelegate dies at the end of this statement. From then on only the
    // binding keeps the delegate alive.
    RuntimeAddEventHandler(first.get(), TestBase::kChanged, ChangedForwarder::Address(),
                           MethodDelegate(firstListener.get()).get());
    RuntimeAddEventHandler(second.get(), TestBase::kChanged, ChangedForwarder::Address(),
                           MethodDelegate(secondListener.get()).get());

    // Only the first object's listener sees 5, and its link names the first object as sender.
    RaiseEvent(first.get(), TestBase::kChangedEvent, 5);
    EXPECT_EQ(Int32::Get(firstListener.get(), TestBase::kCount), 5);
    EXPECT_EQ(Object::Get(firstListener.get(), TestBase::kLink), first.get());
    EXPECT_EQ(Int32::Get(secondListener.get(), TestBase::kCount), 0);

    // The second object's delegate runs alone; the first listener keeps its earlier 5.
    RaiseEvent(second.get(), TestBase::kChangedEvent, 9);
    EXPECT_EQ(Int32::Get(secondListener.get(), TestBase::kCount), 9);
    EXPECT_EQ(Int32::Get(firstListener.get(), TestBase::kCount), 5);

    RaiseEvent(unbound.get(), TestBase::kChangedEvent, 1);
    // The class table's handler for Changed is still nil, so binding on an object did not touch
    // its class.
    EXPECT_EQ(TestBase::Lookup_()->events[TestBase::kChanged].handler, nullptr);
    EXPECT_FALSE(HasEventHandler(unbound.get(), TestBase::kChangedEvent));
    // The listeners point back at their senders: break those links before they go.
    Object::Set(firstListener.get(), TestBase::kLink, nullptr);
    Object::Set(secondListener.get(), TestBase::kLink, nullptr);
}

TEST_F(Events, DelegateWhoseTargetIsGoneRaisesAndCallsNothing) {
    Ref<Object> sender = RuntimeNewObject(TestBase::Lookup_());
    Ref<Object> listener = RuntimeNewObject(TestBase::Lookup_());
    Ref<Delegate> delegate = MethodDelegate(listener.get());
    RuntimeAddEventHandler(sender.get(), TestBase::kChanged, ChangedForwarder::Address(),
                           delegate.get());
    EXPECT_EQ(delegate->target(), listener.get());
    Trace().clear();
    // Dropping the only strong reference frees the listener. The delegate does not keep it alive,
    // so target() now reads nil.
    listener.reset();
    EXPECT_EQ(delegate->target(), nullptr);
    // A new object may take the old one's handle; the delegate must not reach it.
    Ref<Object> newcomer = RuntimeNewObject(TestBase::Lookup_());
    // Raising through the dead delegate raises NilObjectException instead of calling the method.
    Ref<Object> raised = Raised([&] { RaiseEvent(sender.get(), TestBase::kChangedEvent, 4); });
    EXPECT_TRUE(RuntimeObjectIsa(raised.get(), NilObjectException::Lookup_()));
    // The newcomer's count is still 0, so the call was not routed to it, even if it took the freed
    // handle.
    EXPECT_EQ(Int32::Get(newcomer.get(), TestBase::kCount), 0);
    EXPECT_EQ(delegate->target(), nullptr);
}

// A method that never touches its target, so that a call with a dead or wrong target would pass
// unnoticed but for the count.
int gRecordedCalls = 0;
// The count is a global shared across tests, so the test that uses it resets it before counting.
void RecordCall(Object*, Object*, int32_t) {
    ++gRecordedCalls;
}

TEST_F(Events, DelegateWhoseTargetIsGoneCallsNothingEvenAMethodThatIgnoresIt) {
    Ref<Object> sender = RuntimeNewObject(TestBase::Lookup_());
    Ref<Object> listener = RuntimeNewObject(TestBase::Lookup_());
    Ref<Delegate> delegate = RuntimeCreateDelegate(ChangedInvoker::Address(), Fn(&RecordCall),
                                                   listener.get(), nullptr, 1);
    RuntimeAddEventHandler(sender.get(), TestBase::kChanged, ChangedForwarder::Address(),
                           delegate.get());
    gRecordedCalls = 0;
    RaiseEvent(sender.get(), TestBase::kChangedEvent, 1);
    // The later count of 1 means something only if the live call counted, so the test stops here
    // if it did not.
    ASSERT_EQ(gRecordedCalls, 1) << "the live target's method did not run";

    listener.reset();
    // Handles are reused: the newcomer is likely to take the listener's, and must not be called.
    Ref<Object> newcomer = RuntimeNewObject(TestBase::Lookup_());
    Ref<Object> raised = Raised([&] { RaiseEvent(sender.get(), TestBase::kChangedEvent, 2); });
    EXPECT_TRUE(RuntimeObjectIsa(raised.get(), NilObjectException::Lookup_()));
    // Calling the invoker directly raises as well, so the dead-target check does not depend on
    // going through the event.
    raised = Raised([&] { ChangedInvoker::Invoke(delegate.get(), sender.get(), 3); });
    EXPECT_TRUE(RuntimeObjectIsa(raised.get(), NilObjectException::Lookup_()));
    // The count is still 1: neither the raise nor the direct call ran RecordCall.
    EXPECT_EQ(gRecordedCalls, 1);
}

TEST_F(Events, RebindingDropsThePreviousDelegate) {
    Ref<Object> sender = RuntimeNewObject(TestBase::Lookup_());
    Ref<Object> oldListener = RuntimeNewObject(TestBase::Lookup_());
    Ref<Object> newListener = RuntimeNewObject(TestBase::Lookup_());
    Ref<Delegate> previous = MethodDelegate(oldListener.get());
    RuntimeAddEventHandler(sender.get(), TestBase::kChanged, ChangedForwarder::Address(),
                           previous.get());
    // Two references: the test's Ref and the one taken by the binding.
    EXPECT_EQ(previous->refCount(), 2);
    RuntimeAddEventHandler(sender.get(), TestBase::kChanged, ChangedForwarder::Address(),
                           MethodDelegate(newListener.get()).get());
    // Binding a second delegate to the same event released the binding's reference to the first.
    EXPECT_EQ(previous->refCount(), 1);
    RaiseEvent(sender.get(), TestBase::kChangedEvent, 8);
    EXPECT_EQ(Int32::Get(oldListener.get(), TestBase::kCount), 0);
    EXPECT_EQ(Int32::Get(newListener.get(), TestBase::kCount), 8);
    // Clears the new listener's link back to the sender before both go.
    Object::Set(newListener.get(), TestBase::kLink, nullptr);
}

TEST_F(Events, PlainFunctionDelegateAnswersABooleanEvent) {
    Ref<Object> sender = RuntimeNewObject(TestBase::Lookup_());
    Ref<Delegate> yes = RuntimeCreateDelegate(DelegateInvoker<bool(Object*)>::Address(),
                                              Fn(&AnswerYes), nullptr, nullptr, 0);
    // Boolean events use the EventForwarder specialised for bool(Object*), paired with the
    // matching DelegateInvoker.
    RuntimeAddEventHandler(sender.get(), TestBase::kQuery,
                           EventForwarder<TestBase::kQuery, bool(Object*)>::Address(), yes.get());
    EXPECT_TRUE(RaiseEvent(sender.get(), TestBase::kQueryEvent));
    EXPECT_FALSE(yes->isMethod());
}

TEST_F(Events, BindingErrorsRaise) {
    Ref<Object> sender = RuntimeNewObject(TestBase::Lookup_());
    Ref<Delegate> delegate = MethodDelegate(sender.get());
    // A nil sender is rejected, and so is an event index equal to kEventCount, one past the last
    // event.
    EXPECT_THROW(RuntimeAddEventHandler(nullptr, 0, ChangedForwarder::Address(), delegate.get()),
                 RaisedException);
    EXPECT_THROW(RuntimeAddEventHandler(sender.get(), TestBase::kEventCount,
                                        ChangedForwarder::Address(), delegate.get()),
                 RaisedException);
    // Both failed binds left the delegate's count at 1, so neither kept a reference.
    EXPECT_EQ(delegate->refCount(), 1);
}

TEST_F(Events, DelegateToPtrGivesTheFunction) {
    // A nil delegate maps to a nil pointer; a delegate with a nil target still yields its
    // function.
    EXPECT_EQ(RuntimeDelegateToPtr(nullptr), nullptr);
    Ref<Delegate> delegate = MethodDelegate(nullptr);
    EXPECT_EQ(RuntimeDelegateToPtr(delegate.get()), Fn(&ListenerOnChanged));
    // Invoking through a nil delegate raises NilObjectException.
    Ref<Object> raised = Raised([&] { ChangedInvoker::Invoke(nullptr, nullptr, 0); });
    EXPECT_TRUE(RuntimeObjectIsa(raised.get(), NilObjectException::Lookup_()));
}

}  // namespace
