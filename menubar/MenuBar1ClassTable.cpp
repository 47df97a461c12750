// The class table of the menu-bar class: MenuBar's, with a constructor of its own.
#include "menubar/MenuBar1.h"
#include "platform/runtime/Runtime.h"

namespace MenuBar1 {

ClassTable* ctbl_ = nullptr;

ClassTable* Lookup_() {
    return BuildOnLookup(ctbl_, &ctblinit_);
}

void ctblinit_() {
    if (ctbl_)
        return;
    // Every slot but the constructor's keeps MenuBar's function.
    ClassTable* cls = BeginSubclass(ctbl_, MenuBar::Lookup_(), "MenuBar1.MenuBar1", kInstanceSize,
                                    kSlotCount, kCounts);
    WriteMethods(cls, {
                          VirtualMethod(kConstructorSlot, 51, "Constructor", Scope::Public, kListed,
                                        Typed<void>, &Constructor),
                      });
    WriteClassAttribute(cls, 0, "__Scope", "Public");
}

}  // namespace MenuBar1
