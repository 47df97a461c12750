// Applies arbitrary bytes as a property blob to an object whose class has a property of every
// type that blobs carry, one they cannot carry and one without a setter. Bad input must end in
// UnsupportedFormatException and nothing else: no crash, no read past the end, and every String
// and Object made on the way given back (the live count is checked after each input, since
// LeakSanitizer cannot see a counted thing that the handle table still points at).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/runtime/Runtime.h"
#include "tests/runtime/PropertyRows.h"

namespace {

constexpr int32_t kInstanceSize = 60;
constexpr ClassCounts kCounts{.properties = 9};

ClassTable* gTarget = nullptr;

void BuildTarget() {
    ClassTable* cls = BeginSubclass(gTarget, nullptr, "Fuzz.Target", kInstanceSize, 0, kCounts);
    WriteProperty(cls, StoredRow<Int32>(0, "Width", "i4", 24));
    WriteProperty(cls, StoredRow<Int32>(1, "Mode", "i4<Fuzz.Modes>", 28));
    WriteProperty(cls, StoredRow<Boolean>(2, "Visible", "b", 32));
    WriteProperty(cls, StoredRow<Boolean>(3, "MultiLine", "b", 33));
    WriteProperty(cls, StoredRow<String>(4, "Text", "s", 36));
    WriteProperty(cls, StoredRow<Color>(5, "TextColor", "c", 40));
    WriteProperty(cls, StoredRow<String>(6, "Name", "s", 44));
    WriteProperty(cls, StoredRow<Single>(7, "TextSize", "f4", 48));
    PropertyRow serial = StoredRow<Int32>(8, "Serial", "i4", 52);
    serial.setter = nullptr;
    WriteProperty(cls, serial);
    cls->exit = [](Object* obj) {
        String::Set(obj, 36, nullptr);
        String::Set(obj, 44, nullptr);
    };
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static ClassTable* target = [] {
        UnsupportedFormatException::Lookup_();  // class tables keep their strings for good
        NilObjectException::Lookup_();
        return BuildOnLookup(gTarget, &BuildTarget);
    }();
    static const int64_t baseline = RuntimeLiveCount();
    {
        Ref<Object> obj = RuntimeNewObject(target);
        try {
            SetProperties_(obj.get(), std::string_view(reinterpret_cast<const char*>(data), size));
        } catch (const RaisedException& e) {
            if (e.object()->classTable() != UnsupportedFormatException::Lookup_())
                std::abort();
        }
    }
    if (RuntimeLiveCount() != baseline)
        std::abort();
    return 0;
}
