// The main window's definition carried out: Layout and CreateControls, which the framework raises
// while it builds the window, before the window's Open.
#include <array>

#include "menubar/MenuBar1.h"
#include "platform/framework/windows/Label.h"
#include "platform/framework/windows/PushButton.h"
#include "platform/framework/windows/RectControl.h"
#include "platform/framework/windows/StaticText.h"
#include "platform/framework/windows/TextField.h"
#include "platform/runtime/Runtime.h"
#include "widgets/ShowURLText.h"
#include "window/FetchControl.h"
#include "window/MainWin.h"
#include "window/MainWinBlobs.h"
#include "window/Timer1.h"

namespace MainWin {

namespace {

using Blobs::DesignBlob;

// A call made on a control before its blob, with the control cast to its class.
using SetUpCall = void (*)(Object* control);

void ButtonTextUnit(Object* button) {
    PushButton::TextUnit::Set(button, 0, 0);
}
void FieldTextUnit(Object* field) {
    TextField::TextUnit::Set(field, 0, 0);
}
void LabelTextSize(Object* label) {
    Label::TextSize::Set(label, 0, 10.0f);
}
void LabelTextUnit(Object* label) {
    Label::TextUnit::Set(label, 0, 0);
}

// One of the window's handlers bound to one event of a control: a delegate over the window's own
// virtual method in that slot, reached through the event's forwarding routine.
using HandlerSlot = Slot<void(Object* self, Object* sender)>;

struct Binding {
    int32_t event;
    Function forwarder;
    HandlerSlot handler;
    const char* signature;
};

// The event's number goes to the runtime, which keeps bound events by number, and picks its
// forwarding routine; only an event whose handlers take nothing but the sender can be bound here.
template <EventSlot<void(Object*)> Event>
Binding Bound(HandlerSlot handler, const char* signature) {
    return {Event.number, EventForwarder<Event.number, void(Object*)>::Address(), handler,
            signature};
}

struct ControlDefinition {
    const char* name;
    ClassTable* (*createdClass)();
    Slot<void(Object*)> constructorSlot;
    ClassTable* (*castClass)();
    std::array<SetUpCall, 2> callsBeforeBlob;  // in order; unused places are nil
    const DesignBlob& (*blob)();
    const Binding* binding;  // nil: no handler of the window is bound
};

void Bind(Object* self, Object* control, const Binding& binding) {
    Ref<String> signature = String::Make(binding.signature);
    Ref<Delegate> delegate =
        RuntimeCreateDelegate(DelegateInvoker<void(Object*)>::Address(),
                              SlotFunction(self, binding.handler), self, signature.get(), 1);
    RuntimeAddEventHandler(control, binding.event, binding.forwarder, delegate.get());
}

// Created, constructed and registered first; then each step on the control fetched afresh by its
// name: the calls before the blob, the blob, and last the binding, so that setting the initial
// values runs no handler of the window.
void CreateControl(Object* self, const ControlDefinition& definition) {
    {
        Ref<Object> control = CallSlot(self, ::Window::kNewSlot, definition.createdClass());
        CallSlot(control.get(), definition.constructorSlot);
        Ref<String> name = String::Make(definition.name);
        CallSlot(self, ::Window::kAddControlSlot, name.get(), control.get());
    }
    auto fetch = [&] { return FetchControl(self, definition.name, definition.castClass()); };
    for (SetUpCall call : definition.callsBeforeBlob) {
        if (call)
            call(fetch().get());
    }
    SetProperties_(fetch().get(), definition.blob().bytes);
    if (definition.binding)
        Bind(self, fetch().get(), *definition.binding);
}

}  // namespace

void Layout(Object* self) {
    {
        Ref<Object> menuBar = MenuBar1::MenuBar1();
        ::Window::MenuBar::Set(self, 0, menuBar.get());
    }
    SetProperties_(self, Blobs::Window().bytes);
}

void CreateControls(Object* self) {
    CallSlot(self, kCreateControls0Slot);
}

void CreateControls0_(Object* self) {
    Ref<Object> protector(self);
    static const Binding kDecrease =
        Bound<PushButton::kActionEvent>(kDecreaseButtonActionSlot, "( PushButton )");
    static const Binding kIncrease =
        Bound<PushButton::kActionEvent>(kIncreaseButtonActionSlot, "( PushButton )");
    static const Binding kTick = Bound<Timer::kActionEvent>(kTimer1ActionSlot, "( Timer )");
    static const Binding kTextChange =
        Bound<TextField::kTextChangeEvent>(kDelayFieldTextChangeSlot, "( TextField )");
    constexpr Slot<void(Object*)> kVisualConstructor = RectControl::kConstructorSlot;
    const ControlDefinition controls[] = {
        {"StaticText1",
         &StaticText::Lookup_,
         kVisualConstructor,
         &StaticText::Lookup_,
         {},
         &Blobs::StaticText1,
         nullptr},
        {"StaticText2",
         &StaticText::Lookup_,
         kVisualConstructor,
         &StaticText::Lookup_,
         {},
         &Blobs::StaticText2,
         nullptr},
        {"decreaseButton",
         &PushButton::Lookup_,
         kVisualConstructor,
         &PushButton::Lookup_,
         {&ButtonTextUnit},
         &Blobs::decreaseButton,
         &kDecrease},
        {"increaseButton",
         &PushButton::Lookup_,
         kVisualConstructor,
         &PushButton::Lookup_,
         {&ButtonTextUnit},
         &Blobs::increaseButton,
         &kIncrease},
        {"Timer1",
         &Timer1::Lookup_,
         Timer1::kConstructorSlot,
         &Timer::Lookup_,
         {},
         &Blobs::Timer1,
         &kTick},
        {"delayField",
         &TextField::Lookup_,
         kVisualConstructor,
         &TextField::Lookup_,
         {&FieldTextUnit},
         &Blobs::delayField,
         &kTextChange},
        {"ShowURLText1",
         &ShowURLText::Lookup_,
         kVisualConstructor,
         &ShowURLText::Lookup_,
         {&LabelTextSize, &LabelTextUnit},
         &Blobs::ShowURLText1,
         nullptr},
    };
    for (const ControlDefinition& control : controls)
        CreateControl(self, control);
}

}  // namespace MainWin
