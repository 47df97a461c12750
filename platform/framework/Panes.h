#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class Object;

// Part of the pane interface (see PaneLayout.h): what the framework asks of a window's or a
// control's widget, the makers of those widgets (implemented in platform/qt), and what the Qt side
// reads of a window beyond its stored properties (implemented in platform/framework).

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

// What the Qt side reads of a window beyond its stored properties.
// The window's pane, or nullptr before it has one (or for an object that is no window).
WindowPane* WindowPaneOf(Object* window);
// Whether the window's constructor has finished: before, Visible only waits for it.
bool IsWindowConstructed(Object* window);
// The titles of the menus that the window's menu bar shows; empty when the bar takes no room
// (no bar, MenuBarVisible off, or no visible menu).
std::vector<std::string> ShownMenuTitles(Object* window);
