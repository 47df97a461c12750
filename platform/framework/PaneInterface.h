#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class Object;

// The boundary between the framework and its Qt side (platform/qt), which includes this header
// and no other of the framework. Everything here names no Qt type and no framework class:
// - the panes: what the framework asks of a control's or a window's widget, and their makers;
// - the platform timer behind a Timer, the application object and its event loop, URL opening
//   (all implemented in platform/qt);
// - where the window and control classes store the properties that the panes show;
// - what the user did in a pane, handed to the framework (implemented in platform/framework),
//   and the exception guard that every such call goes through.

// Where the framework's window and control classes keep their properties in an object's instance
// data. Every property that a design-time blob can set is a stored field here, so a value set
// before the Qt pane exists is simply found in the instance when the pane is made. The Qt panes
// read these offsets; the setters store first and then tell the pane which offset changed.
namespace ControlLayout {

// Control
constexpr int32_t kName = 24;   // s
constexpr int32_t kIndex = 28;  // i4
constexpr int32_t kControlSize = 32;

// RectControl
constexpr int32_t kLeft = 32;
constexpr int32_t kTop = 36;
constexpr int32_t kWidth = 40;
constexpr int32_t kHeight = 44;
constexpr int32_t kLockLeft = 48;
constexpr int32_t kLockTop = 49;
constexpr int32_t kLockRight = 50;
constexpr int32_t kLockBottom = 51;
constexpr int32_t kTabPanelIndex = 52;
constexpr int32_t kTabIndex = 56;
constexpr int32_t kTabStop = 60;
constexpr int32_t kVisible = 61;
constexpr int32_t kEnabled = 62;
constexpr int32_t kAutoDeactivate = 63;
constexpr int32_t kInitialParent = 64;  // s
constexpr int32_t kHelpTag = 68;        // s
constexpr int32_t kRectControlSize = 72;

// The text block that labels, buttons and text fields share, at the same offsets in each.
constexpr int32_t kText = 72;       // s: Text of a label or field, Caption of a button
constexpr int32_t kAlignment = 76;  // i4: TextAlign / Alignment; ButtonStyle in a button
constexpr int32_t kTextColor = 80;  // c
constexpr int32_t kBackColor = 84;  // c
constexpr int32_t kTextFont = 88;   // s
constexpr int32_t kTextSize = 92;   // f4, 0 for the platform's size
constexpr int32_t kTextUnit = 96;   // u1 FontUnits
constexpr int32_t kBold = 97;       // b
constexpr int32_t kItalic = 98;     // b
constexpr int32_t kUnderline = 99;  // b
constexpr int32_t kHasBackColor = 100;
constexpr int32_t kDataSource = 104;  // s
constexpr int32_t kDataField = 108;   // s

// Label
constexpr int32_t kMultiLine = 101;
constexpr int32_t kSelectable = 102;
constexpr int32_t kTransparent = 103;
constexpr int32_t kLabelSize = 160;

// PushButton
constexpr int32_t kDefault = 101;
constexpr int32_t kCancel = 102;
constexpr int32_t kPushButtonSize = 112;

// TextEdit and TextField
constexpr int32_t kBorder = 101;
constexpr int32_t kReadOnly = 102;
constexpr int32_t kUseFocusRing = 103;
constexpr int32_t kLimitText = 112;  // i4, 0 for no limit
constexpr int32_t kFormat = 116;     // s
constexpr int32_t kSpellCheck = 120;
constexpr int32_t kPassword = 121;
constexpr int32_t kAcceptTabs = 122;
constexpr int32_t kCueText = 124;  // s
constexpr int32_t kMask = 128;     // s
constexpr int32_t kSelStart = 132;
constexpr int32_t kSelLength = 136;
constexpr int32_t kTextEditSize = 140;

}  // namespace ControlLayout

