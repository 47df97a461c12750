#pragma once

class Object;

// The framework's module globals. Each holds one counted reference while it is set and is nil at
// load; module finalisation clears them in the order of ClearFrameworkModuleGlobals.
namespace WindowSupport_ {
// `_WindowSupport.mDirtyWindows`: the list of windows waiting for a repaint. Nothing makes it:
// Qt schedules every repaint itself, so the global stays nil and finalisation clears it only to
// keep its place in the order.
extern Object* mDirtyWindows;
// `_WindowSupport.Windows`: an ObjectArray of every open window, created (empty) right after
// Window's class table by FrameworkInitializeClasses.
extern Object* Windows;
}  // namespace WindowSupport_

// The look-up maps of introspection. Nothing makes them: introspection reads the class tables
// themselves (platform/runtime/Introspection.h), so the three stay nil and finalisation clears
// them only to keep their place in the order.
namespace Introspection::ArrayInfo {
extern Object* mArrayMap;
}  // namespace Introspection::ArrayInfo
namespace Introspection::ClassInfo {
extern Object* sClassFQNToRefMap;
extern Object* sClassRefMap;
}  // namespace Introspection::ClassInfo

// `_mImplicitWindowList`: a Dictionary from a window class's full name to its open window.
extern Object* mImplicitWindowList_;

// Reads the global, sets it to nil, then drops the old value's reference (dropping nil does
// nothing). The global is nil before the drop, so code run by the drop sees it cleared.
void ClearModuleGlobal(Object*& global);

// Stores value in the global: a reference is added to value and the old value's is dropped.
void SetModuleGlobal(Object*& global, Object* value);

// Clears the framework's six globals in finalisation's order: mDirtyWindows, Windows, the three
// introspection maps, then mImplicitWindowList_.
void ClearFrameworkModuleGlobals();
