/*
 * Builds the MenuBar1 class table on first lookup and keeps one shared instance of the class, made
 * on first request and cleared at module exit. MenuBar1() creates that instance from the table,
 * runs its constructor slot, and stores it as a module global. Later calls return the same object
 * until ExitImplicitInstance_ clears it.
 */
#include "app/MenuBar1.h"

#include "platform/framework/core/ModuleGlobals.h"
#include "platform/runtime/Runtime.h"

namespace MenuBar1 {

ClassTable* ctbl_ = nullptr;
Object* implicitInstance_ = nullptr;

ClassTable* Lookup_() {
    if (!ctbl_)
        ctblinit_();
    return ctbl_;
}

void ctblinit_() {
    // The early return keeps a second call from building the table again.
    if (ctbl_)
        return;
    // Every slot but 20 keeps MenuBar's function.
    ClassTable* cls = BeginSubclass(ctbl_, MenuBar::Lookup_(), "MenuBar1.MenuBar1", kInstanceSize,
                                    kSlotCount, kCounts);
    using Introspection::Invoke;
    WriteMethods(cls, {
                          // slot 20, entry 51 (byte offset 1428)
                          {20, 51, "Constructor", Scope::Public, kListed, "%%", Fn(&Constructor),
                           &Invoke<void>},
                      });
    WriteClassAttribute(cls, 0, "__Scope", "Public");
}

void Constructor(Object*) {}

Ref<Object> MenuBar1() {
    if (!implicitInstance_) {
        Ref<Object> bar = RuntimeNewObject(Lookup_());
        CallSlot<void(Object*)>(bar.get(), kConstructorSlot);
        SetModuleGlobal(implicitInstance_, bar.get());
    }
    return Ref<Object>(implicitInstance_);
}

void ExitImplicitInstance_() {
    ClearModuleGlobal(implicitInstance_);
}

}  // namespace MenuBar1
