/*
 * Implements the timer over a native part that owns a PlatformTimer and a weakly held list of
 * action receivers. Init_ builds that part with a PlatformTimer whose expiry callback captures
 * only a weak reference, so a tick that arrives after the timer is gone does nothing. Each setter
 * stores its field and then calls Apply, which stops the PlatformTimer or restarts it from the
 * stored Mode, Period and Enabled. An expiry runs Tick, then the _CallAction slot, then
 * CallAction_, which raises Action and then calls every live receiver through its
 * actionNotificationReceiver interface.
 */
#include "platform/framework/core/Timer.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/framework/PlatformServices.h"
#include "platform/framework/UserInput.h"
#include "platform/framework/core/ExceptionGuard.h"
#include "platform/framework/core/Interfaces.h"
#include "platform/runtime/Runtime.h"

namespace {

// Receivers are held weakly: a receiver is usually the timer's own window, which holds the timer.
struct TimerPart final : NativePart {
    std::unique_ptr<PlatformTimer> platformTimer;
    std::vector<WeakRef<Object>> receivers;
};

TimerPart* PartOf(Object* self) {
    return NativePartOf<TimerPart>(self, Timer::Lookup_());
}

// One expiry, on the event loop. A one-shot timer has gone back to mode 0 before its handler
// runs, so the handler may arm it again.
void Tick(const WeakRef<Object>& weak) {
    // A weak reference that no longer resolves means the timer object is gone, so the expiry is
    // dropped.
    Object* self = weak.get();
    if (!self)
        return;
    // Keeps the object alive while its handler runs, even if the handler drops the last other
    // reference.
    Ref<Object> protector(self);
    if (self->field<int32_t>(Timer::kModeOffset) == Timer::kModeSingle) {
        self->setField<int32_t>(Timer::kModeOffset, Timer::kModeOff);
    }
    // Dispatches through the virtual slot, so a subclass's override of _CallAction is the one
    // called, wrapped in CallGuarded.
    CallGuarded([self] { CallSlot(self, Timer::kCallActionSlot); });
}

// Brings the Qt timer in line with Mode, Period and Enabled, restarting the countdown.
void Apply(Object* self) {
    PlatformTimer* platformTimer = PartOf(self)->platformTimer.get();
    int32_t mode = self->field<int32_t>(Timer::kModeOffset);
    // Mode 0 or Enabled false only stops the countdown; the stored values stay, so enabling again
    // restarts with the same mode and period.
    if (mode == Timer::kModeOff || !self->field<bool>(Timer::kEnabledOffset)) {
        platformTimer->stop();
        return;
    }
    // Repetition is asked for only in mode 2; for example, mode 1 with period 500 starts a single
    // 500 ms countdown, and Tick then sets Mode back to 0.
    platformTimer->start(self->field<int32_t>(Timer::kPeriodOffset), mode == Timer::kModeMultiple);
}

}  // namespace

namespace Timer {

void Init_(Object* self) {
    auto part = std::make_unique<TimerPart>();
    WeakRef<Object> weak(self);
    // Captures a weak reference, so the PlatformTimer that the object owns holds no counted
    // reference back to its owner.
    part->platformTimer = NewPlatformTimer([weak] { Tick(weak); });
    self->setNative(std::move(part));
    self->setField<int32_t>(kModeOffset, kModeOff);
    // Apply is not called here, so the new timer stays stopped until Mode is set to 1 or 2.
    self->setField<int32_t>(kPeriodOffset, 1000);
    self->setField<bool>(kEnabledOffset, true);
}

void Exit_(Object* self) {
    PartOf(self)->platformTimer->stop();
}

void Reset(Object* self) {
    Apply(self);
}

void addActionNotificationReceiver(Object* self, Object* receiver) {
    if (!receiver)
        RaiseNilObjectException();
    RuntimeCheckCast(receiver, actionNotificationReceiver::Lookup_());
    // No duplicate check is made: adding the same receiver twice keeps two entries, and it is told
    // twice per expiry.
    PartOf(self)->receivers.emplace_back(receiver);
}

void removeActionNotificationReceiver(Object* self, Object* receiver) {
    auto& receivers = PartOf(self)->receivers;
    // Removes every entry for the receiver and prunes entries whose object is gone; an unknown
    // receiver changes nothing.
    std::erase_if(receivers, [receiver](const WeakRef<Object>& held) {
        return held.isNil() || held.get() == receiver;
    });
}

void CallAction_(Object* self) {
    // A copy: the handlers may change the list.
    std::vector<WeakRef<Object>> receivers = PartOf(self)->receivers;
    // A handler may release the timer; the protector keeps self valid through the receiver loop
    // below.
    Ref<Object> protector(self);
    RaiseEvent(self, kActionEvent);
    ClassTable* receiverClass = actionNotificationReceiver::Lookup_();
    for (const WeakRef<Object>& weak : receivers) {
        // A receiver that has been freed since the copy was taken is skipped.
        Ref<Object> receiver = weak.strong();
        if (!receiver)
            continue;
        // The record is looked up for each receiver, because each receiver may be of a different
        // class.
        const InterfaceRecord* record = RuntimeFindInterface(receiver->classTable(), receiverClass);
        CallInterface(receiver.get(), record, actionNotificationReceiver::kPerformActionSlot, self);
    }
}

int32_t Mode::Get(Object* self, int32_t) {
    PartOf(self);
    return self->field<int32_t>(kModeOffset);
}

void Mode::Set(Object* self, int32_t, int32_t value) {
    PartOf(self);
    // The range is checked before the store, so a rejected value such as 3 leaves Mode and the
    // running countdown unchanged.
    if (value < kModeOff || value > kModeMultiple) {
        RaiseRuntimeException("timer mode " + std::to_string(value) + " is not 0, 1 or 2");
    }
    self->setField<int32_t>(kModeOffset, value);
    Apply(self);
}

int32_t Period::Get(Object* self, int32_t) {
    PartOf(self);
    return self->field<int32_t>(kPeriodOffset);
}

void Period::Set(Object* self, int32_t, int32_t value) {
    PartOf(self);
    // Periods below 1 become 1, so 0 or -5 give a 1 ms period; every set restarts the countdown
    // through Apply.
    self->setField<int32_t>(kPeriodOffset, std::max<int32_t>(value, 1));
    Apply(self);
}

bool Enabled::Get(Object* self, int32_t) {
    PartOf(self);
    return self->field<bool>(kEnabledOffset);
}

void Enabled::Set(Object* self, int32_t, bool value) {
    PartOf(self);
    self->setField<bool>(kEnabledOffset, value);
    // Setting Enabled, even to its current value, restarts the countdown from the full period.
    Apply(self);
}

void* mImp_::Get(Object* self, int32_t) {
    return PartOf(self)->platformTimer.get();
}

bool IsRunning(Object* self) {
    // Reads the PlatformTimer itself, not the fields: Mode 2 with Enabled false reads false.
    return PartOf(self)->platformTimer->isActive();
}

}  // namespace Timer
