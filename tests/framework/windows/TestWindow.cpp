/*
 * Defines the test window class "TestWin.TestWin", a subclass of Window whose table is built on
 * the first Lookup_ and whose Layout, CreateControls, Open and Close handlers each append their
 * name to Log(). Layout applies WindowBlob to the window. CreateControls builds one property blob
 * per control: Common supplies the entries every control shares, and each control adds its own.
 * Add then creates, constructs and registers the control under its name. Open makes an instance
 * and runs the Window constructor slot, which raises the handlers.
 */
#include "tests/framework/windows/TestWindow.h"

#include "platform/framework/PaneLayout.h"
#include "platform/framework/windows/Label.h"
#include "platform/framework/windows/PropertyRows.h"
#include "platform/framework/windows/PushButton.h"
#include "platform/framework/windows/RectControl.h"
#include "platform/framework/windows/StaticText.h"
#include "platform/framework/windows/TextField.h"
#include "platform/framework/windows/Window.h"
#include "platform/framework/windows/WindowClasses.h"

namespace TestWin {

namespace {

// Class table of TestWin.TestWin, null until the first Lookup_ hands it to BuildOnLookup with
// BuildTable, which fills it through BeginSubclass.
ClassTable* gTable = nullptr;

// Entries every control blob begins with: Index INT32_MIN, locked to the left and top edges only,
// tab panel 0. The tab argument becomes TabIndex, and the window tests check that it sets the
// focus order.
BlobWriter Common(const char* name, int left, int top, int width, int height, int tab) {
    BlobWriter w;
    w.s("Name", name).i4("Index", INT32_MIN).i4("Left", left).i4("Top", top).i4("Width", width);
    w.i4("Height", height).b("LockLeft", true).b("LockTop", true).b("LockRight", false);
    w.b("LockBottom", false).i4("TabPanelIndex", 0).i4("TabIndex", tab);
    return w;
}

// The control is created through the window's new slot, constructed, and added under its name. The
// local reference is dropped before the lookup, so the blob goes to the object the window itself
// holds under that name.
void Add(Object* window, ClassTable* cls, const char* name, const std::string& blob) {
    Ref<Object> control = CallSlot(window, Window::kNewSlot, cls);
    CallSlot(control.get(), RectControl::kConstructorSlot);
    Ref<String> key = String::Make(name);
    CallSlot(window, Window::kAddControlSlot, key.get(), control.get());
    control.reset();
    Ref<Object> fetched = CallSlot(window, Window::kControlByNameSlot, key.get());
    SetProperties_(fetched.get(), blob);
}

// The first handler the constructor raises. It applies the window's own blob, which the tests read
// back as a 212 by 107 pane titled Quorvant.
void Layout(Object* self) {
    Log().push_back("Layout");
    SetProperties_(self, WindowBlob());
}

// Creation order is Caption, Field, Down, Up, while the TabIndex values 1, 5, 3 and 4 make the
// focus order Down, Up, Field.
void CreateControls(Object* self) {
    Log().push_back("CreateControls");
    BlobWriter label = Common("Caption", 20, 15, 83, 20, 1);
    label.b("TabStop", true).b("Visible", true).s("HelpTag", "Says what it is").b("Enabled", true);
    label.s("Text", "Audio delay:").i4("TextAlign", 0).c("TextColor", 0x123456);
    label.b("Multiline", false).b("Underline", true);
    Add(self, StaticText::Lookup_(), "Caption", label.bytes);
    // Field before the buttons in creation, last in the tab order.
    BlobWriter field = Common("Field", 104, 14, 54, 22, 5);
    field.b("Border", true).b("Password", false).c("TextColor", 0x000000).c("BackColor", 0xFFFFFF);
    field.s("CueText", "ms").s("Text", "100").b("ReadOnly", false).i4("LimitText", 6);
    Add(self, TextField::Lookup_(), "Field", field.bytes);
    // Down sits at left 20 with TabIndex 3 and Up at left 112 with TabIndex 4, both 80 by 20 at
    // top 53. The name doubles as the caption, which the tests read back as the button text.
    for (auto [name, left, tab] : {std::tuple{"Down", 20, 3}, std::tuple{"Up", 112, 4}}) {
        BlobWriter button = Common(name, left, 53, 80, 20, tab);
        button.s("Caption", name).i4("ButtonStyle", 0).b("Bold", false).b("Enabled", true);
        Add(self, PushButton::Lookup_(), name, button.bytes);
    }
}

// Open marks the window changed, as a handler that edits its contents would; building the window
// must not count as a change.
void OpenHandler(Object* self) {
    Log().push_back("Open");
    Boolean::Set(self, WindowLayout::kContentsChanged, true);
}
void Close(Object*) {
    Log().push_back("Close");
}

// Window's entries and slots, and handlers of four of its events.
constexpr ClassCounts kCounts{.members = Window::kCounts.members,
                              .events = Window::kCounts.events,
                              .properties = Window::kCounts.properties};

// Window's tables are built first, because BeginSubclass takes Window::Lookup_() as the parent.
// The subclass keeps Window's instance size, slot and entry counts, and then only fills four event
// handlers by event number.
void BuildTable() {
    BuildWindowClassTables();
    ClassTable* cls = BeginSubclass(gTable, Window::Lookup_(), "TestWin.TestWin",
                                    WindowLayout::kInstanceSize, Window::kSlotCount, kCounts);
    WriteEventHandler(cls, Window::kLayoutEvent, &Layout);
    WriteEventHandler(cls, Window::kCreateControlsEvent, &CreateControls);
    WriteEventHandler(cls, Window::kOpenEvent, &OpenHandler);
    WriteEventHandler(cls, Window::kCloseEvent, &Close);
}

}  // namespace

// A function-local static, so it exists on first use from either the handlers or the tests; the
// fixture clears it before each test.
std::vector<std::string>& Log() {
    static std::vector<std::string> log;
    return log;
}

// Min 64 and max 32000 for both sides, with Resizeable false. The pane test expects a fixed size
// whose minimum equals its maximum, with close and minimize buttons and no maximize button.
std::string WindowBlob() {
    BlobWriter w;
    w.i4("Placement", 0).i4("Width", 212).i4("Height", 107).i4("MinWidth", 64).i4("MinHeight", 64);
    w.i4("MaxWidth", 32000).i4("MaxHeight", 32000).i4("Frame", 0).b("Composite", false);
    w.b("HasBackColor", true).c("BackColor", 0xFFFFFF).s("Title", "Quorvant").b("Visible", true);
    w.b("FullScreen", false).b("MenuBarVisible", true).b("CloseButton", true);
    w.b("Resizeable", false).b("LiveResize", false).b("MaximizeButton", false);
    w.b("MinimizeButton", true).i4("MacProcID", 0);
    return w.bytes;
}

ClassTable* Lookup_() {
    return BuildOnLookup(gTable, &BuildTable);
}

// The returned reference is the only one taken here. Running the constructor slot is what raises
// Layout, CreateControls and Open, in that order.
Ref<Object> Open() {
    Ref<Object> window = RuntimeNewObject(Lookup_());
    CallSlot(window.get(), Window::kConstructorSlot);
    return window;
}

}  // namespace TestWin
