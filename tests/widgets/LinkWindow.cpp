/*
 * Defines a window class at run time, a subclass of Window whose Layout handler applies a window
 * blob and whose CreateControls handler adds one ShowURLText control, named ShowURLText1, and then
 * applies a label blob to it. Open stores the address and underline flag in file-level variables
 * before it creates and constructs the window, and the blob builders read those variables when the
 * handlers run. Lookup_ builds the class table on first use through BuildOnLookup. Label finds the
 * control by its name, and WidgetOf finds the Qt widget behind it. For as long as it lives,
 * UrlCatcher is registered as the desktop-services handler for five URL schemes.
 */
#include "tests/widgets/LinkWindow.h"

#include <QApplication>
#include <QDesktopServices>

#include "platform/framework/PlatformServices.h"
#include "platform/framework/core/FrameworkClasses.h"
#include "platform/framework/windows/Label.h"
#include "platform/framework/windows/NativeParts.h"
#include "platform/framework/windows/RectControl.h"
#include "platform/framework/windows/Window.h"
#include "platform/qt/ControlPanes.h"
#include "tests/support/BlobWriter.h"
#include "widgets/ShowURLText.h"

namespace LinkWin {

namespace {

// Null until BuildTable fills it through BeginSubclass; BuildOnLookup is handed this slot so that
// later lookups reuse the same table.
ClassTable* gTable = nullptr;
std::string gAddress;
bool gUnderline = true;

// The TextColor entry here is black, and URL comes last, after Multiline; the behaviour tests
// expect the label to show blue once it opens regardless of this black.
std::string LabelBlob() {
    BlobWriter w;
    w.s("Name", "ShowURLText1").i4("Index", INT32_MIN).i4("Left", 3).i4("Top", 85);
    w.i4("Width", 207).i4("Height", 20).b("LockLeft", false).b("LockTop", false);
    w.b("LockRight", false).b("LockBottom", true).i4("TabPanelIndex", 0).i4("TabIndex", 6);
    w.s("Text", gAddress).i4("TextAlign", 1).c("TextColor", 0x000000).b("Multiline", false);
    w.b("Enabled", true).b("Visible", true).b("Selectable", false).b("Transparent", false);
    w.s("HelpTag", "").b("AutoDeactivate", true).s("TextFont", "System").b("Bold", false);
    w.b("Italic", false).b("Underline", gUnderline).s("DataSource", "").s("DataField", "");
    w.s("InitialParent", "").s("URL", gAddress);
    return w.bytes;
}

std::string WindowBlob() {
    BlobWriter w;
    w.i4("Placement", 0).i4("Width", 212).i4("Height", 107).i4("MinWidth", 64);
    w.i4("MinHeight", 64).i4("MaxWidth", 32000).i4("MaxHeight", 32000).i4("Frame", 0);
    w.b("Composite", false).b("HasBackColor", false).c("BackColor", 0xFFFFFF);
    w.s("Title", "Links").b("Visible", true).b("FullScreen", false).b("MenuBarVisible", true);
    w.b("CloseButton", true).b("Resizeable", false).b("LiveResize", false);
    w.b("MaximizeButton", false).b("MinimizeButton", true).i4("MacProcID", 0);
    return w.bytes;
}

void Layout(Object* self) {
    SetProperties_(self, WindowBlob());
}

// The inner scope drops the new label's reference once AddControl_ has it, so the label is reached
// afterwards only by its name, through Label.
void CreateControls(Object* self) {
    Ref<String> name = String::Make("ShowURLText1");
    {
        Ref<Object> label = Window::New_(self, ShowURLText::Lookup_());
        CallSlot(label.get(), RectControl::kConstructorSlot);
        Window::AddControl_(self, name.get(), label.get());
    }
    Ref<Object> label = Label(self);
    // TextSize and TextUnit are set before the blob is applied, so any TextSize or TextUnit entry
    // in the blob would override them.
    Label::TextSize::Set(label.get(), 0, 10.0f);
    Label::TextUnit::Set(label.get(), 0, 0);
    SetProperties_(label.get(), LabelBlob());
}

// Window's entries and slots, and handlers of Layout and CreateControls.
constexpr ClassCounts kCounts{.members = Window::kCounts.members,
                              .events = Window::kCounts.events,
                              .properties = Window::kCounts.properties};

// ShowURLText's table is looked up before the window class is built, so the control class already
// exists when CreateControls runs. The subclass copies Window's instance size, slot count and
// entry counts, and writes only the two handlers.
void BuildTable() {
    FrameworkInitializeClasses();
    ShowURLText::Lookup_();
    ClassTable* parent = Window::Lookup_();
    ClassTable* cls = BeginSubclass(gTable, parent, "LinkWin.LinkWin", parent->instanceSize,
                                    Window::kSlotCount, kCounts);
    WriteEventHandler(cls, Window::kLayoutEvent, &Layout);
    WriteEventHandler(cls, Window::kCreateControlsEvent, &CreateControls);
}

}  // namespace

ClassTable* Lookup_() {
    return BuildOnLookup(gTable, &BuildTable);
}

Ref<Object> Open(const std::string& address, bool underline) {
    // The Qt application must exist before constructing the window creates any widget.
    QtBackend::EnsureApplication();
    gAddress = address;
    gUnderline = underline;
    Ref<Object> window = RuntimeNewObject(Lookup_());
    CallSlot(window.get(), Window::kConstructorSlot);
    return window;
}

Ref<Object> Label(Object* window) {
    Ref<String> name = String::Make("ShowURLText1");
    Ref<Object> found = Window::ControlByName_(window, name.get());
    // The name lookup can return any control, so the cast check makes sure the result is a
    // ShowURLText before callers use it as one.
    RuntimeCheckCast(found.get(), ShowURLText::Lookup_());
    return found;
}

QWidget* WidgetOf(Object* control) {
    // The dynamic_cast yields null for a pane that is not a Qt control pane, so callers get
    // nullptr instead of a bad widget pointer.
    auto* pane = dynamic_cast<QtControlPane*>(ControlPaneOf(control));
    return pane ? pane->widget() : nullptr;
}

}  // namespace LinkWin

// Qt calls the slot whose name is given here, so "open" must match UrlCatcher's slot. Setting a
// handler replaces the one registered before it, which means the catcher constructed last receives
// the URLs.
UrlCatcher::UrlCatcher() {
    for (const char* scheme : {"http", "https", "ftp", "file", "mailto"}) {
        QDesktopServices::setUrlHandler(scheme, this, "open");
    }
}

UrlCatcher::~UrlCatcher() {
    // Unregistering in the destructor means Qt no longer calls into this object once it is
    // destroyed.
    for (const char* scheme : {"http", "https", "ftp", "file", "mailto"}) {
        QDesktopServices::unsetUrlHandler(scheme);
    }
}
