// AppleEvent's class table: 23 virtual slots and nothing else; the event and its reply live in
// the object's native part.
#include "platform/framework/appleevents/AppleEvent.h"

namespace AppleEvent {

// Shared through the header; it stays null until the first Lookup_ or ctblinit_ builds the table.
ClassTable* ctbl_ = nullptr;

namespace {

void BuildTable() {
    // No parent is given, so the table has only these 23 slots. The zeroed counts mean no member,
    // event or property entries are written.
    ClassTable* cls =
        BeginSubclass(ctbl_, nullptr, "AppleEvent", kInstanceSize, kSlotCount, kCounts);
    // Init_ runs for every new object and attaches the native part that NewAppleEvent later fills
    // with the event.
    cls->init = &Init_;
    // Each row names its slot by constant, so row order does not matter. VirtualSlot also requires
    // each function's type to match its slot's signature at compile time. Every slot from 0 to 22
    // appears in exactly one row; an out-of-range or repeated slot would raise.
    WriteVirtualSlots(cls, {
                               VirtualSlot(kSetBooleanParamSlot, &SetBooleanParam),
                               VirtualSlot(kBooleanParamSlot, &BooleanParam),
                               VirtualSlot(kSetIntegerParamSlot, &SetIntegerParam),
                               VirtualSlot(kIntegerParamSlot, &IntegerParam),
                               VirtualSlot(kSetStringParamSlot, &SetStringParam),
                               VirtualSlot(kStringParamSlot, &StringParam),
                               VirtualSlot(kSetEnumeratedParamSlot, &SetEnumeratedParam),
                               VirtualSlot(kEnumeratedParamSlot, &EnumeratedParam),
                               VirtualSlot(kSetMacTypeParamSlot, &SetMacTypeParam),
                               VirtualSlot(kMacTypeParamSlot, &MacTypeParam),
                               VirtualSlot(kReplyBooleanGetSlot, &ReplyBoolean::Get),
                               VirtualSlot(kReplyIntegerGetSlot, &ReplyInteger::Get),
                               VirtualSlot(kSendSlot, &Send),
                               VirtualSlot(kReplyStringGetSlot, &ReplyString::Get),
                               VirtualSlot(kObjectSpecifierParamSlot, &ObjectSpecifierParam),
                               VirtualSlot(kSetObjectSpecifierParamSlot, &SetObjectSpecifierParam),
                               VirtualSlot(kDoubleParamSlot, &DoubleParam),
                               VirtualSlot(kReplyDoubleGetSlot, &ReplyDouble::Get),
                               VirtualSlot(kReplyErrorNumberGetSlot, &ReplyErrorNumber::Get),
                               VirtualSlot(kEventClassGetSlot, &EventClass::Get),
                               VirtualSlot(kEventIDGetSlot, &EventID::Get),
                               VirtualSlot(kTargetGetSlot, &Target::Get),
                               VirtualSlot(kSetDoubleParamSlot, &SetDoubleParam),
                           });
}

}  // namespace

ClassTable* Lookup_() {
    // BuildOnLookup receives ctbl_ together with BuildTable, and the built table is returned.
    return BuildOnLookup(ctbl_, &BuildTable);
}

void ctblinit_() {
    // Only forces the build; the table is discarded here and read later through Lookup_.
    Lookup_();
}

}  // namespace AppleEvent