namespace WindowLayout {

constexpr int32_t kPlacement = 24;
constexpr int32_t kWidth = 28;
constexpr int32_t kHeight = 32;
constexpr int32_t kMinWidth = 36;
constexpr int32_t kMinHeight = 40;
constexpr int32_t kMaxWidth = 44;
constexpr int32_t kMaxHeight = 48;
constexpr int32_t kFrame = 52;
constexpr int32_t kComposite = 56;
constexpr int32_t kHasBackColor = 57;
constexpr int32_t kVisible = 58;
constexpr int32_t kFullScreen = 59;
constexpr int32_t kBackColor = 60;  // c
constexpr int32_t kTitle = 64;      // s
constexpr int32_t kMenuBarVisible = 68;
constexpr int32_t kCloseButton = 69;
constexpr int32_t kResizeable = 70;
constexpr int32_t kLiveResize = 71;
constexpr int32_t kMaximizeButton = 72;
constexpr int32_t kMinimizeButton = 73;
constexpr int32_t kContentsChanged = 74;
constexpr int32_t kMacProcId = 76;
constexpr int32_t kLeft = 80;
constexpr int32_t kTop = 84;
constexpr int32_t kMenuBar = 88;  // o<MenuBar>, counted
constexpr int32_t kInstanceSize = 204;

}  // namespace WindowLayout

// A control's widget as the framework sees it. The framework owns one through the control's
// native part and tells it which stored property changed. A pane holds its widget through a
// QPointer, so whichever side goes first, the widget is deleted exactly once.
class ControlPane {
  public:
    virtual ~ControlPane() = default;
    // The stored property at this offset of the object's instance data changed: show it.
    virtual void apply(int32_t offset) = 0;
    // The widget's current size in pixels.
    virtual int32_t width() const = 0;
    virtual int32_t height() const = 0;
    virtual void refresh() = 0;
    virtual void setFocus() = 0;
    // Text fields only: the text as the widget holds it, and the caret.
    virtual std::string text() const { return {}; }
    virtual void setText(std::string_view) {}
    virtual void setSelection(int32_t /*start*/, int32_t /*length*/) {}
    virtual int32_t selectionStart() const { return 0; }
};

// A window's top-level widget.
class WindowPane {
  public:
    virtual ~WindowPane() = default;
    virtual void apply(int32_t offset) = 0;
    virtual void setShown(bool shown) = 0;
    virtual bool isShown() const = 0;
    // Asks the platform to close the window as if the user had clicked its close button.
    virtual void requestClose() = 0;
    virtual int32_t width() const = 0;
    virtual int32_t height() const = 0;
    virtual void refresh() = 0;
    // Keyboard focus visits these controls' panes in this order.
    virtual void setTabOrder(const std::vector<ControlPane*>& panes) = 0;
    virtual void focusNext(bool forward) = 0;
    enum class State { Normal, Minimized, Maximized };
    virtual void setState(State state) = 0;
};

// Pane makers, implemented on the Qt side. Each makes the widget as a child of the window's pane
// and shows every stored property of the control on it.
std::unique_ptr<ControlPane> NewLabelPane(Object* label, Object* window);
std::unique_ptr<ControlPane> NewButtonPane(Object* button, Object* window);
std::unique_ptr<ControlPane> NewTextFieldPane(Object* field, Object* window);
std::unique_ptr<WindowPane> NewWindowPane(Object* window);

// The platform timer behind a framework Timer: on Qt a precise QTimer, whose repeating ticks are
// scheduled from the previous deadline, not from when the last tick was handled, so they do not
// drift. Lives on the main thread; owned by the Timer object's native part.
class PlatformTimer {
  public:
    virtual ~PlatformTimer() = default;
    // Starts (or restarts) the countdown: repeating when `repeating`, else one expiry. A period
    // below 1 ms is taken as 1 ms.
    virtual void start(int32_t periodMs, bool repeating) = 0;
    virtual void stop() = 0;
    virtual bool isActive() const = 0;
    virtual int32_t interval() const = 0;
    virtual bool isSingleShot() const = 0;
    // True when the platform's timer is of the precise kind.
    virtual bool isPrecise() const = 0;
};

