#include "platform/framework/core/ModuleGlobals.h"

#include <utility>

#include "platform/runtime/Object.h"

namespace WindowSupport {
Object* mDirtyWindows = nullptr;
Object* Windows = nullptr;
}  // namespace WindowSupport

namespace IntrospectionMaps {
Object* mArrayMap = nullptr;
Object* sClassFQNToRefMap = nullptr;
Object* sClassRefMap = nullptr;
}  // namespace IntrospectionMaps

Object* mImplicitWindowList_ = nullptr;

void ClearModuleGlobal(Object*& global) {
    Object* old = std::exchange(global, nullptr);
    RuntimeUnlockObject(old);
}

void SetModuleGlobal(Object*& global, Object* value) {
    Object* old = global;
    RuntimeLockObject(value);
    global = value;
    RuntimeUnlockObject(old);
}

void ClearFrameworkModuleGlobals() {
    ClearModuleGlobal(WindowSupport::mDirtyWindows);
    ClearModuleGlobal(WindowSupport::Windows);
    ClearModuleGlobal(IntrospectionMaps::mArrayMap);
    ClearModuleGlobal(IntrospectionMaps::sClassFQNToRefMap);
    ClearModuleGlobal(IntrospectionMaps::sClassRefMap);
    ClearModuleGlobal(mImplicitWindowList_);
}
