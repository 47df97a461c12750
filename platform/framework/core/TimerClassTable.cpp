/*
 * Builds Timer's class table on first lookup. It writes member entries 0-11 for the four virtual
 * methods, the property accessors and the init and exit routines, then the Action event name, four
 * properties and one actionSource interface record. Lookup_ hands BuildTable to BuildOnLookup
 * together with ctbl_, and ctblinit_ only forces that lookup. The entry and index numbers here
 * must stay in step with the slots and kCounts in Timer.h: 12 members, 4 properties, 1 interface
 * and 1 event.
 */
#include <cstdint>

#include "platform/framework/core/HiddenEntries.h"
#include "platform/framework/core/Interfaces.h"
#include "platform/framework/core/Timer.h"
#include "platform/runtime/Runtime.h"

// Starts null; BeginSubclass receives it when BuildTable runs.
ClassTable* Timer::ctbl_ = nullptr;

namespace {

using ReceiverType =
    Introspection::ObjectOf<&actionNotificationReceiver::Lookup_, "actionNotificationReceiver">;

// Entries after the virtual methods' 0-3.
constexpr int32_t kModeGetEntry = 4;
// Each setter directly follows its getter; entries 10 and 11 hold the init and exit routines,
// which brings the total to the 12 members of kCounts.
constexpr int32_t kModeSetEntry = 5;
constexpr int32_t kPeriodGetEntry = 6;
constexpr int32_t kPeriodSetEntry = 7;
constexpr int32_t kEnabledGetEntry = 8;
constexpr int32_t kEnabledSetEntry = 9;
constexpr int32_t kInitEntry = 10;
constexpr int32_t kExitEntry = 11;

// Property indices 0-3, the four declared by kCounts.properties.
constexpr int32_t kModeProperty = 0;
constexpr int32_t kPeriodProperty = 1;
constexpr int32_t kEnabledProperty = 2;
constexpr int32_t kImpProperty = 3;

// The class's only interface record, actionSource.
constexpr int32_t kActionSourceRecord = 0;

// `_mImp` is a pointer word, which no field accessor boxes: the Variant holds the pointer.
Variant GetImp(Function getter, Object* obj, int32_t word) {
    // Calls the getter as a function that returns a pointer word, and wraps the raw PlatformTimer
    // pointer in the Variant.
    return Variant(CallWord<void*(Object*, int32_t)>(getter, obj, word));
}

void WriteMembers(ClassTable* cls) {
    using namespace Timer;
    constexpr Scope kPublic = Scope::Public;
    // Each VirtualMethod writes a slot and its member entry together, so slots 0-3 land in entries
    // 0-3.
    WriteMethods(
        cls, {
                 VirtualMethod(kResetSlot, 0, "Reset", kPublic, kListed, Typed<void>, &Reset),
                 VirtualMethod(kAddActionNotificationReceiverSlot, 1,
                               "addActionNotificationReceiver", kPublic, kListed,
                               Typed<void, ReceiverType>, &addActionNotificationReceiver),
                 VirtualMethod(kRemoveActionNotificationReceiverSlot, 2,
                               "removeActionNotificationReceiver", kPublic, kListed,
                               Typed<void, ReceiverType>, &removeActionNotificationReceiver),
                 VirtualMethod(kCallActionSlot, 3, "_CallAction", kPublic, kListed, Typed<void>,
                               &CallAction_),
                 OwnMethod(kModeGetEntry, "Mode.Get", kPublic, kListed, Typed<int32_t, int32_t>,
                           &Mode::Get),
                 SetterMethod(kModeSetEntry, "Mode.Set", kPublic, kListed,
                              Typed<void, int32_t, int32_t>, &Mode::Set),
                 OwnMethod(kPeriodGetEntry, "Period.Get", kPublic, kListed, Typed<int32_t, int32_t>,
                           &Period::Get),
                 SetterMethod(kPeriodSetEntry, "Period.Set", kPublic, kListed,
                              Typed<void, int32_t, int32_t>, &Period::Set),
                 OwnMethod(kEnabledGetEntry, "Enabled.Get", kPublic, kListed, Typed<bool, int32_t>,
                           &Enabled::Get),
                 SetterMethod(kEnabledSetEntry, "Enabled.Set", kPublic, kListed,
                              Typed<void, int32_t, bool>, &Enabled::Set),
                 InitRoutine(kInitEntry, &Init_),
                 ExitRoutine(kExitEntry, &Exit_),
             });
}

void WriteProperties(ClassTable* cls) {
    using namespace Timer;
    // The setters are the same functions as the member entries, so property writes also get Mode's
    // range check, Period's clamp to 1 and the restart through Apply.
    WriteProperty(cls, {.index = kModeProperty,
                        .name = "Mode",
                        .flags = kPropertyPublic | kPropertyWritable,
                        .typeCode = "i4",
                        .getter = Fn(&Mode::Get),
                        .setter = Fn(&Mode::Set),
                        .introspectionGetter = &Int32::Introspection::GetValue,
                        .introspectionSetter = &Int32::Introspection::SetValue});
    WriteProperty(cls, {.index = kPeriodProperty,
                        .name = "Period",
                        .flags = kPropertyPublic | kPropertyWritable,
                        .typeCode = "i4",
                        .getter = Fn(&Period::Get),
                        .setter = Fn(&Period::Set),
                        .introspectionGetter = &Int32::Introspection::GetValue,
                        .introspectionSetter = &Int32::Introspection::SetValue});
    WriteProperty(cls, {.index = kEnabledProperty,
                        .name = "Enabled",
                        .flags = kPropertyPublic | kPropertyWritable,
                        .typeCode = "b",
                        .getter = Fn(&Enabled::Get),
                        .setter = Fn(&Enabled::Set),
                        .introspectionGetter = &Boolean::Introspection::GetValue,
                        .introspectionSetter = &Boolean::Introspection::SetValue});
    // _mImp is private and read only, with no setter and no writable flag; it names kImpOffset,
    // but its getter reads the native part rather than that word.
    WriteProperty(cls, {.index = kImpProperty,
                        .name = "_mImp",
                        .scope = "Private",
                        .typeCode = "p",
                        .offset = kImpOffset,
                        .getter = Fn(&mImp_::Get),
                        .introspectionGetter = &GetImp});
}

void BuildTable() {
    using namespace Timer;
    // A root class: no parent, so its virtual table starts empty.
    ClassTable* cls = BeginSubclass(ctbl_, nullptr, "Timer", kInstanceSize, kSlotCount, kCounts);
    // Set both here and as entries 10 and 11: init builds the native part and its PlatformTimer,
    // and exit stops it.
    cls->init = &Init_;
    cls->exit = &Exit_;
    WriteMembers(cls);
    // Names event 0, the number of kActionEvent, as Action.
    WriteEventNames(cls, kActionEvent.number, {"Action"});
    WriteProperties(cls);
    // The record points at the add and remove functions, in that order, so a call through
    // actionSource reaches the same code as slots 1 and 2 do in Timer itself.
    WriteInterfaceRecord(
        cls, kActionSourceRecord, actionSource::Lookup_(),
        {Fn(&addActionNotificationReceiver), Fn(&removeActionNotificationReceiver)});
}

}  // namespace

// Returns Timer's table through BuildOnLookup, with BuildTable as the builder.
ClassTable* Timer::Lookup_() {
    return BuildOnLookup(ctbl_, &BuildTable);
}

void Timer::ctblinit_() {
    // Only forces the table to exist; the returned pointer is not needed.
    Lookup_();
}
