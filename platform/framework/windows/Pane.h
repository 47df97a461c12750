#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/Counted.h"
#include "platform/runtime/Object.h"
#include "platform/runtime/Ref.h"

// The Qt side of a control or a window as the framework sees it, without any Qt type. The panes
// live in platform/qt; the framework owns one through the object's native part and tells it which
// stored property changed. A pane holds its widget through a QPointer, so whichever side goes
// first, the widget is deleted exactly once.
class Pane {
  public:
    virtual ~Pane() = default;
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

// A window's top-level pane.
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
    virtual void setTabOrder(const std::vector<Pane*>& panes) = 0;
    virtual void focusNext(bool forward) = 0;
    enum class State { Normal, Minimized, Maximized };
    virtual void setState(State state) = 0;
};

// What every control object keeps beside its instance data (made by Control's init routine).
class ControlNative final : public NativePart {
  public:
    std::unique_ptr<Pane> pane;
    // The owning window, not counted: the window holds its controls, never the other way round.
    WeakHandle window;
    // The control's pane answered True to a press: the release goes to it wherever it happens.
    bool pressTaken = false;
    // A push button's action receivers (counted), told after each Action.
    std::vector<Ref<Object>> actionReceivers;
};

// What every window object keeps beside its instance data (made by Window's init routine).
class WindowNative final : public NativePart {
  public:
    struct Entry {
        std::string name;
        Ref<Object> control;
    };
    std::unique_ptr<WindowPane> pane;
    // The control table: each control registered under its name, in registration order.
    std::vector<Entry> controls;
    bool constructed = false;
    bool closed = false;
};

ControlNative* ControlNativeOf(Object* control);
WindowNative* WindowNativeOf(Object* window);
// The control's pane, or nullptr before CreatePane ran (or for an object without one).
Pane* PaneOf(Object* control);

// Pane makers, implemented on the Qt side. Each makes the widget as a child of the window's pane
// and shows every stored property of the control on it.
std::unique_ptr<Pane> NewLabelPane(Object* label, Object* window);
std::unique_ptr<Pane> NewButtonPane(Object* button, Object* window);
std::unique_ptr<Pane> NewTextFieldPane(Object* field, Object* window);
std::unique_ptr<WindowPane> NewWindowPane(Object* window);
