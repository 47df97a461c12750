/*
 * Defines the framework's module globals, each nil at load, and the helpers that change them.
 * SetModuleGlobal takes a reference on the new value before dropping the old one.
 * ClearFrameworkModuleGlobals empties all six through ClearModuleGlobal.
 */
#include "platform/framework/core/ModuleGlobals.h"

#include <utility>

#include "platform/runtime/Object.h"

namespace WindowSupport_ {
Object* mDirtyWindows = nullptr;
Object* Windows = nullptr;
}  // namespace WindowSupport_

namespace Introspection::ArrayInfo {
Object* mArrayMap = nullptr;
}  // namespace Introspection::ArrayInfo
namespace Introspection::ClassInfo {
Object* sClassFQNToRefMap = nullptr;
Object* sClassRefMap = nullptr;
}  // namespace Introspection::ClassInfo

Object* mImplicitWindowList_ = nullptr;

void ClearModuleGlobal(Object*& global) {
    Object* old = std::exchange(global, nullptr);
    RuntimeUnlockObject(old);
}

void SetModuleGlobal(Object*& global, Object* value) {
    Object* old = global;
    // Locking before unlocking keeps the object alive when value is the very object the global
    // already holds.
    RuntimeLockObject(value);
    global = value;
    RuntimeUnlockObject(old);
}

void ClearFrameworkModuleGlobals() {
    ClearModuleGlobal(WindowSupport_::mDirtyWindows);
    ClearModuleGlobal(WindowSupport_::Windows);
    ClearModuleGlobal(Introspection::ArrayInfo::mArrayMap);
    ClearModuleGlobal(Introspection::ClassInfo::sClassFQNToRefMap);
    ClearModuleGlobal(Introspection::ClassInfo::sClassRefMap);
    ClearModuleGlobal(mImplicitWindowList_);
}
