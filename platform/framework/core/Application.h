#pragma once

#include <cstdint>

#include "platform/runtime/ClassTable.h"
#include "platform/runtime/Object.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Slot.h"
#include "platform/runtime/String.h"

// The application class. The system derives its application class from it; the framework keeps
// the one registered object alive for the run (RuntimeRegisterAppObject_) and raises its events.
namespace Application {
extern ClassTable* ctbl_;  // built by ctblinit_, once
ClassTable* Lookup_();
void ctblinit_();

constexpr int32_t kInstanceSize = 48;
constexpr int32_t kSlotCount = 17;
constexpr ClassCounts kCounts{.members = 47, .events = 10, .properties = 19};

// The events it raises or lets a subclass handle, with the signature of their handlers. Its ten
// events are Open, Close, EnableMenuItems, NewDocument, OpenDocument, HandleAppleEvent, Activate,
// Deactivate, UnhandledException and CancelClose, in that order; the others it only names.
constexpr EventSlot<void(Object*)> kOpenEvent{0};
constexpr EventSlot<void(Object*)> kEnableMenuItemsEvent{2};
constexpr EventSlot<void(Object*)> kNewDocumentEvent{3};
constexpr EventSlot<void(Object*, Object*)> kOpenDocumentEvent{4};        // the FolderItem
constexpr EventSlot<bool(Object*, Object*)> kUnhandledExceptionEvent{8};  // the exception

// Field offsets in the instance data.
constexpr int32_t kMenuBarOffset = 24;   // object reference (counted), a MenuBar
constexpr int32_t kAutoQuitOffset = 28;  // Boolean

// Virtual slots; the functions below fill them in this order.
constexpr Slot<void(Object*)> kNewDocumentSlot{0};
constexpr Slot<void(Object*, Object*)> kOpenDocumentSlot{1};
constexpr Slot<void(Object*, int32_t)> kDoEventsSlot{2};
constexpr Slot<void(Object*, String*, void*)> kAddMenuHandlerSlot{3};
constexpr Slot<void(Object*, Object*)> kAddPollableObjectSlot{4};
constexpr Slot<void(Object*, Object*)> kRemovePollableObjectSlot{5};
constexpr Slot<bool(Object*, Object*)> kAddTrayItemSlot{6};
constexpr Slot<void(Object*, Object*)> kRemoveTrayItemSlot{7};
constexpr Slot<void(Object*)> kYieldToNextThreadSlot{8};
constexpr Slot<void(Object*, int32_t)> kSleepCurrentThreadSlot{9};
constexpr Slot<void(Object*, bool)> kDoSingleEventSlot{10};
constexpr Slot<void(Object*, Object*)> kEnableMenuItemsSlot{11};
constexpr Slot<void(Object*)> kCallOpenSlot{12};
constexpr Slot<bool(Object*, Object*)> kHandleMenuCommandSlot{13};
constexpr Slot<Ref<Object>(Object*, String*)> kLoadPictureFromBundleSlot{14};
constexpr Slot<Ref<Object>(Object*, String*)> kLoadBundleSoundSlot{15};
constexpr Slot<void(Object*)> kDependencyListSlot{16};

void NewDocument(Object* self);                                   // 0: raises NewDocument
void OpenDocument(Object* self, Object* item);                    // 1: raises OpenDocument
void DoEvents(Object* self, int32_t milliseconds);                // 2
void AddMenuHandler_(Object* self, String* name, void* handler);  // 3
void AddPollableObject_(Object* self, Object* pollable);          // 4
void RemovePollableObject_(Object* self, Object* pollable);       // 5
bool AddTrayItem(Object* self, Object* item);                     // 6
void RemoveTrayItem(Object* self, Object* item);                  // 7
void YieldToNextThread(Object* self);                             // 8
void SleepCurrentThread(Object* self, int32_t milliseconds);      // 9
void DoSingleEvent_(Object* self, bool wait);                     // 10
void EnableMenuItems_(Object* self, Object* items);               // 11: raises EnableMenuItems
void CallOpen_(Object* self);                                     // 12: raises Open
bool HandleMenuCommand_(Object* self, Object* item);              // 13
Ref<Object> LoadPictureFromBundle_(Object* self, String* name);   // 14
Ref<Object> LoadBundleSound_(Object* self, String* name);         // 15
void DependencyList_(Object* self);                               // 16 "__DependencyList"

// Member "_CallFunctionWithExceptionHandling" ("%%p"): calls the function (no arguments) through
// the framework's guard (ExceptionGuard.h). A nil function is reported as a NilObjectException.
void CallFunctionWithExceptionHandling_(Object* self, void* function);

// `Application.MenuBar`: a counted store; nil or a MenuBar (another object raises
// IllegalCastException).
namespace MenuBar {
Ref<Object> Get(Object* self, int32_t index);
void Set(Object* self, int32_t index, Object* value);
}  // namespace MenuBar

// `Application.AutoQuit`: when true, the event loop ends once the last window has closed.
namespace AutoQuit {
bool Get(Object* self, int32_t index);
void Set(Object* self, int32_t index, bool value);
}  // namespace AutoQuit

// `__Init`: gives a new application object its native part (menu handlers, polled objects).
void Init_(Object* self);
// `__Exit`: drops the menu bar that the object holds.
void Exit_(Object* self);

// Number of menu handlers registered with AddMenuHandler_ (for the class's own bookkeeping).
int32_t MenuHandlerCount(Object* self);
}  // namespace Application
