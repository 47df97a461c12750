// The handlers that move the delay between the text field, `mDelayValue` and EyeTV. They check
// nothing: whatever Val and the Int32 conversion make of the field's text is the delay.
#include "platform/framework/core/Numbers.h"
#include "platform/framework/windows/TextField.h"
#include "platform/runtime/Runtime.h"
#include "window/MainWin.h"

namespace MainWin {

namespace {

// Puts the caret after the last character of any text shorter than this.
constexpr int32_t kCaretAtEnd = 999;
constexpr double kStepMilliseconds = 50.0;
constexpr double kMillisecondsPerSecond = 1000.0;

// The text field, through the window's own delayField method (a virtual one); a window without
// the field raises NilObjectException, and nothing after this step runs.
Ref<Object> LookUpField(Object* self) {
    Ref<Object> field = CallSlot(self, kDelayFieldSlot);
    if (!field)
        RaiseNilObjectException();
    return field;
}

double ParsedFieldText(Object* self) {
    Ref<Object> field = LookUpField(self);
    Ref<String> text = TextField::Text::Get(field.get(), 0);
    return Val(text.get());
}

// The field's whole text, parsed and converted, becomes the delay.
void StoreField(Object* self) {
    Int32::Set(self, kDelayValueOffset, RuntimeCvtReal64ToSInt32(ParsedFieldText(self)));
}

void PutCaretAtEnd(Object* self) {
    Ref<Object> field = LookUpField(self);
    TextField::SelStart::Set(field.get(), 0, kCaretAtEnd);
}

// A button's steps. The field that receives the new text is looked up before the text is read;
// after the write the text is read once more, so the delay is what the field now shows, whatever
// Format made of the number.
enum class Step { Down, Up };
void StepField(Object* self, Step step) {
    Ref<Object> target = LookUpField(self);
    double value = ParsedFieldText(self);
    double stepped = step == Step::Down ? value - kStepMilliseconds : value + kStepMilliseconds;
    Ref<String> pattern = String::Make("-#");
    Ref<String> text = Format(stepped, pattern.get());
    TextField::Text::Set(target.get(), 0, text.get());
    PutCaretAtEnd(self);
    StoreField(self);
}

}  // namespace

void Event_Open(Object* self) {
    Ref<Object> protector(self);
    StoreField(self);
    PutCaretAtEnd(self);
}

void decreaseButton_Action(Object* self, Object* sender) {
    Ref<Object> protector(self);
    Ref<Object> heldSender(sender);
    StepField(self, Step::Down);
}

void increaseButton_Action(Object* self, Object* sender) {
    Ref<Object> protector(self);
    Ref<Object> heldSender(sender);
    StepField(self, Step::Up);
}

void delayField_TextChange(Object* self, Object* sender) {
    Ref<Object> protector(self);
    Ref<Object> heldSender(sender);
    StoreField(self);
}

// Every tick sends, changed or not; the delay is read once, before the send.
void Timer1_Action(Object* self, Object* sender) {
    Ref<Object> protector(self);
    Ref<Object> heldSender(sender);
    double milliseconds = RuntimeCvtSInt32ToReal64(Int32::Get(self, kDelayValueOffset));
    SetQuorvant(self, milliseconds / kMillisecondsPerSecond);
}

}  // namespace MainWin
