/*
 * Builds the AppleEvent class table once, into a pointer private to this file, and hands it out
 * through Lookup_. The table gets the class name and instance size, a virtual table whose rows are
 * placed by position, and an init routine that attaches the native part holding the event and its
 * reply. Lookup_ builds on its first call; later calls and later ctblinit_ calls return or keep
 * the same table.
 */
#include "platform/framework/appleevents/AppleEvent.h"
#include "platform/framework/appleevents/AppleEventNative.h"

namespace {
ClassTable* gAppleEventCtbl = nullptr;
}  // namespace

void AppleEvent::ctblinit_() {
    // A second call returns here, so the class is created only once and the table pointer is never
    // replaced.
    if (gAppleEventCtbl)
        return;
    ClassTable* cls = RuntimeNewClass(nullptr, 0, 0, 0, 0, 0, 0);
    gAppleEventCtbl = cls;
    WriteClassHeader(cls, "AppleEvent", 0, kInstanceSize);
    // Rows are placed by position, so their order is the slot numbering that callers through the
    // virtual table rely on. The pair at 14 and 15 puts the reader before the setter, unlike the
    // pairs at 0 to 9.
    WriteVtable(cls, {
                         Fn(&SetBooleanParam),          // 0 =BooleanParam
                         Fn(&BooleanParam),             // 1
                         Fn(&SetIntegerParam),          // 2 =IntegerParam
                         Fn(&IntegerParam),             // 3
                         Fn(&SetStringParam),           // 4 =StringParam
                         Fn(&StringParam),              // 5
                         Fn(&SetEnumeratedParam),       // 6 =EnumeratedParam
                         Fn(&EnumeratedParam),          // 7
                         Fn(&SetMacTypeParam),          // 8 =MacTypeParam
                         Fn(&MacTypeParam),             // 9
                         Fn(&ReplyBoolean::Get),        // 10
                         Fn(&ReplyInteger::Get),        // 11
                         Fn(&Send),                     // 12
                         Fn(&ReplyString::Get),         // 13
                         Fn(&ObjectSpecifierParam),     // 14
                         Fn(&SetObjectSpecifierParam),  // 15 =ObjectSpecifierParam
                         Fn(&DoubleParam),              // 16
                         Fn(&ReplyDouble::Get),         // 17
                         Fn(&ReplyErrorNumber::Get),    // 18
                         Fn(&EventClass::Get),          // 19
                         Fn(&EventID::Get),             // 20
                         Fn(&Target::Get),              // 21
                         Fn(&SetDoubleParam),           // 22 =DoubleParam
                     });
    // Each new object starts with an AppleEventNative whose event is empty until NewAppleEvent
    // sets it, and whose reply is empty until a send.
    cls->init = [](Object* obj) { obj->setNative(std::make_unique<AppleEventNative>()); };
}

ClassTable* AppleEvent::Lookup_() {
    // The first lookup builds the table, so callers need not call ctblinit_ first.
    if (!gAppleEventCtbl)
        ctblinit_();
    return gAppleEventCtbl;
}
