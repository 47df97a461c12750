/*
 * Tests introspection over the test classes. MemberNames and PropertyNames collect the visible
 * member and property names in the order Introspection yields them. Introspect::Invoke calls a
 * member's invoke thunk straight from the TestBase member table, so the argument conversion and
 * error handling in each thunk are exercised without lookup by name. Further tests round-trip
 * values of each property type through GetProperty and SetProperty. Free-standing tests check the
 * grammar of type codes and signature codes, and which type codes have a blob encoding.
 */
#include <cmath>
#include <string>
#include <vector>

#include "tests/runtime/TestClasses.h"

namespace {

// The order is kept, so the expected lists fix both the order and the membership.
std::vector<std::string> MemberNames(const ClassTable* cls) {
    std::vector<std::string> names;
    for (const MemberEntry* entry : Introspection::Members(cls)) {
        names.emplace_back(String::ViewOf(entry->name));
    }
    return names;
}

std::vector<std::string> PropertyNames(const ClassTable* cls) {
    std::vector<std::string> names;
    for (const PropertyEntry* entry : Introspection::Properties(cls)) {
        names.emplace_back(String::ViewOf(entry->name));
    }
    return names;
}

using Names = std::vector<std::string>;

class Introspect : public RuntimeTest {
  protected:
    // The member index is not checked here; callers pass only TestBase member constants.
    static Variant Invoke(int32_t member, Object* obj, const VariantArray* args) {
        const MemberEntry& entry = TestBase::Lookup_()->members[member];
        return entry.invoke(entry.function, obj, args);
    }
};

TEST_F(Introspect, HiddenMembersAndPropertiesAreLeftOut) {
    EXPECT_EQ(MemberNames(TestBase::Lookup_()), (Names{"Reset", "Scale", "Attach", "Within"}));
    // A subclass lists its parent's visible members and properties first, then its own.
    EXPECT_EQ(MemberNames(TestChild::Lookup_()),
              (Names{"Reset", "Scale", "Attach", "Within", "Grow"}));
    EXPECT_EQ(PropertyNames(TestBase::Lookup_()), (Names{"Count", "Title", "Link"}));
    EXPECT_EQ(PropertyNames(TestChild::Lookup_()),
              (Names{"Count", "Title", "Link", "Level", "Note"}));
}

TEST_F(Introspect, InvokeThunksCallWithConvertedArgumentsAndBoxTheResult) {
    Ref<Object> obj = RuntimeNewObject(TestBase::Lookup_());
    Ref<Object> child = RuntimeNewObject(TestChild::Lookup_());
    Int32::Set(obj.get(), TestBase::kCount, 4);

    // Scale takes no parameters, so a nil argument array is accepted. With count 4 it returns 6.0
    // as a Double Variant.
    EXPECT_DOUBLE_EQ(Invoke(TestBase::kScale, obj.get(), nullptr).toDouble(), 6.0);
    VariantArray range{Variant(int32_t{1}), Variant(int32_t{5})};
    // With count 4, Within gives true for 1 and 5, and false for 5 and 9.
    EXPECT_TRUE(Invoke(TestBase::kWithin, obj.get(), &range).toBoolean());
    VariantArray above{Variant(int32_t{5}), Variant(int32_t{9})};
    EXPECT_FALSE(Invoke(TestBase::kWithin, obj.get(), &above).toBoolean());

    // A TestChild is accepted where Attach takes an object. Attach returns a nil Variant and
    // stores the object in link.
    VariantArray derived{Variant(child)};
    EXPECT_TRUE(Invoke(TestBase::kAttach, obj.get(), &derived).isNil());
    EXPECT_EQ(Object::Get(obj.get(), TestBase::kLink), child.get());
    // A nil Variant argument clears the link.
    VariantArray nilArgument{Variant()};
    Invoke(TestBase::kAttach, obj.get(), &nilArgument);
    EXPECT_EQ(Object::Get(obj.get(), TestBase::kLink).get(), nullptr);

    // Reset zeroes count and returns a nil Variant.
    EXPECT_TRUE(Invoke(TestBase::kReset, obj.get(), nullptr).isNil());
    EXPECT_EQ(Int32::Get(obj.get(), TestBase::kCount), 0);
}

TEST_F(Introspect, InvokeThunkErrors) {
    Ref<Object> obj = RuntimeNewObject(TestBase::Lookup_());
    Ref<Object> stranger = RuntimeNewObject(TestStranger::Lookup_());
    VariantArray wrongClass{Variant(stranger)};
    VariantArray twoInts{Variant(int32_t{1}), Variant(int32_t{2})};
    VariantArray oneInt{Variant(int32_t{1})};
    VariantArray text{Variant(String::Make("1")), Variant(int32_t{2})};
    struct Case {
        const char* what;
        int32_t member;
        Object* obj;
        const VariantArray* args;
        ClassTable* (*expected)();
    };
    // A nil object raises NilObjectException whether or not there are arguments. A nil argument
    // array raises it only for members that take parameters. Too few arguments, or a string where
    // an integer is needed, raise a plain RuntimeException. A wrong class raises
    // IllegalCastException.
    const Case cases[] = {
        {"nil object, no parameters", TestBase::kReset, nullptr, nullptr,
         &NilObjectException::Lookup_},
        {"nil object, Double result", TestBase::kScale, nullptr, nullptr,
         &NilObjectException::Lookup_},
        {"nil object with arguments", TestBase::kWithin, nullptr, &twoInts,
         &NilObjectException::Lookup_},
        {"nil argument array", TestBase::kWithin, obj.get(), nullptr, &NilObjectException::Lookup_},
        {"nil argument array, object", TestBase::kAttach, obj.get(), nullptr,
         &NilObjectException::Lookup_},
        {"argument of a wrong class", TestBase::kAttach, obj.get(), &wrongClass,
         &IllegalCastException::Lookup_},
        {"too few arguments", TestBase::kWithin, obj.get(), &oneInt, &RuntimeException::Lookup_},
        {"argument of a wrong type", TestBase::kWithin, obj.get(), &text,
         &RuntimeException::Lookup_},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Ref<Object> raised = Raised([&] { Invoke(c.member, c.obj, c.args); });
        ASSERT_TRUE(raised);
        EXPECT_TRUE(RuntimeObjectIsa(raised.get(), c.expected()))
            << RuntimeDescribeException(raised.get());
    }
    // The failed Attach with a wrong class stored nothing in link.
    EXPECT_EQ(Object::Get(obj.get(), TestBase::kLink).get(), nullptr);
}

TEST_F(Introspect, GenericAccessorsRoundTripThroughIntrospection) {
    Ref<Object> widget = RuntimeNewObject(TestWidget::Lookup_());
    Ref<Object> owner = RuntimeNewObject(TestBase::Lookup_());
    using Check = bool (*)(const Variant&);
    struct Case {
        const char* name;
        Variant value;
        Check check;
    };
    // Covers each property kind: Int32, Boolean, Single, Double, Color, String and Object. Each
    // case stores a value and checks what reads back.
    const Case cases[] = {
        {"Width", Variant(int32_t{-7}), [](const Variant& v) { return v.toInt32() == -7; }},
        {"Visible", Variant(true), [](const Variant& v) { return v.toBoolean(); }},
        {"TextSize", Variant(10.5f), [](const Variant& v) { return v.toSingle() == 10.5f; }},
        {"Ratio", Variant(0.25), [](const Variant& v) { return v.toDouble() == 0.25; }},
        {"TextColor", Variant(ColorValue{0xFF8000}),
         [](const Variant& v) { return v.toColor() == 0xFF8000u; }},
        {"Text", Variant(String::Make("Audio delay:")),
         [](const Variant& v) { return v.toString()->str() == "Audio delay:"; }},
        {"Owner", Variant(owner),
         [](const Variant& v) { return v.type() == Variant::Type::Object; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Introspection::SetProperty(widget.get(), c.name, c.value);
        EXPECT_TRUE(c.check(Introspection::GetProperty(widget.get(), c.name)));
    }
    // Setting Owner by name wrote the kOwner field.
    EXPECT_EQ(Object::Get(widget.get(), TestWidget::kOwner), owner.get());
    // An unset String property reads back as an empty string, not as nil.
    EXPECT_EQ(Introspection::GetProperty(widget.get(), "Caption").toString()->str(), "");
    // Setting Serial raises, and a string is not converted to an integer for Width. An unknown
    // name raises, and so does a nil object.
    EXPECT_THROW(Introspection::SetProperty(widget.get(), "Serial", Variant(int32_t{1})),
                 RaisedException);
    EXPECT_THROW(Introspection::SetProperty(widget.get(), "Width", Variant(String::Make("12"))),
                 RaisedException);
    EXPECT_THROW(Introspection::GetProperty(widget.get(), "Missing"), RaisedException);
    EXPECT_THROW(Introspection::GetProperty(nullptr, "Width"), RaisedException);
}

// Valid codes include single letters (b, e, c, s, v, p) and i, u or f with a size. Also o<Name>, A
// with a positive count and an element code, an integer code with <Enum> after it, and ?<Name>.
// Rejected: sizes such as i3 or f2, empty or nested brackets, spaces, a missing or zero count,
// trailing text, and <Enum> after b.
TEST(TypeCodes, ValidityTable) {
    struct Case {
        const char* code;
        bool valid;
    };
    const Case cases[] = {
        {"b", true},
        {"i1", true},
        {"i4", true},
        {"u8", true},
        {"f4", true},
        {"f8", true},
        {"e", true},
        {"c", true},
        {"s", true},
        {"v", true},
        {"p", true},
        {"o<TextField>", true},
        {"A1o<Control>", true},
        {"A2s", true},
        {"A10i4", true},
        {"i4<CheckBox.CheckedStates>", true},
        {"u1<FontUnits>", true},
        {"?<CString>", true},
        {"", false},
        {"i3", false},
        {"f2", false},
        {"x", false},
        {"ss", false},
        {"o", false},
        {"o<>", false},
        {"o<Text Field>", false},
        {"o<A<B>>", false},
        {"i4<", false},
        {"i4<Enum", false},
        {"A", false},
        {"A1", false},
        {"A0s", false},
        {"Ai4", false},
        {"?CString", false},
        {"s ", false},
        {"b<Enum>", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsValidTypeCode(c.code), c.valid) << '"' << c.code << '"';
}

// Valid signatures are a leading %, at most one type code, a second %, then any number of type
// codes. "%f8" lacks the second %, and "%%%" has one too many.
TEST(TypeCodes, SignatureCodes) {
    const std::pair<const char*, bool> cases[] = {
        {"%%", true},
        {"%f8%", true},
        {"%%f8", true},
        {"%b%i4i4", true},
        {"%%o<PushButton>", true},
        {"%o<TextField>%", true},
        {"%%p", true},
        {"%%A1o<Control>s", true},
        {"", false},
        {"%", false},
        {"%f8", false},
        {"f8%%", false},
        {"%%%", false},
        {"%i3%", false},
        {"%%o<>", false},
        {"%%i4 ", false},
    };
    for (auto [code, valid] : cases)
        EXPECT_EQ(IsValidSignatureCode(code), valid) << code;
}

// Only i4 (with or without an enum name), b, s and c have a blob encoding. Other sizes, floats,
// objects, arrays, bad codes and the empty code give Unsupported.
TEST(TypeCodes, BlobEncodings) {
    EXPECT_EQ(BlobEncodingOf("i4"), BlobEncoding::Int32);
    EXPECT_EQ(BlobEncodingOf("i4<PushButton.ButtonFrameStyle>"), BlobEncoding::Int32);
    EXPECT_EQ(BlobEncodingOf("b"), BlobEncoding::Boolean);
    EXPECT_EQ(BlobEncodingOf("s"), BlobEncoding::String);
    EXPECT_EQ(BlobEncodingOf("c"), BlobEncoding::Color);
    for (const char* code : {"f4", "f8", "i2", "u4", "i1<FontUnits>", "o<X>", "i4<", "A1s", ""}) {
        EXPECT_EQ(BlobEncodingOf(code), BlobEncoding::Unsupported) << code;
    }
}

}  // namespace
