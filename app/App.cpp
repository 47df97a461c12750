#include "app/App.h"

#include "platform/runtime/Runtime.h"

namespace App {

ClassTable* ctbl_ = nullptr;

ClassTable* Lookup_() {
    if (!ctbl_)
        ctblinit_();
    return ctbl_;
}

void ctblinit_() {
    if (ctbl_)
        return;
    // Slots 0 to 16 keep Application's functions.
    ClassTable* cls =
        BeginSubclass(ctbl_, Application::Lookup_(), "App", kInstanceSize, kSlotCount, kCounts);
    using Introspection::Invoke;
    WriteMethods(
        cls,
        {
            // slot 17, entry 47 (byte offset 1316)
            {17, 47, "Event_Open", Scope::Public, kListed, "%%", Fn(&Event_Open), &Invoke<void>},
            // slot 18, entry 48 (byte offset 1344)
            {18, 48, "Constructor", Scope::Public, kListed, "%%", Fn(&Constructor), &Invoke<void>},
        });
    WriteEventHandler(cls, Application::kOpenEvent, &Event_Open);
}

void Event_Open(Object* self) {
    Application::AutoQuit::Set(self, 0, true);
}

void Constructor(Object*) {}

}  // namespace App
