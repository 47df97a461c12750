// The class table of the menu-bar class: MenuBar's, with a constructor of its own.
#include "menubar/MenuBar1.h"
#include "platform/runtime/Runtime.h"

namespace MenuBar1 {

ClassTable* ctbl_ = nullptr;

namespace {

void BuildTable() {
    // Every slot but the constructor's keeps MenuBar's function.
    ClassTable* cls = BeginSubclass(ctbl_, MenuBar::Lookup_(), "MenuBar1.MenuBar1", kInstanceSize,
                                    kSlotCount, kCounts);
    WriteMethods(cls, {
                          VirtualMethod(kConstructorSlot, 51, "Constructor", Scope::Public, kListed,
                                        Typed<void>, &Constructor),
                      });
    WriteClassAttribute(cls, 0, "__Scope", "Public");
}

}  // namespace

ClassTable* Lookup_() {
    return BuildOnLookup(ctbl_, &BuildTable);
}

void ctblinit_() {
    Lookup_();
}

}  // namespace MenuBar1
