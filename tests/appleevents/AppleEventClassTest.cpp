/*
 * Checks the AppleEvent framework class as programs reach it through the runtime. It covers the
 * slot numbers outside callers depend on, the shape of the class table and typed parameter access.
 * It also covers specifiers nested through a container, the refusal of objects not built by the
 * factories, and that no runtime object outlives its Refs. GetPropertyObjectDescriptor takes a
 * container object, or nullptr for a property of the application.
 */
#include <gtest/gtest.h>

#include <functional>

#include "platform/appleevents/Descriptor.h"
#include "platform/framework/appleevents/AppleEvent.h"
#include "platform/framework/appleevents/AppleEventInternals.h"
#include "platform/framework/appleevents/AppleEventObjectSpecifier.h"

namespace {

using appleevents::Code;
using appleevents::Descriptor;

// The Ref keeps the String alive while its raw pointer is passed on.
Ref<String> S(const char* text) {
    return String::Make(text);
}

// A core/setd event for EyTV with no parameters yet.
Ref<Object> NewEvent() {
    return NewAppleEvent(S("core").get(), S("setd").get(), S("EyTV").get());
}

// Callers outside the framework reach these three through the virtual table at these numbers.
TEST(AppleEventClass, SlotsFifteenTwentyTwoAndTwelveHoldTheSpecifierDoubleAndSend) {
    // The numbers are checked first; each slot is then used through CallSlot, so the number and
    // the function behind it must agree.
    EXPECT_EQ(AppleEvent::kSetObjectSpecifierParamSlot.number, 15);
    EXPECT_EQ(AppleEvent::kSetDoubleParamSlot.number, 22);
    EXPECT_EQ(AppleEvent::kSendSlot.number, 12);
    Ref<Object> event = NewEvent();
    Ref<Object> specifier = GetPropertyObjectDescriptor(nullptr, S("ASyO").get());
    CallSlot(event.get(), AppleEvent::kSetObjectSpecifierParamSlot, S("----").get(),
             specifier.get());
    // Reading the value back through DoubleParam ties this slot to the double setter.
    CallSlot(event.get(), AppleEvent::kSetDoubleParamSlot, S("data").get(), -0.05);
    EXPECT_EQ(AppleEvent::DoubleParam(event.get(), S("data").get()), -0.05);
    Ref<Object> stored = AppleEvent::ObjectSpecifierParam(event.get(), S("----").get());
    ASSERT_TRUE(stored);
    EXPECT_EQ(AppleEventObjectSpecifier::DescriptorOf(stored.get()),
              appleevents::PropertySpecifier(Code("ASyO")));
    // Send is checked by the function stored in its slot, not by a call.
    EXPECT_EQ(event->vtable()[AppleEvent::kSendSlot.number], Fn(&AppleEvent::Send));
}

TEST(AppleEventClass, EverySlotHoldsAFunctionAndTheTableHasNothingElse) {
    ClassTable* cls = AppleEvent::Lookup_();
    ASSERT_EQ(cls->slotCount, AppleEvent::kSlotCount);
    // Every slot below slotCount holds a function, and the class declares no members or properties
    // besides its slots.
    for (int32_t slot = 0; slot < cls->slotCount; ++slot)
        EXPECT_TRUE(cls->vtable[slot]) << "slot " << slot;
    EXPECT_EQ(cls->memberCount, 0);
    EXPECT_EQ(cls->propertyCount, 0);
    EXPECT_EQ(cls->nameView(), "AppleEvent");
    EXPECT_EQ(AppleEventObjectSpecifier::Lookup_()->slotCount, 0);
    EXPECT_EQ(AppleEventObjectSpecifier::Lookup_()->nameView(), "AppleEventObjectSpecifier");
}

TEST(AppleEventClass, ParametersReadBackByKindAndMissingOnesReadAsZero) {
    Ref<Object> event = NewEvent();
    AppleEvent::SetIntegerParam(event.get(), S("long").get(), -7);
    AppleEvent::SetBooleanParam(event.get(), S("bool").get(), true);
    AppleEvent::SetStringParam(event.get(), S("utf8").get(), S("caf\xC3\xA9").get());
    AppleEvent::SetEnumeratedParam(event.get(), S("enum").get(), S("prop").get());
    EXPECT_EQ(AppleEvent::IntegerParam(event.get(), S("long").get()), -7);
    // Numbers convert on reading: the integer -7 reads back as the double -7.0.
    EXPECT_EQ(AppleEvent::DoubleParam(event.get(), S("long").get()), -7.0);
    EXPECT_TRUE(AppleEvent::BooleanParam(event.get(), S("bool").get()));
    EXPECT_EQ(AppleEvent::StringParam(event.get(), S("utf8").get())->str(), "caf\xC3\xA9");
    EXPECT_EQ(AppleEvent::EnumeratedParam(event.get(), S("enum").get())->str(), "prop");
    // An enumerated parameter is not read back as a type.
    EXPECT_FALSE(AppleEvent::MacTypeParam(event.get(), S("enum").get()));
    // A missing keyword reads as 0.0, and so does the reply's double before any send.
    EXPECT_EQ(AppleEvent::DoubleParam(event.get(), S("none").get()), 0.0);
    EXPECT_EQ(AppleEvent::ReplyDouble::Get(event.get(), 0), 0.0);
    EXPECT_EQ(AppleEvent::EventID::Get(event.get(), 0)->str(), "setd");
}

TEST(AppleEventClass, APropertyOfAContainerNestsTheContainerUnderFrom) {
    Ref<Object> window = GetPropertyObjectDescriptor(nullptr, S("cwin").get());
    Ref<Object> bounds = GetPropertyObjectDescriptor(window.get(), S("pbnd").get());
    const Descriptor& d = AppleEventObjectSpecifier::DescriptorOf(bounds.get());
    ASSERT_TRUE(d.asRecord());
    // The bounds specifier is a record whose from entry is the window's own property specifier,
    // and it is not taken as a property of the application.
    EXPECT_EQ(*d.asRecord()->find(Code("from")), appleevents::PropertySpecifier(Code("cwin")));
    EXPECT_EQ(appleevents::ApplicationPropertyOf(d), nullptr);
}

TEST(AppleEventClass, ObjectsNotMadeByTheirFactoriesOrOfAnotherClassAreRefused) {
    // RuntimeNewObject builds an AppleEvent without its factory, so Send through its slot must
    // raise. Passing an event where a specifier belongs must raise, and so must a null object.
    Ref<Object> bare = RuntimeNewObject(AppleEvent::Lookup_());
    EXPECT_THROW(CallSlot(bare.get(), AppleEvent::kSendSlot), RaisedException);
    Ref<Object> event = NewEvent();
    EXPECT_THROW(AppleEvent::SetObjectSpecifierParam(event.get(), S("----").get(), event.get()),
                 RaisedException);
    EXPECT_THROW(CallSlot(nullptr, AppleEvent::kSendSlot), RaisedException);
}

TEST(AppleEventClass, ObjectsGiveEverythingBack) {
    // Both class tables are looked up first, so their creation falls outside the counted span.
    AppleEvent::Lookup_();
    AppleEventObjectSpecifier::Lookup_();
    int64_t before = RuntimeLiveCount();
    {
        Ref<Object> event = NewEvent();
        Ref<Object> specifier = GetPropertyObjectDescriptor(nullptr, S("ASyO").get());
        AppleEvent::SetObjectSpecifierParam(event.get(), S("----").get(), specifier.get());
        Ref<Object> back = AppleEvent::ObjectSpecifierParam(event.get(), S("----").get());
    }
    // Every object made in the block, including the specifier stored in the event, must be
    // released once the Refs go.
    EXPECT_EQ(RuntimeLiveCount(), before);
}

}  // namespace
