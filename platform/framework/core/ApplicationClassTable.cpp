#include <cstdint>
#include <string_view>

#include "platform/framework/core/Application.h"
#include "platform/framework/core/Collections.h"
#include "platform/framework/core/HiddenEntries.h"
#include "platform/framework/core/MenuBar.h"
#include "platform/framework/core/ModuleGlobals.h"
#include "platform/runtime/Runtime.h"

namespace {

ClassTable* gApplicationCtbl = nullptr;

using Introspection::Invoke;
using Introspection::ObjectOf;

int32_t WindowCount(Object* self, int32_t) {
    if (!self)
        RaiseNilObjectException();
    return WindowSupport::Windows ? ObjectArray::Count(WindowSupport::Windows) : 0;
}

void WriteSlotMembers(ClassTable* cls) {
    using namespace Application;
    int32_t index = WriteMethodRows(
        cls, 0,
        {
            {"NewDocument", "%%", Fn(&NewDocument), &Invoke<void>},
            {"OpenDocument", "%%o<FolderItem>", Fn(&OpenDocument), nullptr},
            {"DoEvents", "%%i4", Fn(&DoEvents), &Invoke<void, int32_t>},
            {"_AddMenuHandler", "%%sp", Fn(&AddMenuHandler_), &Invoke<void, String*, void*>},
            {"_AddPollableObject", "%%o<_Pollable>", Fn(&AddPollableObject_), nullptr},
            {"_RemovePollableObject", "%%o<_Pollable>", Fn(&RemovePollableObject_), nullptr},
            {"AddTrayItem", "%b%o<TrayItem>", Fn(&AddTrayItem), nullptr},
            {"RemoveTrayItem", "%%o<TrayItem>", Fn(&RemoveTrayItem), nullptr},
            {"YieldToNextThread", "%%", Fn(&YieldToNextThread), &Invoke<void>},
            {"SleepCurrentThread", "%%i4", Fn(&SleepCurrentThread), &Invoke<void, int32_t>},
            {"_DoSingleEvent", "%%b", Fn(&DoSingleEvent_), &Invoke<void, bool>},
            {"_EnableMenuItems", "%%A1o<MenuItem>", Fn(&EnableMenuItems_), nullptr},
            {"_CallOpen", "%%", Fn(&CallOpen_), &Invoke<void>},
            {"_HandleMenuCommand", "%b%o<MenuItem>", Fn(&HandleMenuCommand_),
             &Invoke<bool, ObjectOf<&::MenuItem::Lookup_>>},
            {"_LoadPictureFromBundle", "%o<Picture>%s", Fn(&LoadPictureFromBundle_), nullptr},
            {"_LoadBundleSound", "%o<Sound>%s", Fn(&LoadBundleSound_), nullptr},
            {"__DependencyList", "%%", Fn(&DependencyList_), &Invoke<void>},
            {"_CallFunctionWithExceptionHandling", "%%p", Fn(&CallFunctionWithExceptionHandling_),
             &Invoke<void, void*>},
            {"MenuBar.Get", "%o<MenuBar>%i4", Fn(&Application::MenuBar::Get),
             &Invoke<ObjectOf<&::MenuBar::Lookup_>, int32_t>},
            {"MenuBar.Set", "%%i4o<MenuBar>", Fn(&Application::MenuBar::Set),
             &Invoke<void, int32_t, ObjectOf<&::MenuBar::Lookup_>>},
            {"AutoQuit.Get", "%b%i4", Fn(&AutoQuit::Get), &Invoke<bool, int32_t>},
            {"AutoQuit.Set", "%%i4b", Fn(&AutoQuit::Set), &Invoke<void, int32_t, bool>},
            {"WindowCount.Get", "%i4%i4", Fn(&WindowCount), &Invoke<int32_t, int32_t>},
        });
    index = WriteRoutineMembers(cls, index, &Application::Init_, &Application::Exit_);
    WriteHiddenMembers(cls, index);
}

void WriteProperties(ClassTable* cls) {
    using namespace Application;
    WriteProperty(cls, {.index = 0,
                        .name = "MenuBar",
                        .flags = kPropertyPublic | kPropertyWritable,
                        .typeCode = "o<MenuBar>",
                        .offset = kMenuBarOffset,
                        .getter = Fn(&Application::MenuBar::Get),
                        .setter = Fn(&Application::MenuBar::Set),
                        .introspectionGetter = &Object::Introspection::GetValue,
                        .introspectionSetter = &Object::Introspection::SetValue});
    WriteProperty(cls, {.index = 1,
                        .name = "AutoQuit",
                        .flags = kPropertyPublic | kPropertyWritable,
                        .typeCode = "b",
                        .offset = kAutoQuitOffset,
                        .getter = Fn(&AutoQuit::Get),
                        .setter = Fn(&AutoQuit::Set),
                        .introspectionGetter = &Boolean::Introspection::GetValue,
                        .introspectionSetter = &Boolean::Introspection::SetValue});
    WriteProperty(cls, {.index = 2,
                        .name = "WindowCount",
                        .flags = kPropertyPublic,
                        .typeCode = "i4",
                        .getter = Fn(&WindowCount),
                        .introspectionGetter = &Int32::Introspection::GetValue});
    WriteHiddenProperties(cls, 3);
}

}  // namespace

void Application::ctblinit_() {
    if (gApplicationCtbl)
        return;
    ClassTable* cls = RuntimeNewClass(nullptr, kMemberCount, 0, kEventCount, 0, kPropertyCount, 0);
    gApplicationCtbl = cls;
    WriteClassHeader(cls, "Application", 0, kInstanceSize);
    cls->init = &Init_;
    cls->exit = &Exit_;
    WriteVtable(
        cls, {Fn(&NewDocument), Fn(&OpenDocument), Fn(&DoEvents), Fn(&AddMenuHandler_),
              Fn(&AddPollableObject_), Fn(&RemovePollableObject_), Fn(&AddTrayItem),
              Fn(&RemoveTrayItem), Fn(&YieldToNextThread), Fn(&SleepCurrentThread),
              Fn(&DoSingleEvent_), Fn(&EnableMenuItems_), Fn(&CallOpen_), Fn(&HandleMenuCommand_),
              Fn(&LoadPictureFromBundle_), Fn(&LoadBundleSound_), Fn(&DependencyList_)});
    WriteSlotMembers(cls);
    WriteEventNames(
        cls, 0,
        {"Open", "Close", "EnableMenuItems", "NewDocument", "OpenDocument", "HandleAppleEvent",
         "Activate", "Deactivate", "UnhandledException", "CancelClose"});
    WriteProperties(cls);
}

ClassTable* Application::Lookup_() {
    if (!gApplicationCtbl)
        ctblinit_();
    return gApplicationCtbl;
}
