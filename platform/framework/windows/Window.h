#pragma once

#include <cstdint>

#include "platform/runtime/ClassTable.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Slot.h"

class Object;
class String;

// The framework's window: 51 virtual slots, events 0-32 ("Layout" ... "ContentsChanged"),
// 49 properties, instances of 204 bytes. A window holds its controls in its control table, keeps
// itself in WindowSupport_::Windows and the implicit-window list from its constructor until it
// closes, and owns a top-level Qt pane.
namespace Window {

extern ClassTable* ctbl_;
ClassTable* Lookup_();
void ctblinit_();

constexpr int32_t kSlotCount = 51;
constexpr ClassCounts kCounts{.members = 130,  // slot k is member entry k; 51-129 are reserved
                              .events = 33,
                              .properties = 49,       // 0-24 its own, 25-48 reserved
                              .classAttributes = 1};  // "__Scope"

// The virtual slots, each the function of the same name below.
constexpr Slot<void(Object*)> kShowSlot{0};
constexpr Slot<void(Object*, Object*)> kShowWithinSlot{1};
constexpr Slot<void(Object*, Object*)> kShowModalWithinSlot{2};
constexpr Slot<void(Object*)> kHideSlot{3};
constexpr Slot<void(Object*)> kCloseSlot{4};
constexpr Slot<void(Object*)> kRefreshSlot{5};
constexpr Slot<void(Object*, int32_t, int32_t, int32_t, int32_t)> kRefreshRectSlot{6};
constexpr Slot<void(Object*)> kShowModalSlot{7};
constexpr Slot<void(Object*)> kAcceptTextDropSlot{8};
constexpr Slot<void(Object*)> kAcceptPictureDropSlot{9};
constexpr Slot<void(Object*, String*)> kAcceptFileDropSlot{10};
constexpr Slot<void(Object*, String*)> kAcceptMacDataDropSlot{11};
constexpr Slot<void(Object*, String*)> kAcceptRawDataDropSlot{12};
constexpr Slot<Ref<Object>(Object*, int32_t)> kControlSlot{13};
constexpr Slot<void(Object*)> kSetFocusSlot{14};
constexpr Slot<void(Object*, Object*, int32_t, int32_t)> kDrawIntoSlot{15};
constexpr Slot<void(Object*, Object*)> kDrawBackgroundSlot{16};
constexpr Slot<void(Object*)> kUpdateNowSlot{17};
constexpr Slot<void(Object*, String*, Object*)> kAddControlSlot{18};
constexpr Slot<void(Object*, String*, void*)> kAddMenuHandlerSlot{19};
constexpr Slot<void(Object*)> kWindowSlot{20};
constexpr Slot<Ref<Object>(Object*)> kOperatorConvertSlot{21};
constexpr Slot<Ref<Object>(Object*, ClassTable*)> kNewSlot{22};
constexpr Slot<void(Object*, int32_t, int32_t, int32_t, int32_t)> kMoveSlot{23};
constexpr Slot<void(Object*)> kMaximizeSlot{24};
constexpr Slot<void(Object*)> kMinimizeSlot{25};
constexpr Slot<void(Object*)> kRestoreSlot{26};
constexpr Slot<void(Object*)> kUpdateSlot{27};
constexpr Slot<void(Object*)> kCallMovedSlot{28};
constexpr Slot<void(Object*)> kEnableMenuItemsSlot{29};
constexpr Slot<void(Object*)> kCallActivatedSlot{30};
constexpr Slot<void(Object*)> kCallDeactivatedSlot{31};
constexpr Slot<bool(Object*, String*)> kHandleMenuCommandSlot{32};
constexpr Slot<bool(Object*)> kUnifiedCloseSlot{33};
constexpr Slot<bool(Object*, int32_t, int32_t)> kCallMouseDownSlot{34};
constexpr Slot<void(Object*)> kCallResizedSlot{35};
constexpr Slot<void(Object*)> kCallResizingSlot{36};
constexpr Slot<void(Object*, Object*)> kRemoveControlSlot{37};
constexpr Slot<void(Object*)> kMouseEnterSlot{38};
constexpr Slot<void(Object*)> kMouseExitSlot{39};
constexpr Slot<void(Object*, int32_t, int32_t)> kMouseMoveSlot{40};
constexpr Slot<void(Object*, Object*)> kPaintSlot{41};
constexpr Slot<bool(Object*, int32_t, int32_t, int32_t, int32_t)> kMouseWheelSlot{42};
constexpr Slot<bool(Object*, String*)> kKeyDownSlot{43};
constexpr Slot<Ref<Object>(Object*)> kDependencyListSlot{44};
constexpr Slot<void(Object*)> kConstructorSlot{45};
constexpr Slot<Ref<Object>(Object*)> kTrueWindowSlot{46};
constexpr Slot<void(Object*)> kFocusNextSlot{47};
constexpr Slot<void(Object*)> kFocusPreviousSlot{48};
constexpr Slot<Ref<Object>(Object*, String*)> kControlByNameSlot{49};
constexpr Slot<Ref<Object>(Object*, String*, int32_t)> kControlByNameIndexSlot{50};

// The events the framework raises, of the 33 named in the table.
constexpr EventSlot<void(Object*)> kLayoutEvent{0};
constexpr EventSlot<void(Object*)> kCreateControlsEvent{1};
constexpr EventSlot<void(Object*)> kOpenEvent{4};
constexpr EventSlot<void(Object*)> kCloseEvent{5};
constexpr EventSlot<bool(Object*)> kCancelCloseEvent{6};
constexpr EventSlot<bool(Object*, String*)> kKeyDownEvent{7};
constexpr EventSlot<void(Object*, int32_t, int32_t)> kMouseMoveEvent{9};
constexpr EventSlot<void(Object*)> kMouseEnterEvent{10};
constexpr EventSlot<void(Object*)> kMouseExitEvent{11};
constexpr EventSlot<void(Object*, Object*)> kPaintEvent{12};
constexpr EventSlot<bool(Object*, int32_t, int32_t)> kMouseDownEvent{13};
constexpr EventSlot<void(Object*)> kEnableMenuItemsEvent{16};
constexpr EventSlot<void(Object*)> kResizedEvent{17};
constexpr EventSlot<void(Object*)> kResizingEvent{18};
constexpr EventSlot<void(Object*)> kMovedEvent{19};
constexpr EventSlot<void(Object*)> kActivateEvent{21};
constexpr EventSlot<void(Object*)> kDeactivateEvent{22};
constexpr EventSlot<void(Object*)> kMinimizeEvent{23};
constexpr EventSlot<void(Object*)> kMaximizeEvent{24};
constexpr EventSlot<void(Object*)> kRestoreEvent{25};
constexpr EventSlot<bool(Object*, int32_t, int32_t, int32_t, int32_t)> kMouseWheelEvent{26};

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
