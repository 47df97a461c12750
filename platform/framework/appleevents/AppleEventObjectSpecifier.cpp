/*
 * Specifier objects are made and read here, and GetPropertyObjectDescriptor builds them. Make
 * creates the object, whose Init_ attaches an empty native part, and then fills in the descriptor.
 * DescriptorOf refuses a specifier whose descriptor was never filled. GetPropertyObjectDescriptor
 * parses the property code first, then nests the new property specifier inside the container's
 * descriptor, or inside none when the container is nil.
 */
#include "platform/framework/appleevents/AppleEventObjectSpecifier.h"

#include <optional>

#include "platform/appleevents/Descriptor.h"
#include "platform/appleevents/FourCharCode.h"
#include "platform/framework/appleevents/AppleEventInternals.h"

namespace {

// The descriptor is set once, by Make, right after the object is created.
struct SpecifierNative : NativePart {
    // Stays empty for an object created by the runtime alone; DescriptorOf checks this.
    std::optional<appleevents::Descriptor> descriptor;
};

SpecifierNative* PartOf(Object* specifier) {
    // Checks the object against this class's table before giving its native part.
    return NativePartOf<SpecifierNative>(specifier, AppleEventObjectSpecifier::Lookup_());
}

}  // namespace

void AppleEventObjectSpecifier::Init_(Object* specifier) {
    specifier->setNative(std::make_unique<SpecifierNative>());
}

Ref<Object> AppleEventObjectSpecifier::Make(const appleevents::Descriptor& descriptor) {
    Ref<Object> specifier = RuntimeNewObject(Lookup_());
    // Filled immediately after creation, so every specifier that Make returns names something.
    PartOf(specifier.get())->descriptor = descriptor;
    return specifier;
}

const appleevents::Descriptor& AppleEventObjectSpecifier::DescriptorOf(Object* specifier) {
    SpecifierNative* native = PartOf(specifier);
    if (!native->descriptor) {
        RaiseRuntimeException(
            "this AppleEventObjectSpecifier names nothing: it was not made by "
            "GetPropertyObjectDescriptor");
    }
    return *native->descriptor;
}

Ref<Object> GetPropertyObjectDescriptor(Object* container, String* property) {
    // The code is parsed before the container is looked at, so a bad code raises even when the
    // container is nil.
    appleevents::FourCharCode code =
        CodeArgument(property, "GetPropertyObjectDescriptor: property");
    if (!container)
        return AppleEventObjectSpecifier::Make(appleevents::PropertySpecifier(code));
    // A container that is not a specifier, or one never filled by Make, raises here before
    // anything is built.
    const appleevents::Descriptor& from = AppleEventObjectSpecifier::DescriptorOf(container);
    return AppleEventObjectSpecifier::Make(appleevents::PropertySpecifier(code, from));
}

appleevents::FourCharCode CodeArgument(String* text, const char* what) {
    appleevents::Result<appleevents::FourCharCode> code =
        appleevents::FourCharCode::Parse(String::ViewOf(text), what);
    // A failed parse turns into a RuntimeException carrying the parser's error text, which names
    // the argument.
    if (!code)
        RaiseRuntimeException(code.error());
    return code.value();
}
