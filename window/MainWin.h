#pragma once

#include <cstdint>

#include "platform/framework/windows/Window.h"
#include "platform/runtime/ClassBuilder.h"
#include "platform/runtime/Ref.h"

class Object;

// The main window, "MainWin.MainWin": a Window with one field of its own, the audio delay in
// milliseconds, seven controls made from its design-time definition, the handlers that move the
// delay between the text field, the field `mDelayValue` and EyeTV, and the two Apple events that
// carry it (eyetv/EyeTVEvents.cpp). Its code reaches a control only through the accessors below,
// afresh at each use.
namespace MainWin {

constexpr int32_t kInstanceSize = 208;
// `mDelayValue`: Int32, private, right after Window's 204 bytes.
constexpr int32_t kDelayValueOffset = 204;

constexpr int32_t kSlotCount = 61;
constexpr ClassCounts kCounts{.members = 147, .events = 33, .properties = 50, .classAttributes = 1};

// The class's own virtual slots; 0 to 50 are Window's.
constexpr Slot<void(Object*)> kLayoutSlot{51};
constexpr Slot<void(Object*)> kCreateControlsSlot{52};
constexpr Slot<void(Object*)> kCreateControls0Slot{53};
constexpr Slot<Ref<Object>(Object*)> kDelayFieldSlot{54};
constexpr Slot<Ref<Object>(Object*)> kShowURLText1Slot{55};
// The bound handlers: each takes the control that raised the event.
constexpr Slot<void(Object*, Object*)> kDecreaseButtonActionSlot{56};
constexpr Slot<void(Object*, Object*)> kIncreaseButtonActionSlot{57};
constexpr Slot<void(Object*, Object*)> kTimer1ActionSlot{58};
constexpr Slot<void(Object*, Object*)> kDelayFieldTextChangeSlot{59};
constexpr Slot<void(Object*)> kEventOpenSlot{60};

// The class table; nil until the builder runs, then never changed.
extern ClassTable* ctbl_;
ClassTable* Lookup_();
void ctblinit_();

// The accessor `MainWin`: the open main window, or a new one made and constructed when there is
// none. The caller receives a reference of its own; the framework, not this accessor, keeps the
// window alive while it is open.
Ref<Object> MainWin();

// Its design-time definition (MainWinDefinition.cpp): Layout gives it the shared menu bar and
// applies its blob; CreateControls calls _CreateControls0, which makes the seven controls.
void Layout(Object* self);
void CreateControls(Object* self);
void CreateControls0_(Object* self);

// The control accessors: the control registered under that name, cast to its class, with a
// reference for the caller (nil when there is none). A nil window raises NilObjectException.
// (The class `MainWin.Timer1` owns the name Timer1 in this scope, so the accessors live apart.)
namespace Controls {
Ref<Object> StaticText1(Object* self);
Ref<Object> StaticText2(Object* self);
Ref<Object> decreaseButton(Object* self);
Ref<Object> increaseButton(Object* self);
Ref<Object> Timer1(Object* self);
Ref<Object> delayField(Object* self);
Ref<Object> ShowURLText1(Object* self);
}  // namespace Controls

// The delay handlers (DelayHandlers.cpp). Each bound handler takes the control that raised the
// event, and reaches the text field through the delayField accessor, never through that control.
void Event_Open(Object* self);
void decreaseButton_Action(Object* self, Object* sender);
void increaseButton_Action(Object* self, Object* sender);
void delayField_TextChange(Object* self, Object* sender);
void Timer1_Action(Object* self, Object* sender);

// The Apple events to EyeTV (eyetv/EyeTVEvents.cpp), private members without a virtual slot.
// SetQuorvant sends one "core"/"setd" that sets EyeTV's "ASyO" to the seconds, unaltered, and
// acts on no outcome; it raises NilObjectException when no event could be made. GetQuorvant asks
// for "ASyO" with one "core"/"getd" and returns the reply's direct result as a Double, whatever
// the outcome (0 when nothing came back).
void SetQuorvant(Object* self, double seconds);
double GetQuorvant(Object* self);

}  // namespace MainWin
