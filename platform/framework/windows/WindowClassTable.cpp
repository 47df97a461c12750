// Window's class table: 51 virtual slots, slot k written together with member entry k, the
// reserved members after them, events 0-32, and the 25 properties among which every name of a
// window's design-time blob, with the reserved ones after them.
#include "platform/framework/PaneLayout.h"
#include "platform/framework/core/HiddenEntries.h"
#include "platform/framework/windows/PropertyRows.h"
#include "platform/framework/windows/Window.h"
#include "platform/runtime/Runtime.h"

namespace Window {

// Builds Window's class table on first lookup and keeps it in ctbl_, which stays null until then.
// Lookup_ hands BuildTable to BuildOnLookup, and ctblinit_ only calls Lookup_. BuildTable opens a
// subclass table of W::kInstanceSize bytes with 51 slots and sets Init_ and Exit_ as its hooks. It
// then writes the methods with their members and the reserved members, the 33 event names, the own
// and reserved properties, and the one class attribute. Every index written here must agree with
// the Slot, EventSlot and ClassCounts constants in Window.h, since callers reach entries by those
// numbers.
ClassTable* ctbl_ = nullptr;

namespace {

namespace W = WindowLayout;
using I4 = int32_t;
using WindowObject = Introspection::ObjectOf<&Lookup_, "Window">;

// Properties 0 to 24 are written by WriteOwnProperties, so this is one past the last own index.
// WriteHiddenProperties starts the reserved properties here, giving 25 to 48 of the 49 counted in
// kCounts. Adding an own property means raising this with it.
constexpr int32_t kOwnPropertyCount = 25;

// Each VirtualMethod entry binds a Slot constant, and the member index of the same number, to a
// name, a scope, a listed or hidden mark, a signature and the function. The two numbers must agree
// because slot k is member entry k. Signatures that carry a class, such as a Control or Graphics
// object, are written as Untyped type strings rather than Typed lists.
void WriteSlotsAndMembers(ClassTable* cls) {
    // Every entry below is public; they differ only in kListed versus kHidden. Every underscore
    // name is kHidden, and so are Window and Operator_Convert.
    constexpr Scope kPublic = Scope::Public;
    WriteMethods(
        cls,
        {
            VirtualMethod(kShowSlot, 0, "Show", kPublic, kListed, Typed<void>, &Show),
            VirtualMethod(kShowWithinSlot, 1, "ShowWithin", kPublic, kListed,
                          Typed<void, WindowObject>, &ShowWithin),
            VirtualMethod(kShowModalWithinSlot, 2, "ShowModalWithin", kPublic, kListed,
                          Typed<void, WindowObject>, &ShowModalWithin),
            VirtualMethod(kHideSlot, 3, "Hide", kPublic, kListed, Typed<void>, &Hide),
            VirtualMethod(kCloseSlot, 4, "Close", kPublic, kListed, Typed<void>, &Close),
            VirtualMethod(kRefreshSlot, 5, "Refresh", kPublic, kListed, Typed<void>, &Refresh),
            VirtualMethod(kRefreshRectSlot, 6, "RefreshRect", kPublic, kListed,
                          Typed<void, I4, I4, I4, I4>, &RefreshRect),
            VirtualMethod(kShowModalSlot, 7, "ShowModal", kPublic, kListed, Typed<void>,
                          &ShowModal),
            VirtualMethod(kAcceptTextDropSlot, 8, "AcceptTextDrop", kPublic, kListed, Typed<void>,
                          &AcceptTextDrop),
            VirtualMethod(kAcceptPictureDropSlot, 9, "AcceptPictureDrop", kPublic, kListed,
                          Typed<void>, &AcceptPictureDrop),
            VirtualMethod(kAcceptFileDropSlot, 10, "AcceptFileDrop", kPublic, kListed,
                          Typed<void, String*>, &AcceptFileDrop),
            VirtualMethod(kAcceptMacDataDropSlot, 11, "AcceptMacDataDrop", kPublic, kListed,
                          Typed<void, String*>, &AcceptMacDataDrop),
            VirtualMethod(kAcceptRawDataDropSlot, 12, "AcceptRawDataDrop", kPublic, kListed,
                          Typed<void, String*>, &AcceptRawDataDrop),
            VirtualMethod(kControlSlot, 13, "Control", kPublic, kListed, Untyped("%o<Control>%i4"),
                          &Control),
            VirtualMethod(kSetFocusSlot, 14, "SetFocus", kPublic, kListed, Typed<void>, &SetFocus),
            VirtualMethod(kDrawIntoSlot, 15, "DrawInto", kPublic, kListed,
                          Untyped("%%o<Graphics>i4i4"), &DrawInto),
            VirtualMethod(kDrawBackgroundSlot, 16, "_DrawBackground", kPublic, kHidden,
                          Untyped("%%o<Graphics>"), &DrawBackground_),
            VirtualMethod(kUpdateNowSlot, 17, "UpdateNow", kPublic, kListed, Typed<void>,
                          &UpdateNow),
            VirtualMethod(kAddControlSlot, 18, "_AddControl", kPublic, kHidden,
                          Untyped("%%so<Object>"), &AddControl_),
            VirtualMethod(kAddMenuHandlerSlot, 19, "_AddMenuHandler", kPublic, kHidden,
                          Typed<void, String*, void*>, &AddMenuHandler_),
            VirtualMethod(kWindowSlot, 20, "Window", kPublic, kHidden, Typed<void>, &Window),
            VirtualMethod(kOperatorConvertSlot, 21, "Operator_Convert", kPublic, kHidden,
                          Typed<WindowObject>, &Operator_Convert),
            VirtualMethod(kNewSlot, 22, "__New", kPublic, kHidden, Untyped("%o<Object>%p"), &New_),
            VirtualMethod(kMoveSlot, 23, "_Move", kPublic, kHidden, Typed<void, I4, I4, I4, I4>,
                          &Move_),
            VirtualMethod(kMaximizeSlot, 24, "Maximize", kPublic, kListed, Typed<void>, &Maximize),
            VirtualMethod(kMinimizeSlot, 25, "Minimize", kPublic, kListed, Typed<void>, &Minimize),
            VirtualMethod(kRestoreSlot, 26, "Restore", kPublic, kListed, Typed<void>, &Restore),
            VirtualMethod(kUpdateSlot, 27, "_Update", kPublic, kHidden, Typed<void>, &Update_),
            VirtualMethod(kCallMovedSlot, 28, "_CallMoved", kPublic, kHidden, Typed<void>,
                          &CallMoved_),
            VirtualMethod(kEnableMenuItemsSlot, 29, "_EnableMenuItems", kPublic, kHidden,
                          Typed<void>, &EnableMenuItems_),
            VirtualMethod(kCallActivatedSlot, 30, "_CallActivated", kPublic, kHidden, Typed<void>,
                          &CallActivated_),
            VirtualMethod(kCallDeactivatedSlot, 31, "_CallDeactivated", kPublic, kHidden,
                          Typed<void>, &CallDeactivated_),
            VirtualMethod(kHandleMenuCommandSlot, 32, "_HandleMenuCommand", kPublic, kHidden,
                          Typed<bool, String*>, &HandleMenuCommand_),
            VirtualMethod(kUnifiedCloseSlot, 33, "_UnifiedClose", kPublic, kHidden, Typed<bool>,
                          &UnifiedClose_),
            VirtualMethod(kCallMouseDownSlot, 34, "_CallMouseDown", kPublic, kHidden,
                          Typed<bool, I4, I4>, &CallMouseDown_),
            VirtualMethod(kCallResizedSlot, 35, "_CallResized", kPublic, kHidden, Typed<void>,
                          &CallResized_),
            VirtualMethod(kCallResizingSlot, 36, "_CallResizing", kPublic, kHidden, Typed<void>,
                          &CallResizing_),
            VirtualMethod(kRemoveControlSlot, 37, "_RemoveControl", kPublic, kHidden,
                          Untyped("%%o<Object>"), &RemoveControl_),
            VirtualMethod(kMouseEnterSlot, 38, "_MouseEnter", kPublic, kHidden, Typed<void>,
                          &MouseEnter_),
            VirtualMethod(kMouseExitSlot, 39, "_MouseExit", kPublic, kHidden, Typed<void>,
                          &MouseExit_),
            VirtualMethod(kMouseMoveSlot, 40, "_MouseMove", kPublic, kHidden, Typed<void, I4, I4>,
                          &MouseMove_),
            VirtualMethod(kPaintSlot, 41, "_Paint", kPublic, kHidden, Untyped("%%o<Graphics>"),
                          &Paint_),
            VirtualMethod(kMouseWheelSlot, 42, "_MouseWheel", kPublic, kHidden,
                          Typed<bool, I4, I4, I4, I4>, &MouseWheel_),
            VirtualMethod(kKeyDownSlot, 43, "_KeyDown", kPublic, kHidden, Typed<bool, String*>,
                          &KeyDown_),
            VirtualMethod(kDependencyListSlot, 44, "__DependencyList", kPublic, kHidden,
                          Untyped("%o<Object>%"), &DependencyList_),
            VirtualMethod(kConstructorSlot, 45, "Constructor", kPublic, kListed, Typed<void>,
                          &Constructor),
            VirtualMethod(kTrueWindowSlot, 46, "TrueWindow", kPublic, kListed, Typed<WindowObject>,
                          &TrueWindow),
            VirtualMethod(kFocusNextSlot, 47, "FocusNext", kPublic, kListed, Typed<void>,
                          &FocusNext),
            VirtualMethod(kFocusPreviousSlot, 48, "FocusPrevious", kPublic, kListed, Typed<void>,
                          &FocusPrevious),
            VirtualMethod(kControlByNameSlot, 49, "_ControlByName", kPublic, kHidden,
                          Untyped("%o<Control>%s"), &ControlByName_),
            VirtualMethod(kControlByNameIndexSlot, 50, "_ControlByNameIndex", kPublic, kHidden,
                          Untyped("%o<Control>%si4"), &ControlByNameIndex_),
        });
    // Member entries from kSlotCount (51) on are the reserved ones. Starting at 51 places them
    // right after slot 50's entry, and kCounts.members (130) leaves 79 of them.
    WriteHiddenMembers(cls, kSlotCount);
}

// Properties 0 to 23 are stored properties, each with a type code (i4, b, c or s) and the
// WindowLayout constant for where it is kept. MenuBar (24) is the only field property: it goes
// through MenuBar::Get and MenuBar::Set, and only it is given explicit public and writable flags.
void WriteOwnProperties(ClassTable* cls) {
    WriteProperties(
        cls,
        {
            StoredProperty(0, "Placement", "i4", W::kPlacement),
            StoredProperty(1, "Width", "i4", W::kWidth),
            StoredProperty(2, "Height", "i4", W::kHeight),
            StoredProperty(3, "MinWidth", "i4", W::kMinWidth),
            StoredProperty(4, "MinHeight", "i4", W::kMinHeight),
            StoredProperty(5, "MaxWidth", "i4", W::kMaxWidth),
            StoredProperty(6, "MaxHeight", "i4", W::kMaxHeight),
            StoredProperty(7, "Frame", "i4", W::kFrame),
            StoredProperty(8, "Composite", "b", W::kComposite),
            StoredProperty(9, "HasBackColor", "b", W::kHasBackColor),
            StoredProperty(10, "BackColor", "c", W::kBackColor),
            StoredProperty(11, "Title", "s", W::kTitle),
            StoredProperty(12, "Visible", "b", W::kVisible),
            StoredProperty(13, "FullScreen", "b", W::kFullScreen),
            StoredProperty(14, "MenuBarVisible", "b", W::kMenuBarVisible),
            StoredProperty(15, "CloseButton", "b", W::kCloseButton),
            StoredProperty(16, "Resizeable", "b", W::kResizeable),
            StoredProperty(17, "LiveResize", "b", W::kLiveResize),
            StoredProperty(18, "MaximizeButton", "b", W::kMaximizeButton),
            StoredProperty(19, "MinimizeButton", "b", W::kMinimizeButton),
            StoredProperty(20, "MacProcId", "i4", W::kMacProcId),
            StoredProperty(21, "Left", "i4", W::kLeft),
            StoredProperty(22, "Top", "i4", W::kTop),
            StoredProperty(23, "ContentsChanged", "b", W::kContentsChanged),
            // The bar is kept counted and checked to be a MenuBar.
            WithSetter(WithGetter(FieldProperty(24, "MenuBar", kPropertyPublic | kPropertyWritable,
                                                "Public", "o<MenuBar>", W::kMenuBar),
                                  Fn(&MenuBar::Get)),
                       Fn(&MenuBar::Set)),
        });
    // Writes the reserved properties after the 25 own ones, up to the 49 counted in kCounts.
    WriteHiddenProperties(cls, kOwnPropertyCount);
}

// The steps run in this order: BeginSubclass, then the init and exit hooks, methods and members,
// event names, properties, and last the class attribute. kSlotCount and kCounts, passed here, are
// the totals that the later writers fill up to.
void BuildTable() {
    ClassTable* cls =
        BeginSubclass(ctbl_, nullptr, "Window", W::kInstanceSize, kSlotCount, kCounts);
    cls->init = &Init_;
    cls->exit = &Exit_;
    WriteSlotsAndMembers(cls);
    // Names are written from event kLayoutEvent.number (0) in list order, so name k is event k,
    // and the EventSlot numbers in Window.h index this list. For example, Open is the fifth name,
    // event 4, which matches kOpenEvent{4}; MouseWheel is the 27th, event 26. Inserting or
    // reordering a name shifts every event after it. The list holds all 33 events counted in
    // kCounts.
    WriteEventNames(cls, kLayoutEvent.number,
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
    WriteOwnProperties(cls);
    // Class attribute 0, the one counted in kCounts.classAttributes, is __Scope with the value
    // Public.
    WriteClassAttribute(cls, 0, "__Scope", "Public");
}

}  // namespace

// Returns ctbl_, with BuildOnLookup running BuildTable when the table does not exist yet. The
// WindowObject parameter types in the entries above refer to the class through this function.
ClassTable* Lookup_() {
    return BuildOnLookup(ctbl_, &BuildTable);
}

// Builds the table ahead of first use by calling Lookup_ and dropping the result.
void ctblinit_() {
    Lookup_();
}

}  // namespace Window
