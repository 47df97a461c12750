/*
 * Builds the Qt top-level window behind a framework window. QtWindowPane owns a WindowWidget, a
 * menu strip over a content widget, and maps the window's stored properties onto it through apply,
 * where each branch rereads its whole group of fields. Control panes find the content widget
 * through WindowContentWidget, so the window's pane must exist before any control's, and the
 * user's close is routed back to UserInput::CloseWindow.
 */
#include <QCloseEvent>
#include <QMenuBar>
#include <QPalette>

#include "platform/framework/PaneLayout.h"
#include "platform/framework/Panes.h"
#include "platform/framework/UserInput.h"
#include "platform/qt/ControlPanes.h"
#include "platform/runtime/Runtime.h"

namespace W = WindowLayout;

namespace {

// The top-level widget: a menu strip (hidden while the bar is empty) above the content widget on
// which the controls stand, at the window's own coordinates.
class WindowWidget final : public QWidget {
  public:
    // No parent and Qt::Window make this a top-level window with no Qt owner, so the pane's
    // destructor deletes it.
    explicit WindowWidget(Object* window) : QWidget(nullptr, Qt::Window), window_(window) {
        menu = new QMenuBar(this);
        // Hidden until applyMenuBar finds at least one menu title.
        menu->hide();
        // Controls are parented here, so their coordinates start below the strip.
        content = new QWidget(this);
    }

    QPointer<QMenuBar> menu;
    QPointer<QWidget> content;

  protected:
    // The user's close goes through the window's close path, which may keep it open.
    void closeEvent(QCloseEvent* event) override {
        Ref<Object> window = window_.strong();
        // A window already gone closes freely; otherwise CloseWindow's answer decides whether Qt
        // closes it.
        event->setAccepted(!window || UserInput::CloseWindow(window.get()));
    }

  private:
    WeakRef<Object> window_;
};

class QtWindowPane final : public WindowPane {
  public:
    explicit QtWindowPane(Object* window) : window_(window), widget_(new WindowWidget(window)) {}

    // Hidden at once and deleted on a later loop pass, as the control panes do with their widgets.
    ~QtWindowPane() override {
        if (widget_) {
            widget_->hide();
            widget_->deleteLater();
        }
    }

    QWidget* content() const { return widget_ ? widget_->content.data() : nullptr; }

    // One offset per group is enough, as each branch reads every field of its group; Visible is
    // left out and is shown only through its own apply.
    void applyAll() {
        const int32_t offsets[] = {W::kTitle, W::kBackColor,   W::kMenuBar,
                                   W::kWidth, W::kCloseButton, W::kLeft};
        for (int32_t offset : offsets)
            apply(offset);
    }

    void apply(int32_t offset) override {
        Object* self = window();
        if (!widget_ || !self)
            return;
        switch (offset) {
            case W::kTitle: {
                std::string_view title = String::ViewOf(String::Get(self, W::kTitle).get());
                widget_->setWindowTitle(QString::fromUtf8(title.data(), title.size()));
                return;
            }
            case W::kHasBackColor:
            case W::kBackColor:
                return applyBackground(self);
            // The strip's height moves the content, so the size is reapplied after it.
            case W::kMenuBar:
            case W::kMenuBarVisible:
                applyMenuBar(self);
                return applySize(self);
            case W::kWidth:
            case W::kHeight:
            case W::kMinWidth:
            case W::kMinHeight:
            case W::kMaxWidth:
            case W::kMaxHeight:
            case W::kResizeable:
                return applySize(self);
            case W::kCloseButton:
            case W::kMinimizeButton:
            case W::kMaximizeButton:
                return applyFlags(self);
            case W::kLeft:
            case W::kTop:
                // Placement is the platform's until the window is given a position.
                if (Int32::Get(self, W::kLeft) || Int32::Get(self, W::kTop)) {
                    // Left 0 Top 0 leaves the position to the platform; Left 0 Top 40 moves the
                    // window to (0, 40).
                    widget_->move(Int32::Get(self, W::kLeft), Int32::Get(self, W::kTop));
                }
                return;
            case W::kVisible:
                // Before the constructor has finished, Visible only waits for it.
                if (IsWindowConstructed(self))
                    setShown(Boolean::Get(self, W::kVisible));
                return;
            default:
                return;
        }
    }

    // Hiding wins over everything; shown with FullScreen set goes full screen, else a plain show.
    // A window already gone still hides or shows, just never full screen.
    void setShown(bool shown) override {
        Object* self = window();
        if (!widget_)
            return;
        if (!shown)
            return widget_->hide();
        if (self && Boolean::Get(self, W::kFullScreen))
            return widget_->showFullScreen();
        widget_->show();
    }
    bool isShown() const override { return widget_ && widget_->isVisible(); }
    void requestClose() override {
        if (widget_)
            widget_->close();
    }
    int32_t width() const override { return widget_ ? widget_->width() : 0; }
    int32_t height() const override { return widget_ ? widget_->height() : 0; }
    void refresh() override {
        if (widget_)
            widget_->update();
    }

