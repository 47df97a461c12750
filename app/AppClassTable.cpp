// The class table of the application class: two virtual methods of its own after Application's,
// and its handler of Application's Open.
#include "app/App.h"
#include "platform/runtime/Runtime.h"

namespace App {

ClassTable* ctbl_ = nullptr;

namespace {

void BuildTable() {
    // Slots 0 to 16 keep Application's functions.
    ClassTable* cls =
        BeginSubclass(ctbl_, Application::Lookup_(), "App", kInstanceSize, kSlotCount, kCounts);
    constexpr Scope kPublic = Scope::Public;
    WriteMethods(cls, {
                          VirtualMethod(kEventOpenSlot, 47, "Event_Open", kPublic, kListed,
                                        Typed<void>, &Event_Open),
                          VirtualMethod(kConstructorSlot, 48, "Constructor", kPublic, kListed,
                                        Typed<void>, &Constructor),
                      });
    WriteEventHandler(cls, Application::kOpenEvent, &Event_Open);
}

}  // namespace

ClassTable* Lookup_() {
    return BuildOnLookup(ctbl_, &BuildTable);
}

void ctblinit_() {
    Lookup_();
}

}  // namespace App
