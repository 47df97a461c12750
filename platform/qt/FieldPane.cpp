/*
 * Builds the single-line text field behind a framework text field on a QLineEdit. The user's edits
 * flow out through UserInput::EditText, while the framework reads and writes text and selection
 * through the pane's overrides and pushes stored properties in through applyOwn. Selection offsets
 * are counted in the QString's UTF-16 units, not in the UTF-8 bytes the text travels in.
 */
#include <QLineEdit>
#include <QPalette>

#include "platform/framework/PaneLayout.h"
#include "platform/framework/Panes.h"
#include "platform/framework/UserInput.h"
#include "platform/qt/ControlPanes.h"
#include "platform/runtime/Runtime.h"

namespace L = ControlLayout;

namespace {

// Reads the stored string at offset as UTF-8 into a QString.
QString QStringOf(Object* self, int32_t offset) {
    std::string_view text = String::ViewOf(String::Get(self, offset).get());
    return QString::fromUtf8(text.data(), text.size());
}

class FieldPane final : public QtControlPane {
  public:
    FieldPane(Object* field, QLineEdit* widget) : QtControlPane(field, widget), edit_(widget) {
        WeakRef<Object> weak(field);
        // Only the user's edits come this way; code that sets the text raises TextChange itself.
        QObject::connect(widget, &QLineEdit::textEdited, widget, [weak](const QString& text) {
            // The UTF-8 copy lives on this lambda's stack, so the view handed to EditText stays
            // valid for the whole synchronous call.
            QByteArray utf8 = text.toUtf8();
            WithLiveControl(weak, [&](Object* f) {
                UserInput::EditText(f, std::string_view(utf8.constData(), utf8.size()));
            });
        });
        RelayEnterAndLeave(widget, field);
    }

    // Once the widget is gone the text reads as empty and setText does nothing.
    std::string text() const override { return edit_ ? edit_->text().toUtf8().toStdString() : ""; }
    void setText(std::string_view text) override {
        if (edit_)
            edit_->setText(QString::fromUtf8(text.data(), text.size()));
    }
    // Clamps start to the text, then selects at most up to its end; a length of zero or less only
    // moves the cursor. With text of 5 units, start 2 length 10 selects 3 units from 2, and start
    // 7 becomes 5.
    void setSelection(int32_t start, int32_t length) override {
        if (!edit_)
            return;
        int32_t end = static_cast<int32_t>(edit_->text().size());
        start = std::clamp(start, 0, end);
        if (length > 0) {
            edit_->setSelection(start, std::min(length, end - start));
        } else {
            edit_->setCursorPosition(start);
        }
    }
    int32_t selectionStart() const override {
        if (!edit_)
            return 0;
        // With no selection the start is where the cursor stands.
        return edit_->hasSelectedText() ? edit_->selectionStart() : edit_->cursorPosition();
    }

  protected:
    bool applyOwn(int32_t offset) override {
        Object* self = control();
        switch (offset) {
            case L::kText:
                edit_->setText(QStringOf(self, L::kText));
                return true;
            case L::kCueText:
                edit_->setPlaceholderText(QStringOf(self, L::kCueText));
                return true;
            case L::kPassword:
                edit_->setEchoMode(Boolean::Get(self, L::kPassword) ? QLineEdit::Password
                                                                    : QLineEdit::Normal);
                return true;
            case L::kReadOnly:
                edit_->setReadOnly(Boolean::Get(self, L::kReadOnly));
                return true;
            case L::kBorder:
                edit_->setFrame(Boolean::Get(self, L::kBorder));
                return true;
            case L::kLimitText: {
                int32_t limit = Int32::Get(self, L::kLimitText);
                // A limit of zero or less becomes the cap of 32767.
                edit_->setMaxLength(limit > 0 ? limit : 32767);
                return true;
            }
            case L::kAlignment: {
                // 2 centres, 3 right-aligns, any other value left-aligns; the text always sits
                // vertically centred.
                int32_t align = Int32::Get(self, L::kAlignment);
                edit_->setAlignment((align == 2   ? Qt::AlignHCenter
                                     : align == 3 ? Qt::AlignRight
                                                  : Qt::AlignLeft) |
                                    Qt::AlignVCenter);
                return true;
            }
            case L::kTextColor:
            case L::kBackColor:
            // Any of the three colour properties reapplies both colours at once.
            case L::kHasBackColor:
                applyColors(self);
                return true;
            case L::kTabStop:
                // Without TabStop the field can still be focused by a click but is skipped by Tab;
                // unlike a NoFocus widget it stays in the list setTabOrder links.
                edit_->setFocusPolicy(Boolean::Get(self, L::kTabStop) ? Qt::StrongFocus
                                                                      : Qt::ClickFocus);
                return true;
            default:
                return false;
        }
    }

  private:
    // Text colour goes to the palette's Text role and back colour to Base, the fill behind the
    // typed text.
    void applyColors(Object* self) {
        QPalette palette = edit_->palette();
        palette.setColor(QPalette::Text, ColorFromRgb(Color::Get(self, L::kTextColor)));
        palette.setColor(QPalette::Base, ColorFromRgb(Color::Get(self, L::kBackColor)));
        edit_->setPalette(palette);
    }

    QPointer<QLineEdit> edit_;
};

}  // namespace

// Same order as the other panes: the window's pane must exist for WindowContentWidget, and
// applyAll follows construction.
std::unique_ptr<ControlPane> NewTextFieldPane(Object* field, Object* window) {
    auto* widget = new QLineEdit(WindowContentWidget(window));
    auto pane = std::make_unique<FieldPane>(field, widget);
    pane->applyAll();
    return pane;
}
