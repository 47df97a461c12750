#include <QEvent>
#include <algorithm>

#include "platform/framework/PaneLayout.h"
#include "platform/framework/UserInput.h"
#include "platform/qt/ControlPanes.h"
#include "platform/runtime/Runtime.h"

namespace L = ControlLayout;

QColor ColorFromRgb(uint32_t rgb) {
    return QColor((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
}

QtControlPane::QtControlPane(Object* control, QWidget* widget)
    : widget_(widget), control_(control) {}

// The widget goes later, not now: the pane may be dropped from inside one of the widget's own
// event handlers (a click that closes the window).
QtControlPane::~QtControlPane() {
    if (widget_) {
        widget_->hide();
        widget_->deleteLater();
    }
}

Object* QtControlPane::control() const {
    return control_.get();
}

namespace {
// Text sizes come from a design laid out on a screen of 72 pixels to the inch, where a point is a
// pixel. Taking a design point as a typographic point of this screen (96 to the inch, as a rule)
// would draw every sized text a third larger than the control it was laid out for, and clip it.
// Units: 0 the default and 2 points, 1 pixels, 3 inches, 4 millimetres.
int DesignPixels(float size, uint8_t unit) {
    double pixels = size;
    if (unit == 3)
        pixels = size * 72.0;
    else if (unit == 4)
        pixels = size * 72.0 / 25.4;
    return std::max(1, static_cast<int>(pixels + 0.5));
}
}  // namespace

QFont QtControlPane::storedFont() const {
    Object* self = control();
    QFont font = widget_ && widget_->parentWidget() ? widget_->parentWidget()->font() : QFont();
    if (!self)
        return font;
    std::string_view family = String::ViewOf(String::Get(self, L::kTextFont).get());
    if (!family.empty() && family != "System")
        font.setFamily(QString::fromUtf8(family.data(), family.size()));
    float size = Single::Get(self, L::kTextSize);
    if (size > 0)
        font.setPixelSize(DesignPixels(size, self->field<uint8_t>(L::kTextUnit)));
    font.setBold(Boolean::Get(self, L::kBold));
    font.setItalic(Boolean::Get(self, L::kItalic));
    font.setUnderline(Boolean::Get(self, L::kUnderline));
    return font;
}

void QtControlPane::apply(int32_t offset) {
    Object* self = control();
    if (!widget_ || !self)
        return;
    switch (offset) {
        case L::kLeft:
        case L::kTop:
        case L::kWidth:
        case L::kHeight:
            widget_->setGeometry(Int32::Get(self, L::kLeft), Int32::Get(self, L::kTop),
                                 Int32::Get(self, L::kWidth), Int32::Get(self, L::kHeight));
            return;
        case L::kVisible:
            widget_->setVisible(Boolean::Get(self, L::kVisible));
            return;
        case L::kEnabled:
            widget_->setEnabled(Boolean::Get(self, L::kEnabled));
            return;
        case L::kHelpTag: {
            std::string_view tip = String::ViewOf(String::Get(self, L::kHelpTag).get());
            widget_->setToolTip(QString::fromUtf8(tip.data(), tip.size()));
            return;
        }
        default:
            break;
    }
    if (applyOwn(offset))
        return;
    switch (offset) {
        case L::kTextFont:
        case L::kTextSize:
        case L::kTextUnit:
        case L::kBold:
        case L::kItalic:
        case L::kUnderline:
            widget_->setFont(storedFont());
            return;
        default:
            return;
    }
}

void QtControlPane::applyAll() {
    Object* self = control();
    if (!self)
        return;
    const int32_t common[] = {L::kLeft, L::kHelpTag, L::kEnabled, L::kTabStop, L::kTextFont};
    for (int32_t offset : common)
        apply(offset);
    for (int32_t offset = L::kText; offset < self->size(); ++offset)
        applyOwn(offset);
    apply(L::kVisible);
}

int32_t QtControlPane::width() const {
    return widget_ ? widget_->width() : 0;
}
int32_t QtControlPane::height() const {
    return widget_ ? widget_->height() : 0;
}

void QtControlPane::refresh() {
    if (widget_)
        widget_->update();
}

void QtControlPane::setFocus() {
    if (widget_)
        widget_->setFocus(Qt::OtherFocusReason);
}

namespace {

class EnterLeaveRelay final : public QObject {
  public:
    EnterLeaveRelay(QWidget* widget, Object* control) : QObject(widget), control_(control) {}

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Enter) {
            WithLiveControl(control_, [](Object* c) { UserInput::MouseEnter(c); });
        } else if (event->type() == QEvent::Leave) {
            WithLiveControl(control_, [](Object* c) { UserInput::MouseExit(c); });
        }
        return false;
    }

  private:
    WeakRef<Object> control_;
};

}  // namespace

void RelayEnterAndLeave(QWidget* widget, Object* control) {
    widget->installEventFilter(new EnterLeaveRelay(widget, control));
}
