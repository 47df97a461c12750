/*
 * Defines a class whose 37 properties are stored fields laid out like a text field's, and two ways
 * to fill one: a property blob, and direct setter calls with the same values. Build makes the
 * class table from kFields, registering each row as the stored property of its kind, and gives the
 * class an exit hook that clears every string field. Blob and SetDirectly have to stay in step
 * with kFields, with the same names, offsets and values, so that the two benchmarks do the same
 * work.
 */
#include "bench/FieldClass.h"

#include <cstdint>
#include <iterator>

#include "tests/runtime/PropertyRows.h"
#include "tests/support/BlobWriter.h"

namespace {

// The four stored kinds. In Build, each one picks the row type and the type code the property is
// registered with.
enum class Kind { Int32, Boolean, String, Color };

struct FieldRow {
    const char* name;
    Kind kind;
    // The byte offset of the field within the instance.
    int32_t offset;
};

// Every field at the offset its type's alignment gives it, in the blob's order.
constexpr FieldRow kFields[] = {
    {"Name", Kind::String, 24},
    {"Index", Kind::Int32, 28},
    {"Left", Kind::Int32, 32},
    {"Top", Kind::Int32, 36},
    {"Width", Kind::Int32, 40},
    {"Height", Kind::Int32, 44},
    {"LockLeft", Kind::Boolean, 48},
    {"LockTop", Kind::Boolean, 49},
    {"LockRight", Kind::Boolean, 50},
    {"LockBottom", Kind::Boolean, 51},
    {"TabPanelIndex", Kind::Int32, 52},
    {"TabIndex", Kind::Int32, 56},
    {"TabStop", Kind::Boolean, 60},
    {"Border", Kind::Boolean, 61},
    {"Password", Kind::Boolean, 62},
    {"UseFocusRing", Kind::Boolean, 63},
    {"TextColor", Kind::Color, 64},
    {"BackColor", Kind::Color, 68},
    {"Enabled", Kind::Boolean, 72},
    {"Format", Kind::String, 76},
    {"Visible", Kind::Boolean, 80},
    {"HelpTag", Kind::String, 84},
    {"AutoDeactivate", Kind::Boolean, 88},
    {"TextFont", Kind::String, 92},
    {"Bold", Kind::Boolean, 96},
    {"Italic", Kind::Boolean, 97},
    {"Underline", Kind::Boolean, 98},
    {"CueText", Kind::String, 100},
    {"Text", Kind::String, 104},
    {"Mask", Kind::String, 108},
    {"ReadOnly", Kind::Boolean, 112},
    {"LimitText", Kind::Int32, 116},
    {"AcceptTabs", Kind::Boolean, 120},
    {"Alignment", Kind::Int32, 124},
    {"AutomaticallyCheckSpelling", Kind::Boolean, 128},
    {"DataSource", Kind::String, 132},
    {"DataField", Kind::String, 136},
};
// Only properties are counted. The other counts keep their defaults, since the class has no slot
// or event.
constexpr ClassCounts kCounts{.properties = static_cast<int32_t>(std::size(kFields))};
// This is the last field's offset, 136, plus its 4 bytes. Strings take 4 bytes here as well, as
// Name at 24 and Index at 28 show.
constexpr int32_t kInstanceSize = 140;

ClassTable* gField = nullptr;

void Build() {
    // BeginSubclass fills gField itself. That is why its result is not kept and the rows below
    // write to gField.
    BeginSubclass(gField, nullptr, "Bench.Field", kInstanceSize, 0, kCounts);
    // The row index i is the property's number, so properties are numbered in kFields' order.
    for (int32_t i = 0; i < kCounts.properties; ++i) {
        const FieldRow& field = kFields[i];
        switch (field.kind) {
            case Kind::Int32:
                WriteProperty(gField, StoredRow<Int32>(i, field.name, "i4", field.offset));
                break;
            case Kind::Boolean:
                WriteProperty(gField, StoredRow<Boolean>(i, field.name, "b", field.offset));
                break;
            case Kind::String:
                WriteProperty(gField, StoredRow<String>(i, field.name, "s", field.offset));
                break;
            case Kind::Color:
                WriteProperty(gField, StoredRow<Color>(i, field.name, "c", field.offset));
                break;
        }
    }
    // Sets each String field to nil when an object is exited, letting go of the string it holds.
    // The other kinds are left as they are.
    gField->exit = [](Object* obj) {
        for (const FieldRow& field : kFields) {
            if (field.kind == Kind::String)
                String::Set(obj, field.offset, nullptr);
        }
    };
}

}  // namespace

