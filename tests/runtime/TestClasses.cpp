#include "tests/runtime/TestClasses.h"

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
double Scale(Object* obj) {
    return Int32::Get(obj, TestBase::kCount) * 1.5;
}
void Attach(Object* obj, Object* other) {
    Object::Set(obj, TestBase::kLink, other);
}
bool Within(Object* obj, int32_t low, int32_t high) {
    int32_t count = Int32::Get(obj, TestBase::kCount);
    return low <= count && count <= high;
}
int32_t BaseNumber(Object* obj, int32_t add) {
    return Int32::Get(obj, TestBase::kCount) + add;
}
void OnPing(Object* obj) {
    Int32::Set(obj, TestBase::kCount, Int32::Get(obj, TestBase::kCount) + 1);
}

// TestChild's methods.
int32_t ChildNumber(Object* obj, int32_t add) {
    return Int32::Get(obj, TestChild::kLevel) + add;
}
int32_t ShapeCorners(Object*) {
    return 4;
}

PropertyRow Int32Row(int32_t index, const char* name, int32_t offset) {
    return {.index = index,
            .name = name,
            .flags = kPropertyPublic | kPropertyWritable,
            .typeCode = "i4",
            .offset = offset,
            .getter = Fn(&Int32::Get),
            .setter = Fn(&Int32::Set),
            .introspectionGetter = &Int32::Introspection::GetValue,
            .introspectionSetter = &Int32::Introspection::SetValue};
}

PropertyRow StringRow(int32_t index, const char* name, int32_t offset) {
    return {.index = index,
            .name = name,
            .flags = kPropertyPublic | kPropertyWritable,
            .typeCode = "s",
            .offset = offset,
            .getter = Fn(&String::Get),
            .setter = Fn(&String::Set),
            .introspectionGetter = &String::Introspection::GetValue,
            .introspectionSetter = &String::Introspection::SetValue};
}

template <class Field>
PropertyRow StoredRow(int32_t index, const char* name, const char* typeCode, int32_t offset) {
    return {.index = index,
            .name = name,
            .flags = kPropertyPublic | kPropertyWritable,
            .typeCode = typeCode,
            .offset = offset,
            .getter = Fn(&Field::Get),
            .setter = Fn(&Field::Set),
            .introspectionGetter = &Field::Introspection::GetValue,
            .introspectionSetter = &Field::Introspection::SetValue};
}

PropertyRow ObjectRow(int32_t index, const char* name, int32_t offset) {
    return {.index = index,
            .name = name,
            .flags = kPropertyPublic | kPropertyWritable,
            .typeCode = "o<TestBase>",
            .offset = offset,
            .getter = Fn(&Object::Get),
            .setter = Fn(&Object::Set),
            .introspectionGetter = &Object::Introspection::GetValue,
            .introspectionSetter = &Object::Introspection::SetValue};
}

ClassTable* gShape = nullptr;
ClassTable* gStranger = nullptr;
ClassTable* gWidget = nullptr;

}  // namespace

ClassTable* TestBase::ctbl_ = nullptr;
int TestBase::buildCount = 0;

ClassTable* TestBase::Lookup_() {
    if (!ctbl_)
        ctblinit_();
    return ctbl_;
}

void TestBase::ctblinit_() {
    if (ctbl_)
        return;
    ++buildCount;
    ClassTable* cls = RuntimeNewClass(nullptr, kMemberCount, 0, kEventCount, 0, kPropertyCount, 1);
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
    WriteMember(cls, {.index = kWithin,
                      .name = "Within",
                      .scope = "Private",
                      .signature = "%b%i4i4",
                      .function = Fn(&Within),
                      .invoke = &Invoke<bool, int32_t, int32_t>});
    WriteEventNames(cls, 0, {"Changed", "Query", "Ping"});
    WriteEventHandler(cls, kPing, Fn(&OnPing));
    WriteProperty(cls, Int32Row(kCountProperty, "Count", kCount));
    WriteProperty(cls, StringRow(kTitleProperty, "Title", kTitle));
    WriteProperty(cls, ObjectRow(kLinkProperty, "Link", kLink));
    PropertyRow internal = Int32Row(kInternalProperty, "Internal", kCount);
    internal.hidden = true;
    WriteProperty(cls, internal);
    WriteClassAttribute(cls, 0, "__Scope", "Public");
    cls->init = [](Object*) { Note("init TestBase"); };
    cls->destructor = Fn(+[](Object*) { Note("destructor TestBase"); });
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
    ClassTable* parent = TestBase::Lookup_();
    ClassTable* cls = RuntimeNewClass(parent, kMemberCount, 1, kExtra + 1, 0, kPropertyCount, 0);
    ctbl_ = cls;
    WriteClassHeader(cls, "Tests.TestChild", 0, kSize);
    WriteVtable(cls, {Fn(&ChildNumber)});
    WriteMember(cls, {.index = TestBase::kMemberCount,
                      .name = "Grow",
                      .flags = kMemberPublic,
                      .signature = "%%",
                      .function = Fn(&Reset),
                      .invoke = &Introspection::Invoke<void>});
    WriteEventName(cls, kExtra, "Extra");
    WriteProperty(cls, Int32Row(TestBase::kPropertyCount, "Level", kLevel));
    WriteProperty(cls, StringRow(TestBase::kPropertyCount + 1, "Note", kNote));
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

void BuildWidget() {
    using namespace TestWidget;
    gWidget = RuntimeNewClass(nullptr, 0, 0, 0, 0, 13, 0);
    WriteClassHeader(gWidget, "Tests.TestWidget", 0, kSize);
    WriteVtable(gWidget, {});
    PropertyRow width = Int32Row(0, "Width", kWidth);
    width.setter = Fn(&SetWidthTraced);
    WriteProperty(gWidget, width);
    PropertyRow mode = Int32Row(1, "Mode", kMode);
    mode.typeCode = "i4<TestWidget.Modes>";
    WriteProperty(gWidget, mode);
    WriteProperty(gWidget, StoredRow<Boolean>(2, "Visible", "b", kVisible));
    WriteProperty(gWidget, StoredRow<Boolean>(3, "MultiLine", "b", kMultiLine));
    WriteProperty(gWidget, StringRow(4, "Text", kText));
    WriteProperty(gWidget, StoredRow<Color>(5, "TextColor", "c", kTextColor));
    WriteProperty(gWidget, StringRow(6, "Caption", kCaption));
    WriteProperty(gWidget, StoredRow<Single>(7, "TextSize", "f4", kTextSize));
    WriteProperty(gWidget, ObjectRow(8, "Owner", kOwner));
    PropertyRow serial = Int32Row(9, "Serial", kSerial);
    serial.flags = kPropertyPublic;
    serial.setter = nullptr;
    serial.introspectionSetter = nullptr;
    WriteProperty(gWidget, serial);
    WriteProperty(gWidget, StoredRow<Double>(10, "Ratio", "f8", kRatio));
    WriteProperty(gWidget, StoredRow<Boolean>(11, "LockTop", "b", kLockTop));
    WriteProperty(gWidget, StoredRow<Boolean>(12, "LockTip", "b", kLockTip));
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
