/*
 * Builds the class tables that the runtime tests share: TestBase, TestChild, the TestShape
 * interface, TestStranger and TestWidget. Each Lookup_ builds its table on first call and caches
 * it in a global, so the same table is returned after that. TestChild builds TestBase first as its
 * parent. Trace records, in order, what the init, destructor, exit and event-handler routines and
 * Width's setter did. BuildTestTables builds every table early, so the live-count baseline is
 * taken after their strings exist.
 */
#include "tests/runtime/TestClasses.h"

#include "tests/runtime/PropertyRows.h"

// A function-local static, so the trace exists on first use whatever the order of static
// initialization.
std::vector<std::string>& Trace() {
    static std::vector<std::string> trace;
    return trace;
}

namespace {

void Note(const std::string& line) {
    Trace().push_back(line);
}

// TestBase's methods.
void Reset(Object* obj) {
    Int32::Set(obj, TestBase::kCount, 0);
}
void Secret(Object*) {
    Note("Secret");
}
// With Count 4 this returns 6.0.
double Scale(Object* obj) {
    return Int32::Get(obj, TestBase::kCount) * 1.5;
}
void Attach(Object* obj, Object* other) {
    Object::Set(obj, TestBase::kLink, other);
}
// Both bounds are inclusive: Count 5 is within 5..5.
bool Within(Object* obj, int32_t low, int32_t high) {
    int32_t count = Int32::Get(obj, TestBase::kCount);
    return low <= count && count <= high;
}
// TestBase's vtable slot 0; TestChild puts ChildNumber in the same slot, which adds to Level
// instead of Count.
int32_t BaseNumber(Object* obj, int32_t add) {
    return Int32::Get(obj, TestBase::kCount) + add;
}
// The handler for the Ping event; each call raises Count by one.
void OnPing(Object* obj) {
    Int32::Set(obj, TestBase::kCount, Int32::Get(obj, TestBase::kCount) + 1);
}

// TestChild's methods.
int32_t ChildNumber(Object* obj, int32_t add) {
    return Int32::Get(obj, TestChild::kLevel) + add;
}
// TestChild's implementation of TestShape, through its interface record.
int32_t ShapeCorners(Object*) {
    return 4;
}

ClassTable* gShape = nullptr;
ClassTable* gStranger = nullptr;
ClassTable* gWidget = nullptr;

}  // namespace

ClassTable* TestBase::ctbl_ = nullptr;
// Goes up once per build that gets past the guard, so a test can see whether the table was built
// more than once.
int TestBase::buildCount = 0;

ClassTable* TestBase::Lookup_() {
    if (!ctbl_)
        ctblinit_();
    return ctbl_;
}

// The guard repeats Lookup_'s check, so calling ctblinit_ directly after the table exists does
// nothing.
void TestBase::ctblinit_() {
    if (ctbl_)
        return;
    ++buildCount;
    ClassTable* cls = RuntimeNewClass(nullptr, kMemberCount, 0, kEventCount, 0, kPropertyCount, 1);
    // Set right after creation, so a Lookup_ reached while the rows are written returns this table
    // and does not build another.
    ctbl_ = cls;
    WriteClassHeader(cls, "Tests.TestBase", 0, kSize);
    WriteVtable(cls, {Fn(&BaseNumber)});
    using Introspection::Invoke;
    using Introspection::ObjectOf;
    WriteMember(cls, {.index = kReset,
                      .name = "Reset",
                      .flags = kMemberPublic,
                      .signature = "%%",
                      .function = Fn(&Reset),
                      .invoke = &Invoke<void>});
    WriteMember(cls, {.index = kSecret,
                      .name = "Secret",
                      .flags = kMemberPublic,
                      .hidden = true,
                      .signature = "%%",
                      .function = Fn(&Secret),
                      .invoke = &Invoke<void>});
    WriteMember(cls, {.index = kScale,
                      .name = "Scale",
                      .flags = kMemberPublic,
                      .signature = "%f8%",
                      .function = Fn(&Scale),
                      .invoke = &Invoke<double>});
    WriteMember(cls, {.index = kAttach,
                      .name = "Attach",
                      .flags = kMemberPublic,
                      .signature = "%%o<TestBase>",
                      .function = Fn(&Attach),
                      .invoke = &Invoke<void, ObjectOf<&TestBase::Lookup_>>});
    // Within has a "Private" scope and no public flag, unlike the other members.
    WriteMember(cls, {.index = kWithin,
                      .name = "Within",
                      .scope = "Private",
                      .signature = "%b%i4i4",
                      .function = Fn(&Within),
                      .invoke = &Invoke<bool, int32_t, int32_t>});
    WriteEventNames(cls, 0, {"Changed", "Query", "Ping"});
    // Only Ping gets a handler; Changed and Query have names only.
    WriteEventHandler(cls, kPing, Fn(&OnPing));
    WriteProperty(cls, StoredRow<Int32>(kCountProperty, "Count", "i4", kCount));
    WriteProperty(cls, StoredRow<String>(kTitleProperty, "Title", "s", kTitle));
    WriteProperty(cls, StoredRow<Object>(kLinkProperty, "Link", "o<TestBase>", kLink));
    // Internal is a hidden property on the same field as Count, so reading or writing either one
    // touches the same Int32.
    PropertyRow internal = StoredRow<Int32>(kInternalProperty, "Internal", "i4", kCount);
    internal.hidden = true;
    WriteProperty(cls, internal);
    WriteClassAttribute(cls, 0, "__Scope", "Public");
    cls->init = [](Object*) { Note("init TestBase"); };
    cls->destructor = Fn(+[](Object*) { Note("destructor TestBase"); });
    // Releases the Title and Link references so that a dead object leaves nothing live.
    cls->exit = [](Object* obj) {
        Note("exit TestBase");
        String::Set(obj, kTitle, nullptr);
        Object::Set(obj, kLink, nullptr);
    };
}

