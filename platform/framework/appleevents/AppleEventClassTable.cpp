// AppleEvent's class table: 23 virtual slots and nothing else; the event and its reply live in
// the object's native part.
#include "platform/framework/appleevents/AppleEvent.h"
#include "platform/framework/appleevents/VirtualSlotRows.h"

namespace AppleEvent {

ClassTable* ctbl_ = nullptr;

ClassTable* Lookup_() {
    if (!ctbl_)
        ctblinit_();
    return ctbl_;
}

void ctblinit_() {
    if (ctbl_)
        return;
    ClassTable* cls =
        BeginSubclass(ctbl_, nullptr, "AppleEvent", kInstanceSize, kSlotCount, kCounts);
    cls->init = &Init_;
    WriteVirtualSlots(cls, {
                               VirtualSlot(kSetBooleanParam, &SetBooleanParam),
                               VirtualSlot(kBooleanParam, &BooleanParam),
                               VirtualSlot(kSetIntegerParam, &SetIntegerParam),
                               VirtualSlot(kIntegerParam, &IntegerParam),
                               VirtualSlot(kSetStringParam, &SetStringParam),
                               VirtualSlot(kStringParam, &StringParam),
                               VirtualSlot(kSetEnumeratedParam, &SetEnumeratedParam),
                               VirtualSlot(kEnumeratedParam, &EnumeratedParam),
                               VirtualSlot(kSetMacTypeParam, &SetMacTypeParam),
                               VirtualSlot(kMacTypeParam, &MacTypeParam),
                               VirtualSlot(kReplyBooleanGet, &ReplyBoolean::Get),
                               VirtualSlot(kReplyIntegerGet, &ReplyInteger::Get),
                               VirtualSlot(kSend, &Send),
                               VirtualSlot(kReplyStringGet, &ReplyString::Get),
                               VirtualSlot(kObjectSpecifierParam, &ObjectSpecifierParam),
                               VirtualSlot(kSetObjectSpecifierParam, &SetObjectSpecifierParam),
                               VirtualSlot(kDoubleParam, &DoubleParam),
                               VirtualSlot(kReplyDoubleGet, &ReplyDouble::Get),
                               VirtualSlot(kReplyErrorNumberGet, &ReplyErrorNumber::Get),
                               VirtualSlot(kEventClassGet, &EventClass::Get),
                               VirtualSlot(kEventIDGet, &EventID::Get),
                               VirtualSlot(kTargetGet, &Target::Get),
                               VirtualSlot(kSetDoubleParam, &SetDoubleParam),
                           });
}

}  // namespace AppleEvent