// onTick runs on the event loop at every expiry.
std::unique_ptr<PlatformTimer> NewPlatformTimer(std::function<void()> onTick);

// The framework's one QApplication, its event loop and the desktop's URL handlers.
namespace QtBackend {

// Creates the QApplication when no Qt application object exists, with an argument vector of its
// own (the process's arguments are not the framework's to read). Closing the last window never
// ends the loop by itself: the framework decides that through AutoQuit.
void EnsureApplication();
bool HasApplication();

// Runs the event loop until QuitEventLoop; returns its exit code.
int RunEventLoop();
void QuitEventLoop();

// Queues fn to run once on the main thread's event loop.
void PostToEventLoop(std::function<void()> fn);

// Handles pending events for at most `milliseconds`; with wait, blocks until one arrives.
void ProcessEvents(int32_t milliseconds, bool wait);

// True when the address is one the framework hands to the desktop: a well-formed absolute URL
// of the schemes http or https (with a host) or mailto. Everything else, the empty text included,
// is refused, so a file or command address can never be started through the desktop's handlers.
bool IsOpenableUrl(std::string_view address);

// Hands an openable address to QDesktopServices::openUrl (never to a shell); returns whether it
// was handed over and the desktop accepted it. A refused address opens nothing.
bool OpenUrl(std::string_view address);

}  // namespace QtBackend

// What the Qt side reads of a window beyond its stored properties.
// The window's pane, or nullptr before it has one (or for an object that is no window).
WindowPane* WindowPaneOf(Object* window);
// Whether the window's constructor has finished: before, Visible only waits for it.
bool IsWindowConstructed(Object* window);
// The titles of the menus that the window's menu bar shows; empty when the bar takes no room
// (no bar, MenuBarVisible off, or no visible menu).
std::vector<std::string> ShownMenuTitles(Object* window);

// What the user did in a pane, handed to the framework. Call these through CallGuarded (the
// panes do, with WithLiveControl); CloseWindow guards itself, since whether the window closed
// is read after a handler's exception too. Positions are in the control's own coordinates.
namespace UserInput {
// Press, drag and release go through the control's _MouseEvents record (a control whose class
// has none gets nothing, and a press then answers False); enter and exit go to
// RectControl._MouseEnter and _MouseExit (events 4 and 5).
bool MouseDown(Object* control, int32_t x, int32_t y);
void MouseDrag(Object* control, int32_t x, int32_t y);
void MouseUp(Object* control, int32_t x, int32_t y);
void MouseEnter(Object* control);
void MouseExit(Object* control);
// The close button: the window's close path runs (CancelClose may refuse, and an exception in a
// handler, which the guard reports, keeps the window open unless it had closed for good).
// Answers whether it closed.
bool CloseWindow(Object* window);
// A click raises the button's Action through its _CallAction slot.
void ClickButton(Object* button);
// The user changed a text field's text: it is stored and TextChange is raised.
void EditText(Object* field, std::string_view text);
}  // namespace UserInput

// The guard through which the framework calls every handler that it raises from the event loop
// (clicks, text changes, ticks, mouse, window events, the application's Open). It behaves as the
// application's member "_CallFunctionWithExceptionHandling" does:
// - an EndException or ThreadEndException that comes out is dropped silently;
// - any other RuntimeException goes to the handler of event 8 "UnhandledException" of the
//   registered application object when it has one; when it has none, or the handler answers
//   False, to RuntimeUnhandledException (one line on standard error naming the class and message);
// - a C++ exception of another kind is reported on standard error the same way.
// Nothing leaves the guard, so the event loop goes on and the window stays usable.
void CallGuardedFunction(const std::function<void()>& fn);

template <class F>
void CallGuarded(F&& fn) {
    CallGuardedFunction(std::function<void()>(std::forward<F>(fn)));
}
