// AppleEventObjectSpecifier's class table: a name and an instance size; the descriptor lives in
// the object's native part.
#include "platform/framework/appleevents/AppleEventObjectSpecifier.h"

namespace AppleEventObjectSpecifier {

ClassTable* ctbl_ = nullptr;

namespace {

void BuildTable() {
    ClassTable* cls = BeginSubclass(ctbl_, nullptr, "AppleEventObjectSpecifier", kInstanceSize,
                                    kSlotCount, kCounts);
    cls->init = &Init_;
}

}  // namespace

ClassTable* Lookup_() {
    return BuildOnLookup(ctbl_, &BuildTable);
}

void ctblinit_() {
    Lookup_();
}

}  // namespace AppleEventObjectSpecifier
