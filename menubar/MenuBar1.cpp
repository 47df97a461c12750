/*
 * Keeps the single shared MenuBar1 instance. The accessor makes and constructs it on the first
 * call and stores it through SetModuleGlobal. ExitImplicitInstance_ later releases it through
 * ClearModuleGlobal.
 */
#include "menubar/MenuBar1.h"

#include "platform/framework/core/ModuleGlobals.h"
#include "platform/runtime/Runtime.h"

namespace MenuBar1 {

Object* implicitInstance_ = nullptr;

void Constructor(Object*) {}

Ref<Object> MenuBar1() {
    if (!implicitInstance_) {
        Ref<Object> bar = RuntimeNewObject(Lookup_());
        CallSlot(bar.get(), kConstructorSlot);
        SetModuleGlobal(implicitInstance_, bar.get());
    }
    return Ref<Object>(implicitInstance_);
}

void ExitImplicitInstance_() {
    ClearModuleGlobal(implicitInstance_);
}

}  // namespace MenuBar1