ClassTable* TestChild::ctbl_ = nullptr;

ClassTable* TestChild::Lookup_() {
    if (!ctbl_)
        ctblinit_();
    return ctbl_;
}

void TestChild::ctblinit_() {
    if (ctbl_)
        return;
    // The parent is built first, because the child's table is created from it.
    ClassTable* parent = TestBase::Lookup_();
    ClassTable* cls = RuntimeNewClass(parent, kMemberCount, 1, kExtra + 1, 0, kPropertyCount, 0);
    ctbl_ = cls;
    WriteClassHeader(cls, "Tests.TestChild", 0, kSize);
    WriteVtable(cls, {Fn(&ChildNumber)});
    // Index TestBase::kMemberCount places Grow after the parent's five members; it reuses Reset.
    WriteMember(cls, {.index = TestBase::kMemberCount,
                      .name = "Grow",
                      .flags = kMemberPublic,
                      .signature = "%%",
                      .function = Fn(&Reset),
                      .invoke = &Introspection::Invoke<void>});
    WriteEventName(cls, kExtra, "Extra");
    // Indices start at TestBase::kPropertyCount, after the parent's four rows.
    WriteProperty(cls, StoredRow<Int32>(TestBase::kPropertyCount, "Level", "i4", kLevel));
    WriteProperty(cls, StoredRow<String>(TestBase::kPropertyCount + 1, "Note", "s", kNote));
    WriteInterfaceRecord(cls, 0, TestShape::Lookup_(), {Fn(&ShapeCorners)});
    cls->init = [](Object*) { Note("init TestChild"); };
    cls->destructor = Fn(+[](Object*) { Note("destructor TestChild"); });
    cls->exit = [](Object* obj) {
        Note("exit TestChild");
        String::Set(obj, kNote, nullptr);
    };
}

ClassTable* TestShape::Lookup_() {
    if (!gShape)
        gShape = NewInterfaceClass("Tests.TestShape", false);
    return gShape;
}

// A class with no parent and no members, 24 bytes in size.
ClassTable* TestStranger::Lookup_() {
    if (gStranger)
        return gStranger;
    gStranger = RuntimeNewClass(nullptr, 0, 0, 0, 0, 0, 0);
    WriteClassHeader(gStranger, "Tests.TestStranger", 0, 24);
    WriteVtable(gStranger, {});
    return gStranger;
}

namespace {

// Width's setter leaves a line in the trace, so that tests can see the order of blob entries.
void SetWidthTraced(Object* obj, int32_t offset, int32_t value) {
    Note("Width=" + std::to_string(value));
    Int32::Set(obj, offset, value);
}

// Builds 13 rows at indices 0 to 12, one per offset constant, to match the 13 the table is created
// with.
void BuildWidget() {
    using namespace TestWidget;
    gWidget = RuntimeNewClass(nullptr, 0, 0, 0, 0, 13, 0);
    WriteClassHeader(gWidget, "Tests.TestWidget", 0, kSize);
    WriteVtable(gWidget, {});
    PropertyRow width = StoredRow<Int32>(0, "Width", "i4", kWidth);
    // Width's setter is traced, so tests can see the order in which blob entries are applied.
    width.setter = Fn(&SetWidthTraced);
    WriteProperty(gWidget, width);
    WriteProperty(gWidget, StoredRow<Int32>(1, "Mode", "i4<TestWidget.Modes>", kMode));
    WriteProperty(gWidget, StoredRow<Boolean>(2, "Visible", "b", kVisible));
    WriteProperty(gWidget, StoredRow<Boolean>(3, "MultiLine", "b", kMultiLine));
    WriteProperty(gWidget, StoredRow<String>(4, "Text", "s", kText));
    WriteProperty(gWidget, StoredRow<Color>(5, "TextColor", "c", kTextColor));
    WriteProperty(gWidget, StoredRow<String>(6, "Caption", "s", kCaption));
    WriteProperty(gWidget, StoredRow<Single>(7, "TextSize", "f4", kTextSize));
    WriteProperty(gWidget, StoredRow<Object>(8, "Owner", "o<TestBase>", kOwner));
    // Dropping the writable flag and both setters makes Serial read-only.
    PropertyRow serial = StoredRow<Int32>(9, "Serial", "i4", kSerial);
    serial.flags = kPropertyPublic;
    serial.setter = nullptr;
    serial.introspectionSetter = nullptr;
    WriteProperty(gWidget, serial);
    WriteProperty(gWidget, StoredRow<Double>(10, "Ratio", "f8", kRatio));
    WriteProperty(gWidget, StoredRow<Boolean>(11, "LockTop", "b", kLockTop));
    WriteProperty(gWidget, StoredRow<Boolean>(12, "LockTip", "b", kLockTip));
    // Releases the String and Object fields when the widget goes away.
    gWidget->exit = [](Object* obj) {
        String::Set(obj, kText, nullptr);
        String::Set(obj, kCaption, nullptr);
        Object::Set(obj, kOwner, nullptr);
    };
}

}  // namespace

ClassTable* TestWidget::Lookup_() {
    if (!gWidget)
        BuildWidget();
    return gWidget;
}

// The exception classes are built as well, because tests raise them and their tables hold strings
// for good.
void BuildTestTables() {
    TestChild::Lookup_();
    TestStranger::Lookup_();
    TestWidget::Lookup_();
    RuntimeException::Lookup_();
    NilObjectException::Lookup_();
    IllegalCastException::Lookup_();
    EndException::Lookup_();
    ThreadEndException::Lookup_();
    UnsupportedFormatException::Lookup_();
}
