#pragma once

#include <cstdint>

#include "platform/runtime/ClassTable.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Slot.h"

class Object;
class String;

// The framework's window: 51 virtual slots, events 0-32 ("Layout" ... "ContentsChanged"),
// 49 properties, instances of 204 bytes. A window holds its controls in its control table, keeps
// itself in WindowSupport::Windows and the implicit-window list from its constructor until it
// closes, and owns a top-level Qt pane.
namespace Window {

extern ClassTable* ctbl_;
ClassTable* Lookup_();
void ctblinit_();

constexpr int32_t kSlotCount = 51;
constexpr int32_t kMemberCount = 130;
constexpr int32_t kEventCount = 33;
constexpr int32_t kPropertyCount = 49;

constexpr int32_t kSlotAddControl = 18;
constexpr int32_t kSlotNew = 22;
constexpr int32_t kSlotUnifiedClose = 33;
constexpr Slot<bool(Object*)> kUnifiedClose{kSlotUnifiedClose};
constexpr int32_t kSlotConstructor = 45;
constexpr int32_t kSlotControlByName = 49;

enum Event : int32_t {
    kLayout = 0,
    kCreateControls = 1,
    kOpen = 4,
    kClose = 5,
    kCancelClose = 6,
    kKeyDown = 7,
    kMouseMove = 9,
    kMouseEnter = 10,
    kMouseExit = 11,
    kPaint = 12,
    kMouseDown = 13,
    kEnableMenuItems = 16,
    kResized = 17,
    kResizing = 18,
    kMoved = 19,
    kActivate = 21,
    kDeactivate = 22,
    kMinimize = 23,
    kMaximize = 24,
    kRestore = 25,
    kMouseWheel = 26,
};

void Show(Object* self);
void ShowWithin(Object* self, Object* parent);
void ShowModalWithin(Object* self, Object* parent);
void Hide(Object* self);
// Closes the window as the user's close button does (CancelClose may refuse).
void Close(Object* self);
void Refresh(Object* self);
void RefreshRect(Object* self, int32_t left, int32_t top, int32_t width, int32_t height);
void ShowModal(Object* self);
void AcceptTextDrop(Object* self);
void AcceptPictureDrop(Object* self);
void AcceptFileDrop(Object* self, String* type);
void AcceptMacDataDrop(Object* self, String* type);
void AcceptRawDataDrop(Object* self, String* type);
// The control at position `index` of the control table, a new reference, or nil.
Ref<Object> Control(Object* self, int32_t index);
void SetFocus(Object* self);
void DrawInto(Object* self, Object* graphics, int32_t x, int32_t y);
void DrawBackground_(Object* self, Object* graphics);
void UpdateNow(Object* self);
// Registers the control under the name and keeps it (counted) until the window closes; a Control
// gets the window through its slot 1 (which raises CreatePane), any other object through its
// _PaneChild record.
void AddControl_(Object* self, String* name, Object* control);
void AddMenuHandler_(Object* self, String* name, void* handler);
void Window(Object* self);
Ref<Object> Operator_Convert(Object* self);
// A new object of the class for this window, one reference for the caller; no constructor run.
Ref<Object> New_(Object* self, ClassTable* cls);
void Move_(Object* self, int32_t left, int32_t top, int32_t width, int32_t height);
void Maximize(Object* self);
void Minimize(Object* self);
void Restore(Object* self);
void Update_(Object* self);
void CallMoved_(Object* self);
void EnableMenuItems_(Object* self);
void CallActivated_(Object* self);
void CallDeactivated_(Object* self);
bool HandleMenuCommand_(Object* self, String* command);
// The close path: CancelClose (6) may refuse (False returned); else Close (5), Close on every
// Control, the control table dropped, the window out of the window lists, and the run told.
bool UnifiedClose_(Object* self);
bool CallMouseDown_(Object* self, int32_t x, int32_t y);
void CallResized_(Object* self);
void CallResizing_(Object* self);
void RemoveControl_(Object* self, Object* control);
void MouseEnter_(Object* self);
void MouseExit_(Object* self);
void MouseMove_(Object* self, int32_t x, int32_t y);
void Paint_(Object* self, Object* graphics);
bool MouseWheel_(Object* self, int32_t x, int32_t y, int32_t deltaX, int32_t deltaY);
bool KeyDown_(Object* self, String* key);
Ref<Object> DependencyList_(Object* self);
// Builds the pane, registers the window, raises Layout, CreateControls, the controls' Open, then
// the window's Open, once each, and shows it when Visible; then clears ContentsChanged.
void Constructor(Object* self);
Ref<Object> TrueWindow(Object* self);
void FocusNext(Object* self);
void FocusPrevious(Object* self);
// The control registered under the name (letter case ignored), a new reference, or nil.
Ref<Object> ControlByName_(Object* self, String* name);
Ref<Object> ControlByNameIndex_(Object* self, String* name, int32_t index);

namespace MenuBar {
void Set(Object* self, int32_t index, Object* bar);
Ref<Object> Get(Object* self, int32_t index);
}  // namespace MenuBar

// Orders keyboard focus by the controls' TabIndex; called when a TabIndex changes.
void UpdateTabOrder_(Object* self);

void Init_(Object* self);
void Exit_(Object* self);

}  // namespace Window

// `_GetImplicitWindow`: the open window registered under the class's full name, a new
// reference, or nil.
Ref<Object> GetImplicitWindow_(String* className);
