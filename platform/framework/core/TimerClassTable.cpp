#include <string_view>

#include "platform/framework/core/HiddenEntries.h"
#include "platform/framework/core/Interfaces.h"
#include "platform/framework/core/Timer.h"
#include "platform/runtime/Runtime.h"

namespace {

ClassTable* gTimerCtbl = nullptr;

using Introspection::Invoke;
using Introspection::ObjectOf;

Variant GetImp(Function getter, Object* obj, int32_t word) {
    return Variant(reinterpret_cast<void* (*)(Object*, int32_t)>(getter)(obj, word));
}

void WriteMembers(ClassTable* cls) {
    using namespace Timer;
    int32_t index = WriteMethodRows(
        cls, 0,
        {
            {"Reset", "%%", Fn(&Reset), &Invoke<void>},
            {"addActionNotificationReceiver", "%%o<actionNotificationReceiver>",
             Fn(&addActionNotificationReceiver),
             &Invoke<void, ObjectOf<&actionNotificationReceiver::Lookup_>>},
            {"removeActionNotificationReceiver", "%%o<actionNotificationReceiver>",
             Fn(&removeActionNotificationReceiver),
             &Invoke<void, ObjectOf<&actionNotificationReceiver::Lookup_>>},
            {"_CallAction", "%%", Fn(&CallAction_), &Invoke<void>},
            {"Mode.Get", "%i4%i4", Fn(&Mode::Get), &Invoke<int32_t, int32_t>},
            {"Mode.Set", "%%i4i4", Fn(&Mode::Set), &Invoke<void, int32_t, int32_t>},
            {"Period.Get", "%i4%i4", Fn(&Period::Get), &Invoke<int32_t, int32_t>},
            {"Period.Set", "%%i4i4", Fn(&Period::Set), &Invoke<void, int32_t, int32_t>},
            {"Enabled.Get", "%b%i4", Fn(&Enabled::Get), &Invoke<bool, int32_t>},
            {"Enabled.Set", "%%i4b", Fn(&Enabled::Set), &Invoke<void, int32_t, bool>},
        });
    WriteRoutineMembers(cls, index, &Init_, &Exit_);
}

void WriteProperties(ClassTable* cls) {
    using namespace Timer;
    WriteProperty(cls, {.index = 0,
                        .name = "Mode",
                        .flags = kPropertyPublic | kPropertyWritable,
                        .typeCode = "i4",
                        .getter = Fn(&Mode::Get),
                        .setter = Fn(&Mode::Set),
                        .introspectionGetter = &Int32::Introspection::GetValue,
                        .introspectionSetter = &Int32::Introspection::SetValue});
    WriteProperty(cls, {.index = 1,
                        .name = "Period",
                        .flags = kPropertyPublic | kPropertyWritable,
                        .typeCode = "i4",
                        .getter = Fn(&Period::Get),
                        .setter = Fn(&Period::Set),
                        .introspectionGetter = &Int32::Introspection::GetValue,
                        .introspectionSetter = &Int32::Introspection::SetValue});
    WriteProperty(cls, {.index = 2,
                        .name = "Enabled",
                        .flags = kPropertyPublic | kPropertyWritable,
                        .typeCode = "b",
                        .getter = Fn(&Enabled::Get),
                        .setter = Fn(&Enabled::Set),
                        .introspectionGetter = &Boolean::Introspection::GetValue,
                        .introspectionSetter = &Boolean::Introspection::SetValue});
    WriteProperty(cls, {.index = 3,
                        .name = "_mImp",
                        .flags = 0,
                        .scope = "Private",
                        .typeCode = "p",
                        .offset = kImpOffset,
                        .getter = Fn(&mImp_::Get),
                        .introspectionGetter = &GetImp});
}

}  // namespace

void Timer::ctblinit_() {
    if (gTimerCtbl)
        return;
    ClassTable* cls = RuntimeNewClass(nullptr, kMemberCount, 1, kEventCount, 0, kPropertyCount, 0);
    gTimerCtbl = cls;
    WriteClassHeader(cls, "Timer", 0, kInstanceSize);
    cls->init = &Init_;
    cls->exit = &Exit_;
    WriteVtable(cls, {Fn(&Reset), Fn(&addActionNotificationReceiver),
                      Fn(&removeActionNotificationReceiver), Fn(&CallAction_)});
    WriteMembers(cls);
    WriteEventName(cls, kActionEvent, "Action");
    WriteProperties(cls);
    WriteInterfaceRecord(
        cls, 0, actionSource::Lookup_(),
        {Fn(&addActionNotificationReceiver), Fn(&removeActionNotificationReceiver)});
}

ClassTable* Timer::Lookup_() {
    if (!gTimerCtbl)
        ctblinit_();
    return gTimerCtbl;
}
