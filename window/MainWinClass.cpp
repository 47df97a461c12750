// The class table of the main window and its implicit-instance accessor.
#include "platform/framework/core/Timer.h"
#include "platform/framework/windows/PushButton.h"
#include "platform/framework/windows/StaticText.h"
#include "platform/framework/windows/TextField.h"
#include "platform/runtime/Runtime.h"
#include "widgets/ShowURLText.h"
#include "window/MainWin.h"

namespace MainWin {

ClassTable* ctbl_ = nullptr;

ClassTable* Lookup_() {
    if (!ctbl_)
        ctblinit_();
    return ctbl_;
}

namespace {

using Introspection::Invoke;
using Introspection::ObjectOf;
using StaticTextObject = ObjectOf<&StaticText::Lookup_>;
using PushButtonObject = ObjectOf<&PushButton::Lookup_>;
using TimerObject = ObjectOf<&Timer::Lookup_>;
using TextFieldObject = ObjectOf<&TextField::Lookup_>;
using LinkObject = ObjectOf<&ShowURLText::Lookup_>;

// Members 130 to 146. The private ones are no virtual methods: a call goes straight to the
// function. The three window-event handlers also stand in the event table (WriteOwnEvents).
void WriteOwnMethods(ClassTable* cls) {
    using namespace Controls;
    WriteMethods(
        cls,
        {
            // slot 51, entry 130 (byte offset 3640)
            {51, 130, "Layout", Scope::Public, kListed, "%%", Fn(&Layout), &Invoke<void>},
            // slot 52, entry 131 (byte offset 3668)
            {52, 131, "CreateControls", Scope::Public, kListed, "%%", Fn(&CreateControls),
             &Invoke<void>},
            // slot 53, entry 132 (byte offset 3696)
            {53, 132, "_CreateControls0", Scope::Public, kHidden, "%%", Fn(&CreateControls0_),
             &Invoke<void>},
            // entry 133 (byte offset 3724)
            {kNoSlot, 133, "StaticText1", Scope::Private, kListed, "%o<StaticText>%",
             Fn(&StaticText1), &Invoke<StaticTextObject>},
            // entry 134 (byte offset 3752)
            {kNoSlot, 134, "StaticText2", Scope::Private, kListed, "%o<StaticText>%",
             Fn(&StaticText2), &Invoke<StaticTextObject>},
            // entry 135 (byte offset 3780)
            {kNoSlot, 135, "decreaseButton", Scope::Private, kListed, "%o<PushButton>%",
             Fn(&decreaseButton), &Invoke<PushButtonObject>},
            // entry 136 (byte offset 3808)
            {kNoSlot, 136, "increaseButton", Scope::Private, kListed, "%o<PushButton>%",
             Fn(&increaseButton), &Invoke<PushButtonObject>},
            // entry 137 (byte offset 3836)
            {kNoSlot, 137, "Timer1", Scope::Private, kListed, "%o<Timer>%", Fn(&Timer1),
             &Invoke<TimerObject>},
            // slot 54, entry 138 (byte offset 3864)
            {54, 138, "delayField", Scope::Public, kListed, "%o<TextField>%", Fn(&delayField),
             &Invoke<TextFieldObject>},
            // slot 55, entry 139 (byte offset 3892)
            {55, 139, "ShowURLText1", Scope::Public, kListed, "%o<ShowURLText>%", Fn(&ShowURLText1),
             &Invoke<LinkObject>},
            // slot 56, entry 140 (byte offset 3920)
            {56, 140, "decreaseButton_Action", Scope::Public, kListed, "%%o<PushButton>",
             Fn(&decreaseButton_Action), &Invoke<void, PushButtonObject>},
            // slot 57, entry 141 (byte offset 3948)
            {57, 141, "increaseButton_Action", Scope::Public, kListed, "%%o<PushButton>",
             Fn(&increaseButton_Action), &Invoke<void, PushButtonObject>},
            // slot 58, entry 142 (byte offset 3976)
            {58, 142, "Timer1_Action", Scope::Public, kListed, "%%o<Timer>", Fn(&Timer1_Action),
             &Invoke<void, TimerObject>},
            // slot 59, entry 143 (byte offset 4004)
            {59, 143, "delayField_TextChange", Scope::Public, kListed, "%%o<TextField>",
             Fn(&delayField_TextChange), &Invoke<void, TextFieldObject>},
            // slot 60, entry 144 (byte offset 4032)
            {60, 144, "Event_Open", Scope::Public, kListed, "%%", Fn(&Event_Open), &Invoke<void>},
            // entry 145 (byte offset 4060)
            {kNoSlot, 145, "SetQuorvant", Scope::Private, kListed, "%%f8", Fn(&SetQuorvant),
             &Invoke<void, double>},
            // entry 146 (byte offset 4088)
            {kNoSlot, 146, "GetQuorvant", Scope::Private, kListed, "%f8%", Fn(&GetQuorvant),
             &Invoke<double>},
        });
}

// The class adds no event; it handles Window's 0 "Layout", 1 "CreateControls" and 4 "Open".
void WriteOwnEvents(ClassTable* cls) {
    WriteEventHandler(cls, ::Window::kLayoutEvent, &Layout);
    WriteEventHandler(cls, ::Window::kCreateControlsEvent, &CreateControls);
    WriteEventHandler(cls, ::Window::kOpenEvent, &Event_Open);
}

}  // namespace

void ctblinit_() {
    if (ctbl_)
        return;
    // Slots 0 to 50 keep Window's functions; slot 45 among them, Window.Constructor, builds it.
    ClassTable* cls = BeginSubclass(ctbl_, ::Window::Lookup_(), "MainWin.MainWin", kInstanceSize,
                                    kSlotCount, kCounts);
    WriteOwnMethods(cls);
    WriteOwnEvents(cls);
    // property entry 49 (byte offset 1960)
    WriteProperty(cls, FieldProperty(49, "mDelayValue", kPropertyWritable, "Private", "i4",
                                     kDelayValueOffset));
    WriteClassAttribute(cls, 0, "__Scope", "Public");
}

Ref<Object> MainWin() {
    Ref<String> className = String::Make("MainWin.MainWin");
    Ref<Object> window = GetImplicitWindow_(className.get());
    if (!window) {
        window = RuntimeNewObject(Lookup_());
        CallSlot(window.get(), ::Window::kConstructorSlot);
    }
    RuntimeCheckCast(window.get(), Lookup_());
    return window;
}

}  // namespace MainWin
