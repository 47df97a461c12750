#include "platform/framework/appleevents/AppleEventObjectSpecifier.h"

#include <optional>

#include "platform/framework/appleevents/AppleEventCodes.h"

namespace {

ClassTable* gSpecifierCtbl = nullptr;

// The descriptor is set once, by Make, right after the object is created.
struct SpecifierNative : NativePart {
    std::optional<appleevents::Descriptor> descriptor;
};

}  // namespace

void AppleEventObjectSpecifier::ctblinit_() {
    if (gSpecifierCtbl)
        return;
    ClassTable* cls = RuntimeNewClass(nullptr, 0, 0, 0, 0, 0, 0);
    gSpecifierCtbl = cls;
    WriteClassHeader(cls, "AppleEventObjectSpecifier", 0, kInstanceSize);
    WriteVtable(cls, {});
    cls->init = [](Object* obj) { obj->setNative(std::make_unique<SpecifierNative>()); };
}

ClassTable* AppleEventObjectSpecifier::Lookup_() {
    if (!gSpecifierCtbl)
        ctblinit_();
    return gSpecifierCtbl;
}

Ref<Object> AppleEventObjectSpecifier::Make(const appleevents::Descriptor& descriptor) {
    Ref<Object> specifier = RuntimeNewObject(Lookup_());
    specifier->native<SpecifierNative*>()->descriptor = descriptor;
    return specifier;
}

const appleevents::Descriptor& AppleEventObjectSpecifier::DescriptorOf(Object* specifier) {
    if (!specifier)
        RaiseNilObjectException();
    RuntimeCheckCast(specifier, Lookup_());
    auto* native = specifier->native<SpecifierNative*>();
    if (!native || !native->descriptor) {
        RaiseRuntimeException(
            "this AppleEventObjectSpecifier names nothing: it was not made by "
            "GetPropertyObjectDescriptor");
    }
    return *native->descriptor;
}

Ref<Object> GetPropertyObjectDescriptor(Object* container, String* property) {
    appleevents::FourCharCode code =
        CodeArgument(property, "GetPropertyObjectDescriptor: property");
    if (!container)
        return AppleEventObjectSpecifier::Make(appleevents::PropertySpecifier(code));
    const appleevents::Descriptor& from = AppleEventObjectSpecifier::DescriptorOf(container);
    return AppleEventObjectSpecifier::Make(appleevents::PropertySpecifier(code, from));
}
