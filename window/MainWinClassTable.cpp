// The class table of the main window and its implicit-instance accessor.
#include "platform/framework/core/Timer.h"
#include "platform/framework/windows/PushButton.h"
#include "platform/framework/windows/StaticText.h"
#include "platform/framework/windows/TextField.h"
#include "platform/runtime/Runtime.h"
#include "widgets/ShowURLText.h"
#include "window/MainWin.h"

namespace MainWin {

// Nil until the first Lookup_ builds the table through BuildOnLookup; ctblinit_ only calls
// Lookup_, so both paths share that one build.
ClassTable* ctbl_ = nullptr;

namespace {

using Introspection::ObjectOf;
using StaticTextObject = ObjectOf<&StaticText::Lookup_, "StaticText">;
using PushButtonObject = ObjectOf<&PushButton::Lookup_, "PushButton">;
using TimerObject = ObjectOf<&Timer::Lookup_, "Timer">;
using TextFieldObject = ObjectOf<&TextField::Lookup_, "TextField">;
using LinkObject = ObjectOf<&ShowURLText::Lookup_, "ShowURLText">;

// Window's properties end at entry 48; the class's one property comes next.
constexpr int32_t kDelayValueProperty = 49;

// Members 130 to 146. The private ones are no virtual methods: a call goes straight to the
// function. The three window-event handlers also stand in the event table (WriteOwnEvents).
void WriteOwnMethods(ClassTable* cls) {
    using namespace Controls;
    // Every public member is written with VirtualMethod and a slot constant from the header; every
    // private one is written with OwnMethod and takes no slot.
    constexpr Scope kPublic = Scope::Public;
    constexpr Scope kPrivate = Scope::Private;
    // Entries run 130 to 146 without a gap, so 17 members give kCounts.members = 147. The ten own
    // slots, 51 to 60, follow the header's order, which gives kSlotCount = 61. _CreateControls0 is
    // the only hidden entry.
    WriteMethods(
        cls,
        {
            VirtualMethod(kLayoutSlot, 130, "Layout", kPublic, kListed, Typed<void>, &Layout),
            VirtualMethod(kCreateControlsSlot, 131, "CreateControls", kPublic, kListed, Typed<void>,
                          &CreateControls),
            VirtualMethod(kCreateControls0Slot, 132, "_CreateControls0", kPublic, kHidden,
                          Typed<void>, &CreateControls0_),
            OwnMethod(133, "StaticText1", kPrivate, kListed, Typed<StaticTextObject>, &StaticText1),
            OwnMethod(134, "StaticText2", kPrivate, kListed, Typed<StaticTextObject>, &StaticText2),
            OwnMethod(135, "decreaseButton", kPrivate, kListed, Typed<PushButtonObject>,
                      &decreaseButton),
            OwnMethod(136, "increaseButton", kPrivate, kListed, Typed<PushButtonObject>,
                      &increaseButton),
            OwnMethod(137, "Timer1", kPrivate, kListed, Typed<TimerObject>, &Timer1),
            VirtualMethod(kDelayFieldSlot, 138, "delayField", kPublic, kListed,
                          Typed<TextFieldObject>, &delayField),
            VirtualMethod(kShowURLText1Slot, 139, "ShowURLText1", kPublic, kListed,
                          Typed<LinkObject>, &ShowURLText1),
            VirtualMethod(kDecreaseButtonActionSlot, 140, "decreaseButton_Action", kPublic, kListed,
                          Typed<void, PushButtonObject>, &decreaseButton_Action),
            VirtualMethod(kIncreaseButtonActionSlot, 141, "increaseButton_Action", kPublic, kListed,
                          Typed<void, PushButtonObject>, &increaseButton_Action),
            VirtualMethod(kTimer1ActionSlot, 142, "Timer1_Action", kPublic, kListed,
                          Typed<void, TimerObject>, &Timer1_Action),
            VirtualMethod(kDelayFieldTextChangeSlot, 143, "delayField_TextChange", kPublic, kListed,
                          Typed<void, TextFieldObject>, &delayField_TextChange),
            VirtualMethod(kEventOpenSlot, 144, "Event_Open", kPublic, kListed, Typed<void>,
                          &Event_Open),
            OwnMethod(145, "SetQuorvant", kPrivate, kListed, Typed<void, double>, &SetQuorvant),
            OwnMethod(146, "GetQuorvant", kPrivate, kListed, Typed<double>, &GetQuorvant),
        });
}

// The class adds no event; it handles Window's 0 "Layout", 1 "CreateControls" and 4 "Open".
void WriteOwnEvents(ClassTable* cls) {
    // Binds Window's events to the same functions as entries 130, 131 and 144, so these events and
    // the methods run the same code.
    WriteEventHandler(cls, ::Window::kLayoutEvent, &Layout);
    WriteEventHandler(cls, ::Window::kCreateControlsEvent, &CreateControls);
    WriteEventHandler(cls, ::Window::kOpenEvent, &Event_Open);
}

// Starts from Window's table with this class's name, instance size and counts, then writes the
// methods, the event handlers, the one property and the class attribute into it.
void BuildTable() {
    // Slots 0 to 50 keep Window's functions; slot 45 among them, Window.Constructor, builds it.
    ClassTable* cls = BeginSubclass(ctbl_, ::Window::Lookup_(), "MainWin.MainWin", kInstanceSize,
                                    kSlotCount, kCounts);
    WriteOwnMethods(cls);
    WriteOwnEvents(cls);
    // The private Int32 at byte 204 ends at 204 + 4 = 208, which is kInstanceSize, so the field
    // fills the space the class adds to Window's 204 bytes.
    WriteProperty(cls, FieldProperty(kDelayValueProperty, "mDelayValue", kPropertyWritable,
                                     "Private", "i4", kDelayValueOffset));
    WriteClassAttribute(cls, 0, "__Scope", "Public");
}

}  // namespace

ClassTable* Lookup_() {
    return BuildOnLookup(ctbl_, &BuildTable);
}

// Builds the table through Lookup_ if it is not built yet, and discards the result.
void ctblinit_() {
    Lookup_();
}

Ref<Object> MainWin() {
    Ref<String> className = String::Make("MainWin.MainWin");
    // Looks for an open window by class name alone. When none is found, it makes an instance from
    // this table and runs Window's constructor slot on it.
    Ref<Object> window = GetImplicitWindow_(className.get());
    if (!window) {
        window = RuntimeNewObject(Lookup_());
        CallSlot(window.get(), ::Window::kConstructorSlot);
    }
    // Checks the class of the result on both paths, since the window from GetImplicitWindow_ was
    // found by name only.
    RuntimeCheckCast(window.get(), Lookup_());
    return window;
}

}  // namespace MainWin
