#pragma once

#include "platform/runtime/Runtime.h"

// Private to the .cpp files of this folder: what AppleEvent and AppleEventObjectSpecifier share of
// the bus's own types. Those types are declared here, never included, so that no header of the
// framework brings platform/appleevents to whoever includes it; each .cpp that calls these
// includes the platform/appleevents headers it needs itself.
namespace appleevents {
class Descriptor;
class FourCharCode;
}  // namespace appleevents

// The four-character code that a String argument holds. A nil String or one that is not
// exactly four bytes raises a RuntimeException that names the argument (`what`) and the fault.
appleevents::FourCharCode CodeArgument(String* text, const char* what);

namespace AppleEventObjectSpecifier {
// Returns a new reference: a specifier object that holds the descriptor.
Ref<Object> Make(const appleevents::Descriptor& descriptor);
// The descriptor that a specifier object holds. Nil raises NilObjectException; an object of
// another class raises IllegalCastException, and one that Make did not fill a RuntimeException.
const appleevents::Descriptor& DescriptorOf(Object* specifier);
}  // namespace AppleEventObjectSpecifier
