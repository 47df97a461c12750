#pragma once

#include <QColor>
#include <QFont>
#include <QObject>
#include <QPointer>
#include <QWidget>
#include <cstdint>

#include "platform/framework/Panes.h"
#include "platform/framework/UserInput.h"
#include "platform/runtime/Counted.h"
#include "platform/runtime/Object.h"

// What every control pane shares: the widget (held through a QPointer, owned by its Qt parent),
// the control (weakly: the control owns the pane, never the other way round), and the
// properties that every control shows alike: geometry, Visible, Enabled, HelpTag, TabStop and the
// font block.
class QtControlPane : public ControlPane {
  public:
    QtControlPane(Object* control, QWidget* widget);
    ~QtControlPane() override;

    QWidget* widget() const { return widget_; }
    void apply(int32_t offset) final;
    // Shows every stored property; called once the derived pane is complete.
    void applyAll();
    int32_t width() const override;
    int32_t height() const override;
    void refresh() override;
    void setFocus() override;

  protected:
    // The offsets that only this kind of pane knows; answers whether it handled the offset.
    virtual bool applyOwn(int32_t offset) = 0;
    // The control, or nil once it is gone.
    Object* control() const;
    QFont storedFont() const;

  private:
    QPointer<QWidget> widget_;
    WeakRef<Object> control_;
};

// The widget inside a window's pane that controls are placed on (below any menu bar).
QWidget* WindowContentWidget(Object* window);
QColor ColorFromRgb(uint32_t rgb);
// Relays enter and leave of a control's widget to UserInput::MouseEnter / MouseExit.
void RelayEnterAndLeave(QWidget* widget, Object* control);
// Calls fn with the control if it still lives, through the framework's exception guard.
template <class F>
void WithLiveControl(const WeakRef<Object>& weak, F&& fn);

template <class F>
void WithLiveControl(const WeakRef<Object>& weak, F&& fn) {
    Ref<Object> control = weak.strong();
    if (!control)
        return;
    CallGuarded([&] { fn(control.get()); });
}