    // Links consecutive focusable widgets in the given order; panes not on Qt and NoFocus widgets
    // are skipped without breaking the chain. For panes A (NoFocus), B and C only B is linked to
    // C.
    void setTabOrder(const std::vector<ControlPane*>& panes) override {
        QWidget* previous = nullptr;
        for (ControlPane* pane : panes) {
            auto* control = dynamic_cast<QtControlPane*>(pane);
            QWidget* next = control ? control->widget() : nullptr;
            if (!next || next->focusPolicy() == Qt::NoFocus)
                continue;
            if (previous)
                QWidget::setTabOrder(previous, next);
            previous = next;
        }
    }

    void focusNext(bool forward) override {
        if (!widget_)
            return;
        // Nothing moves while no widget of the window has focus.
        QWidget* current = widget_->focusWidget();
        if (!current)
            return;
        QWidget* target = forward ? current->nextInFocusChain() : current->previousInFocusChain();
        if (target)
            target->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    }

    void setState(State state) override {
        if (!widget_)
            return;
        // Any state but Minimized or Maximized restores the normal size.
        if (state == State::Minimized)
            return widget_->showMinimized();
        if (state == State::Maximized)
            return widget_->showMaximized();
        widget_->showNormal();
    }

  private:
    Object* window() const { return window_.get(); }

    // Zero while the strip is hidden, so Width and Height always describe the content area.
    int menuHeight() const {
        return widget_->menu && !widget_->menu->isHidden() ? widget_->menu->sizeHint().height() : 0;
    }

    // The stored size is the content's; the window grows by the strip. With Width 300, Height 200
    // and a 24-pixel strip, content is at (0, 24, 300, 200), the strip at (0, 0, 300, 24), and a
    // non-resizeable window is fixed at 300 by 224.
    void applySize(Object* self) {
        int top = menuHeight();
        int width = Int32::Get(self, W::kWidth);
        int height = Int32::Get(self, W::kHeight);
        widget_->content->setGeometry(0, top, width, height);
        if (widget_->menu)
            widget_->menu->setGeometry(0, 0, width, top);
        if (!Boolean::Get(self, W::kResizeable)) {
            widget_->setFixedSize(width, height + top);
            return;
        }
        // Only the heights take the strip; the widths are passed as stored.
        widget_->setMinimumSize(Int32::Get(self, W::kMinWidth),
                                Int32::Get(self, W::kMinHeight) + top);
        widget_->setMaximumSize(Int32::Get(self, W::kMaxWidth),
                                Int32::Get(self, W::kMaxHeight) + top);
        widget_->resize(width, height + top);
    }

    void applyFlags(Object* self) {
        // CustomizeWindowHint makes the title bar show only the buttons added below; the title
        // itself is always shown.
        Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
        if (Boolean::Get(self, W::kCloseButton))
            flags |= Qt::WindowCloseButtonHint;
        if (Boolean::Get(self, W::kMinimizeButton))
            flags |= Qt::WindowMinimizeButtonHint;
        if (Boolean::Get(self, W::kMaximizeButton))
            flags |= Qt::WindowMaximizeButtonHint;
        // Visibility is read before the flags change so it can be restored after it.
        bool shown = widget_->isVisible();
        widget_->setWindowFlags(flags);
        if (shown)
            widget_->show();  // a change of flags hides a top-level widget
    }

    void applyBackground(Object* self) {
        // Without an own colour the widget returns to a default palette and does not fill its
        // background.
        bool own = Boolean::Get(self, W::kHasBackColor);
        QPalette palette = widget_->palette();
        if (own)
            palette.setColor(QPalette::Window, ColorFromRgb(Color::Get(self, W::kBackColor)));
        widget_->setPalette(own ? palette : QPalette());
        widget_->setAutoFillBackground(own);
    }

    // A bar without menus takes no room: the strip stays hidden and the content starts at 0.
    void applyMenuBar(Object* self) {
        QMenuBar* strip = widget_->menu;
        // The strip is rebuilt from scratch on every call, holding only the titles ShownMenuTitles
        // gives.
        strip->clear();
        std::vector<std::string> titles = ShownMenuTitles(self);
        for (const std::string& title : titles)
            strip->addMenu(QString::fromUtf8(title.data(), static_cast<qsizetype>(title.size())));
        strip->setVisible(!titles.empty());
    }

    WeakRef<Object> window_;
    QPointer<WindowWidget> widget_;
};

}  // namespace

// Applies the stored properties at once; Visible waits for the window's constructor to finish.
std::unique_ptr<WindowPane> NewWindowPane(Object* window) {
    auto pane = std::make_unique<QtWindowPane>(window);
    pane->applyAll();
    return pane;
}

QWidget* WindowContentWidget(Object* window) {
    auto* pane = dynamic_cast<QtWindowPane*>(WindowPaneOf(window));
    // Raises a runtime exception when the window has no Qt pane or its content widget is gone, so
    // a control cannot be created before its window's pane.
    if (!pane || !pane->content())
        RaiseRuntimeException("the window has no pane to place a control on");
    return pane->content();
}
