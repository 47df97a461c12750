#pragma once

#include <cstdint>

#include "platform/runtime/Runtime.h"

// The framework's object specifier: names an object of the application that receives an event
// (for now, a property of the application or of another specifier). It holds its descriptor
// natively; it has no fields and no virtual slots of its own.
namespace AppleEventObjectSpecifier {
extern ClassTable* ctbl_;
ClassTable* Lookup_();
void ctblinit_();
// Gives a new specifier object the native part that holds its descriptor.
void Init_(Object* specifier);
constexpr int32_t kInstanceSize = 24;
constexpr int32_t kSlotCount = 0;
constexpr ClassCounts kCounts{};
}  // namespace AppleEventObjectSpecifier

// Returns a new reference: the specifier of the property whose four-character code is
// `property`, of `container` (a specifier), or of the application that receives the event when
// the container is nil. A code that is not exactly four bytes raises a RuntimeException.
Ref<Object> GetPropertyObjectDescriptor(Object* container, String* property);
