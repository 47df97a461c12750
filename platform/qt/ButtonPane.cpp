/*
 * Builds the Qt push button behind a framework button: the pane connects the widget's click to
 * UserInput::ClickButton, relays enter and leave, and maps the button's own stored properties
 * (caption, default, tab stop) onto the widget, leaving the shared ones to QtControlPane.
 */
#include <QPushButton>

#include "platform/framework/PaneLayout.h"
#include "platform/framework/Panes.h"
#include "platform/framework/UserInput.h"
#include "platform/qt/ControlPanes.h"
#include "platform/runtime/Runtime.h"

namespace L = ControlLayout;

namespace {

class ButtonPane final : public QtControlPane {
  public:
    ButtonPane(Object* button, QPushButton* widget)
        : QtControlPane(button, widget), button_(widget) {
        // The connection holds only a weak reference, so the button can be freed while its widget
        // waits for deleteLater; a click arriving then does nothing.
        WeakRef<Object> weak(button);
        // A click raises Action, guarded like every event.
        QObject::connect(widget, &QPushButton::clicked, widget, [weak] {
            WithLiveControl(weak, [](Object* b) { UserInput::ClickButton(b); });
        });
        RelayEnterAndLeave(widget, button);
    }

  protected:
    bool applyOwn(int32_t offset) override {
        Object* self = control();
        switch (offset) {
            case L::kText: {
                std::string_view caption = String::ViewOf(String::Get(self, L::kText).get());
                button_->setText(QString::fromUtf8(caption.data(), caption.size()));
                return true;
            }
            case L::kDefault:
                button_->setDefault(Boolean::Get(self, L::kDefault));
                return true;
            // Without TabStop the button takes no focus at all, by click or by Tab, and the
            // window's setTabOrder leaves it out of the chain.
            case L::kTabStop:
                button_->setFocusPolicy(Boolean::Get(self, L::kTabStop) ? Qt::StrongFocus
                                                                        : Qt::NoFocus);
                return true;
            // False lets QtControlPane::apply go on to the font properties.
            default:
                return false;
        }
    }

  private:
    QPointer<QPushButton> button_;
};

}  // namespace

// The window's pane must exist first, since WindowContentWidget raises a runtime exception
// otherwise; applyAll runs only after make_unique so the virtual applyOwn reaches ButtonPane.
std::unique_ptr<ControlPane> NewButtonPane(Object* button, Object* window) {
    auto* widget = new QPushButton(WindowContentWidget(window));
    auto pane = std::make_unique<ButtonPane>(button, widget);
    pane->applyAll();
    return pane;
}
