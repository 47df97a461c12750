// Window's class table: 51 virtual slots (each also a member entry), events 0-32, and the 49
// properties among which every name of a window's design-time blob.
#include "platform/framework/PaneInterface.h"
#include "platform/framework/core/HiddenEntries.h"
#include "platform/framework/windows/PropertyRows.h"
#include "platform/framework/windows/Window.h"
#include "platform/runtime/Runtime.h"

namespace Window {

ClassTable* ctbl_ = nullptr;

ClassTable* Lookup_() {
    if (!ctbl_)
        ctblinit_();
    return ctbl_;
}

namespace {

namespace W = WindowLayout;
using Introspection::Invoke;
using Introspection::ObjectOf;
using I4 = int32_t;

struct SlotRow {
    const char* name;
    const char* signature;
    Function function;
    InvokeThunk invoke;
    bool hidden;
};

// In slot order; slot k is also member entry k.
const SlotRow kSlots[kSlotCount] = {
    {"Show", "%%", Fn(&Show), &Invoke<void>, false},
    {"ShowWithin", "%%o<Window>", Fn(&ShowWithin), &Invoke<void, ObjectOf<Lookup_>>, false},
    {"ShowModalWithin", "%%o<Window>", Fn(&ShowModalWithin), &Invoke<void, ObjectOf<Lookup_>>,
     false},
    {"Hide", "%%", Fn(&Hide), &Invoke<void>, false},
    {"Close", "%%", Fn(&Close), &Invoke<void>, false},
    {"Refresh", "%%", Fn(&Refresh), &Invoke<void>, false},
    {"RefreshRect", "%%i4i4i4i4", Fn(&RefreshRect), &Invoke<void, I4, I4, I4, I4>, false},
    {"ShowModal", "%%", Fn(&ShowModal), &Invoke<void>, false},
    {"AcceptTextDrop", "%%", Fn(&AcceptTextDrop), &Invoke<void>, false},
    {"AcceptPictureDrop", "%%", Fn(&AcceptPictureDrop), &Invoke<void>, false},
    {"AcceptFileDrop", "%%s", Fn(&AcceptFileDrop), &Invoke<void, String*>, false},
    {"AcceptMacDataDrop", "%%s", Fn(&AcceptMacDataDrop), &Invoke<void, String*>, false},
    {"AcceptRawDataDrop", "%%s", Fn(&AcceptRawDataDrop), &Invoke<void, String*>, false},
    {"Control", "%o<Control>%i4", Fn(&Control), nullptr, false},
    {"SetFocus", "%%", Fn(&SetFocus), &Invoke<void>, false},
    {"DrawInto", "%%o<Graphics>i4i4", Fn(&DrawInto), nullptr, false},
    {"_DrawBackground", "%%o<Graphics>", Fn(&DrawBackground_), nullptr, true},
    {"UpdateNow", "%%", Fn(&UpdateNow), &Invoke<void>, false},
    {"_AddControl", "%%so<Object>", Fn(&AddControl_), nullptr, true},
    {"_AddMenuHandler", "%%sp", Fn(&AddMenuHandler_), &Invoke<void, String*, void*>, true},
    {"Window", "%%", Fn(&Window), &Invoke<void>, true},
    {"Operator_Convert", "%o<Window>%", Fn(&Operator_Convert), &Invoke<ObjectOf<Lookup_>>, true},
    {"__New", "%o<Object>%p", Fn(&New_), nullptr, true},
    {"_Move", "%%i4i4i4i4", Fn(&Move_), &Invoke<void, I4, I4, I4, I4>, true},
    {"Maximize", "%%", Fn(&Maximize), &Invoke<void>, false},
    {"Minimize", "%%", Fn(&Minimize), &Invoke<void>, false},
    {"Restore", "%%", Fn(&Restore), &Invoke<void>, false},
    {"_Update", "%%", Fn(&Update_), &Invoke<void>, true},
    {"_CallMoved", "%%", Fn(&CallMoved_), &Invoke<void>, true},
    {"_EnableMenuItems", "%%", Fn(&EnableMenuItems_), &Invoke<void>, true},
    {"_CallActivated", "%%", Fn(&CallActivated_), &Invoke<void>, true},
    {"_CallDeactivated", "%%", Fn(&CallDeactivated_), &Invoke<void>, true},
    {"_HandleMenuCommand", "%b%s", Fn(&HandleMenuCommand_), &Invoke<bool, String*>, true},
    {"_UnifiedClose", "%b%", Fn(&UnifiedClose_), &Invoke<bool>, true},
    {"_CallMouseDown", "%b%i4i4", Fn(&CallMouseDown_), &Invoke<bool, I4, I4>, true},
    {"_CallResized", "%%", Fn(&CallResized_), &Invoke<void>, true},
    {"_CallResizing", "%%", Fn(&CallResizing_), &Invoke<void>, true},
    {"_RemoveControl", "%%o<Object>", Fn(&RemoveControl_), nullptr, true},
    {"_MouseEnter", "%%", Fn(&MouseEnter_), &Invoke<void>, true},
    {"_MouseExit", "%%", Fn(&MouseExit_), &Invoke<void>, true},
    {"_MouseMove", "%%i4i4", Fn(&MouseMove_), &Invoke<void, I4, I4>, true},
    {"_Paint", "%%o<Graphics>", Fn(&Paint_), nullptr, true},
    {"_MouseWheel", "%b%i4i4i4i4", Fn(&MouseWheel_), &Invoke<bool, I4, I4, I4, I4>, true},
    {"_KeyDown", "%b%s", Fn(&KeyDown_), &Invoke<bool, String*>, true},
    {"__DependencyList", "%o<Object>%", Fn(&DependencyList_), nullptr, true},
    {"Constructor", "%%", Fn(&Constructor), &Invoke<void>, false},
    {"TrueWindow", "%o<Window>%", Fn(&TrueWindow), &Invoke<ObjectOf<Lookup_>>, false},
    {"FocusNext", "%%", Fn(&FocusNext), &Invoke<void>, false},
    {"FocusPrevious", "%%", Fn(&FocusPrevious), &Invoke<void>, false},
    {"_ControlByName", "%o<Control>%s", Fn(&ControlByName_), nullptr, true},
    {"_ControlByNameIndex", "%o<Control>%si4", Fn(&ControlByNameIndex_), nullptr, true},
};

void WriteSlotsAndMembers(ClassTable* cls) {
    cls->vtable = RuntimeNewVtable(kSlotCount);
    cls->slotCount = kSlotCount;
    for (int32_t i = 0; i < kSlotCount; ++i) {
        const SlotRow& row = kSlots[i];
        cls->vtable[i] = row.function;
        WriteMember(cls, {.index = i,
                          .name = row.name,
                          .flags = 1,
                          .hidden = row.hidden,
                          .signature = row.signature,
                          .function = row.function,
                          .invoke = row.invoke});
    }
    WriteHiddenMembers(cls, kSlotCount);
}

void WriteProperties(ClassTable* cls) {
    const struct {
        const char* name;
        const char* code;
        int32_t offset;
    } stored[] = {
        {"Placement", "i4", W::kPlacement},
        {"Width", "i4", W::kWidth},
        {"Height", "i4", W::kHeight},
        {"MinWidth", "i4", W::kMinWidth},
        {"MinHeight", "i4", W::kMinHeight},
        {"MaxWidth", "i4", W::kMaxWidth},
        {"MaxHeight", "i4", W::kMaxHeight},
        {"Frame", "i4", W::kFrame},
        {"Composite", "b", W::kComposite},
        {"HasBackColor", "b", W::kHasBackColor},
        {"BackColor", "c", W::kBackColor},
        {"Title", "s", W::kTitle},
        {"Visible", "b", W::kVisible},
        {"FullScreen", "b", W::kFullScreen},
        {"MenuBarVisible", "b", W::kMenuBarVisible},
        {"CloseButton", "b", W::kCloseButton},
        {"Resizeable", "b", W::kResizeable},
        {"LiveResize", "b", W::kLiveResize},
        {"MaximizeButton", "b", W::kMaximizeButton},
        {"MinimizeButton", "b", W::kMinimizeButton},
        {"MacProcId", "i4", W::kMacProcId},
        {"Left", "i4", W::kLeft},
        {"Top", "i4", W::kTop},
        {"ContentsChanged", "b", W::kContentsChanged},
    };
    int32_t i = 0;
    for (const auto& row : stored)
        WriteProperty(cls, StoredProperty(i++, row.name, row.code, row.offset));
    WriteProperty(cls, {.index = i++,
                        .name = "MenuBar",
                        .flags = 5,
                        .typeCode = "o<MenuBar>",
                        .offset = W::kMenuBar,
                        .getter = Fn(&MenuBar::Get),
                        .setter = Fn(&MenuBar::Set),
                        .introspectionGetter = &Object::Introspection::GetValue,
                        .introspectionSetter = &Object::Introspection::SetValue});
    WriteHiddenProperties(cls, i);
}

}  // namespace

void ctblinit_() {
    if (ctbl_)
        return;
    ctbl_ = RuntimeNewClass(nullptr, kMemberCount, 0, kEventCount, 0, kPropertyCount, 1);
    ClassTable* cls = ctbl_;
    WriteClassHeader(cls, "Window", 0, W::kInstanceSize);
    cls->init = &Init_;
    cls->exit = &Exit_;
    WriteSlotsAndMembers(cls);
    WriteEventNames(cls, 0,
                    {"Layout",
                     "CreateControls",
                     "AddMenuHandlers",
                     "SetupBindings",
                     "Open",
                     "Close",
                     "CancelClose",
                     "KeyDown",
                     "KeyUp",
                     "MouseMove",
                     "MouseEnter",
                     "MouseExit",
                     "Paint",
                     "MouseDown",
                     "MouseDrag",
                     "MouseUp",
                     "EnableMenuItems",
                     "Resized",
                     "Resizing",
                     "Moved",
                     "DropObject",
                     "Activate",
                     "Deactivate",
                     "Minimize",
                     "Maximize",
                     "Restore",
                     "MouseWheel",
                     "ConstructContextualMenu",
                     "ContextualMenuAction",
                     "DragEnter",
                     "DragExit",
                     "DragOver",
                     "ContentsChanged"});
    WriteProperties(cls);
    WriteClassAttribute(cls, 0, "__Scope", "Public");
}

}  // namespace Window
