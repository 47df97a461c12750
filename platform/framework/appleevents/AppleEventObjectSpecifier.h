#pragma once

#include <cstdint>

#include "platform/appleevents/Descriptor.h"
#include "platform/runtime/Runtime.h"

// The framework's object specifier: names an object of the application that receives an event
// (for now, a property of the application or of another specifier). It holds its descriptor
// natively; it has no fields and no virtual slots of its own.
namespace AppleEventObjectSpecifier {
ClassTable* Lookup_();
void ctblinit_();
constexpr int32_t kInstanceSize = 24;

// Returns a new reference: a specifier object that holds the descriptor.
Ref<Object> Make(const appleevents::Descriptor& descriptor);
// The descriptor that a specifier object holds. Nil raises NilObjectException; an object of
// another class raises IllegalCastException.
const appleevents::Descriptor& DescriptorOf(Object* specifier);
}  // namespace AppleEventObjectSpecifier

// Returns a new reference: the specifier of the property whose four-character code is
// `property`, of `container` (a specifier), or of the application that receives the event when
// the container is nil. A code that is not exactly four bytes raises a RuntimeException.
Ref<Object> GetPropertyObjectDescriptor(Object* container, String* property);
