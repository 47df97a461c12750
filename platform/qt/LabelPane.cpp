/*
 * Builds a label on a widget of its own: LabelPane writes the stored text, colour, alignment and
 * multi-line flag into LabelWidget's public fields and asks for a repaint, and paintEvent draws
 * from those fields alone. The widget also reports press, drag, release, enter and leave to
 * UserInput, following a drag only when the label's MouseDown handler took the press.
 */
#include <QEnterEvent>
#include <QMouseEvent>
#include <QPainter>

#include "platform/framework/PaneLayout.h"
#include "platform/framework/Panes.h"
#include "platform/framework/UserInput.h"
#include "platform/qt/ControlPanes.h"
#include "platform/runtime/Runtime.h"

namespace L = ControlLayout;

namespace {

// Draws the label's text itself, in exactly the stored colour, so what a setter asks for is
// what the user sees, and routes the mouse to the label through UserInput.
class LabelWidget final : public QWidget {
  public:
    LabelWidget(QWidget* parent, Object* label) : QWidget(parent), label_(label) {
        // A label never takes focus, so setTabOrder leaves it out.
        setFocusPolicy(Qt::NoFocus);
    }

    QString text;
    QColor color = Qt::black;
    int alignment = 0;
    bool multiLine = false;

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setFont(font());
        painter.setPen(color);
        // Here 1 centres and 2 right-aligns, unlike the text field's 2 and 3; other values
        // left-align.
        Qt::Alignment horizontal = alignment == 1   ? Qt::AlignHCenter
                                   : alignment == 2 ? Qt::AlignRight
                                                    : Qt::AlignLeft;
        // Multi-line text starts at the top and wraps at word breaks; single-line text is centred
        // vertically and not wrapped.
        int flags = horizontal | (multiLine ? Qt::AlignTop | Qt::TextWordWrap : Qt::AlignVCenter);
        painter.drawText(rect(), flags, text);
    }

    // Accepting the press is what makes Qt send the drag and release here; a press the handler did
    // not take, or one on a label already gone, is ignored and passes on to the parent widget.
    void mousePressEvent(QMouseEvent* event) override {
        bool taken = false;
        QPoint at = event->position().toPoint();
        WithLiveControl(
            label_, [&](Object* label) { taken = UserInput::MouseDown(label, at.x(), at.y()); });
        // Remembered so the moves and the release follow the same decision as the press.
        pressTaken_ = taken;
        event->setAccepted(taken);
    }

    // Qt sends every move and the release of an accepted press to this widget, wherever the
    // pointer is, in this widget's coordinates.
    void mouseMoveEvent(QMouseEvent* event) override {
        // Moves without a taken press, hovering included, go to the parent rather than raising
        // MouseDrag.
        if (!pressTaken_)
            return event->ignore();
        QPoint at = event->position().toPoint();
        WithLiveControl(label_,
                        [&](Object* label) { UserInput::MouseDrag(label, at.x(), at.y()); });
    }

    void mouseReleaseEvent(QMouseEvent* event) override {
        if (!pressTaken_)
            return event->ignore();
        // Cleared before MouseUp runs, so the next press starts fresh.
        pressTaken_ = false;
        QPoint at = event->position().toPoint();
        WithLiveControl(label_, [&](Object* label) { UserInput::MouseUp(label, at.x(), at.y()); });
    }

    void enterEvent(QEnterEvent*) override {
        // The label reports enter and leave from its own handlers instead of through
        // RelayEnterAndLeave.
        WithLiveControl(label_, [](Object* label) { UserInput::MouseEnter(label); });
    }

    void leaveEvent(QEvent*) override {
        WithLiveControl(label_, [](Object* label) { UserInput::MouseExit(label); });
    }

  private:
    WeakRef<Object> label_;
    bool pressTaken_ = false;
};

class LabelPane final : public QtControlPane {
  public:
    // Keeps the widget typed as LabelWidget to reach its fields; QPointer makes it null once Qt
    // deletes the widget.
    LabelPane(Object* label, LabelWidget* widget) : QtControlPane(label, widget), label_(widget) {}

  protected:
    bool applyOwn(int32_t offset) override {
        Object* self = control();
        switch (offset) {
            case L::kText: {
                std::string_view text = String::ViewOf(String::Get(self, L::kText).get());
                label_->text = QString::fromUtf8(text.data(), text.size());
                break;
            }
            case L::kTextColor:
                label_->color = ColorFromRgb(Color::Get(self, L::kTextColor));
                break;
            case L::kAlignment:
                label_->alignment = Int32::Get(self, L::kAlignment);
                break;
            case L::kMultiLine:
                label_->multiLine = Boolean::Get(self, L::kMultiLine);
                break;
            default:
                return false;
        }
        // Every handled offset repaints; unhandled ones return before asking for it.
        label_->update();
        return true;
    }

  private:
    QPointer<LabelWidget> label_;
};

}  // namespace

std::unique_ptr<ControlPane> NewLabelPane(Object* label, Object* window) {
    auto* widget = new LabelWidget(WindowContentWidget(window), label);
    auto pane = std::make_unique<LabelPane>(label, widget);
    pane->applyAll();
    return pane;
}
