// AppleEventObjectSpecifier's class table: a name and an instance size; the descriptor lives in
// the object's native part.
#include "platform/framework/appleevents/AppleEventObjectSpecifier.h"

namespace AppleEventObjectSpecifier {

ClassTable* ctbl_ = nullptr;

ClassTable* Lookup_() {
    return BuildOnLookup(ctbl_, &ctblinit_);
}

void ctblinit_() {
    if (ctbl_)
        return;
    ClassTable* cls = BeginSubclass(ctbl_, nullptr, "AppleEventObjectSpecifier", kInstanceSize,
                                    kSlotCount, kCounts);
    cls->init = &Init_;
}

}  // namespace AppleEventObjectSpecifier