ClassTable* BenchField::Lookup_() {
    return BuildOnLookup(gField, &Build);
}

// Entries go in kFields' order, with the same values that SetDirectly writes. The result is 448
// bytes, as the runtime benchmark checks before timing.
std::string BenchField::Blob() {
    return BlobWriter()
        .s("Name", "delayField")
        .i4("Index", INT32_MIN)
        .i4("Left", 104)
        .i4("Top", 14)
        .i4("Width", 54)
        .i4("Height", 22)
        .b("LockLeft", true)
        .b("LockTop", true)
        .b("LockRight", false)
        .b("LockBottom", false)
        .i4("TabPanelIndex", 0)
        .i4("TabIndex", 5)
        .b("TabStop", true)
        .b("Border", true)
        .b("Password", false)
        .b("UseFocusRing", true)
        .c("TextColor", 0x000000)
        .c("BackColor", 0xFFFFFF)
        .b("Enabled", true)
        .s("Format", "")
        .b("Visible", true)
        .s("HelpTag", "")
        .b("AutoDeactivate", true)
        .s("TextFont", "System")
        .b("Bold", false)
        .b("Italic", false)
        .b("Underline", false)
        .s("CueText", "")
        .s("Text", "100")
        .s("Mask", "")
        .b("ReadOnly", false)
        .i4("LimitText", 0)
        .b("AcceptTabs", false)
        .i4("Alignment", 0)
        .b("AutomaticallyCheckSpelling", false)
        .s("DataSource", "")
        .s("DataField", "")
        .bytes;
}

// Writes by literal offsets that must match kFields row by row, so an offset changed there has to
// be changed here too.
void BenchField::SetDirectly(Object* f) {
    String::Set(f, 24, String::Make("delayField").get());
    Int32::Set(f, 28, INT32_MIN);
    Int32::Set(f, 32, 104);
    Int32::Set(f, 36, 14);
    Int32::Set(f, 40, 54);
    Int32::Set(f, 44, 22);
    Boolean::Set(f, 48, true);
    Boolean::Set(f, 49, true);
    Boolean::Set(f, 50, false);
    Boolean::Set(f, 51, false);
    Int32::Set(f, 52, 0);
    Int32::Set(f, 56, 5);
    Boolean::Set(f, 60, true);
    Boolean::Set(f, 61, true);
    Boolean::Set(f, 62, false);
    Boolean::Set(f, 63, true);
    // The two colours are the same values that Blob writes for TextColor and BackColor.
    Color::Set(f, 64, 0x000000);
    Color::Set(f, 68, 0xFFFFFF);
    Boolean::Set(f, 72, true);
    String::Set(f, 76, String::Make("").get());
    Boolean::Set(f, 80, true);
    String::Set(f, 84, String::Make("").get());
    Boolean::Set(f, 88, true);
    String::Set(f, 92, String::Make("System").get());
    Boolean::Set(f, 96, false);
    Boolean::Set(f, 97, false);
    Boolean::Set(f, 98, false);
    String::Set(f, 100, String::Make("").get());
    String::Set(f, 104, String::Make("100").get());
    String::Set(f, 108, String::Make("").get());
    Boolean::Set(f, 112, false);
    Int32::Set(f, 116, 0);
    Boolean::Set(f, 120, false);
    Int32::Set(f, 124, 0);
    Boolean::Set(f, 128, false);
    String::Set(f, 132, String::Make("").get());
    // DataField, at 136, is the last field of the 140-byte instance.
    String::Set(f, 136, String::Make("").get());
}
