/*
 * Tests the runtime's exception family. It checks that each class is a RuntimeException and has
 * the expected name. Raising one throws a C++ RaisedException that carries the runtime object, and
 * its what() reads "Name: message". The message and ErrorNumber can be reached as properties.
 * RuntimeDescribeException formats an exception object, and gives a fixed text for nil.
 */
#include <string>

#include "tests/runtime/TestClasses.h"

namespace {

class Exceptions : public RuntimeTest {};

TEST_F(Exceptions, NilObjectExceptionTravelsInTheCarrier) {
    // RaiseNilObjectException carries an empty message.
    Ref<Object> raised = Raised([] { RaiseNilObjectException(); });
    ASSERT_TRUE(raised);
    EXPECT_EQ(raised->classTable(), NilObjectException::Lookup_());
    EXPECT_TRUE(RuntimeObjectIsa(raised.get(), RuntimeException::Lookup_()));
    EXPECT_EQ(RuntimeExceptionMessage(raised.get()), "");
}

TEST_F(Exceptions, EveryClassOfTheFamilyIsARuntimeExceptionAndCarriesItsMessage) {
    struct Case {
        ClassTable* (*lookup)();
        const char* name;
    };
    // The six family classes, each paired with the name its class table reports.
    const Case cases[] = {
        {&RuntimeException::Lookup_, "RuntimeException"},
        {&NilObjectException::Lookup_, "NilObjectException"},
        {&IllegalCastException::Lookup_, "IllegalCastException"},
        {&EndException::Lookup_, "EndException"},
        {&ThreadEndException::Lookup_, "ThreadEndException"},
        {&UnsupportedFormatException::Lookup_, "UnsupportedFormatException"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.lookup()->nameView(), c.name);
        EXPECT_TRUE(RuntimeClassIsa(c.lookup(), RuntimeException::Lookup_()));
        try {
            // Each class's what() follows "Name: message", for example "EndException: went wrong".
            RaiseException(c.lookup(), "went wrong");
            ADD_FAILURE() << "nothing was raised";
        } catch (const RaisedException& e) {
            EXPECT_EQ(e.object()->classTable(), c.lookup());
            EXPECT_EQ(RuntimeExceptionMessage(e.object()), "went wrong");
            EXPECT_EQ(std::string(e.what()), std::string(c.name) + ": went wrong");
        }
    }
    // Isa goes one way only: the base class is not a NilObjectException.
    EXPECT_FALSE(RuntimeClassIsa(RuntimeException::Lookup_(), NilObjectException::Lookup_()));
}

TEST_F(Exceptions, RaisingAnObjectCarriesThatVeryObject) {
    Ref<Object> exception = RuntimeNewException(EndException::Lookup_(), "stop");
    Ref<Object> raised = Raised([&] { RuntimeRaiseException(exception.get()); });
    EXPECT_EQ(raised.get(), exception.get());
    // Raising nil does not carry nil; it raises a NilObjectException in its place.
    Ref<Object> nil = Raised([] { RuntimeRaiseException(nullptr); });
    EXPECT_EQ(nil->classTable(), NilObjectException::Lookup_());
}

TEST_F(Exceptions, MessageAndErrorNumberAreProperties) {
    Ref<Object> exception = RuntimeNewException(IllegalCastException::Lookup_(), "bad cast");
    // The property is looked up by the name "message", while the error number is set through the
    // name "ErrorNumber".
    EXPECT_EQ(Introspection::GetProperty(exception.get(), "message").toString()->str(), "bad cast");
    Introspection::SetProperty(exception.get(), "ErrorNumber", Variant(int32_t{42}));
    EXPECT_EQ(Int32::Get(exception.get(), RuntimeException::kErrorNumberOffset), 42);
    EXPECT_EQ(RuntimeDescribeException(exception.get()), "IllegalCastException: bad cast");
    EXPECT_EQ(RuntimeDescribeException(nullptr), "nil exception");
}

}  // namespace
