// The window and its controls on screen, under the offscreen platform: the window's title and size,
// and each control's place in the window and the text that it shows, against the design.
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <array>

#include "platform/framework/windows/Window.h"
#include "tests/support/BlobWriter.h"
#include "tests/window/MainWindowFixture.h"
#include "tests/window/WindowDesign.h"

namespace {

using GeometryTest = MainWindowTest;

// Left, top, width and height, in a form that a failure prints legibly.
std::array<int, 4> Place(int left, int top, int width, int height) {
    return {left, top, width, height};
}

// A label draws its text itself and has no text that its widget can be asked for; so what it
// draws is compared with what it draws once the expected text is set on it, and with what it draws
// with no text at all, which shows that the comparison tells texts apart.
void ExpectDrawsText(Object* label, QWidget* widget, const char* text) {
    QImage shown = widget->grab().toImage();
    SetProperties_(label, BlobWriter().s("Text", "").bytes);
    QImage blank = widget->grab().toImage();
    SetProperties_(label, BlobWriter().s("Text", text).bytes);
    EXPECT_FALSE(shown == blank) << "draws no text";
    EXPECT_TRUE(shown == widget->grab().toImage()) << "draws another text than \"" << text << "\"";
}

TEST_F(GeometryTest, EachWidgetStandsAndReadsAsDesigned) {
    openWindow();
    QWidget* first = widget(kDesignedControls[0].name);
    ASSERT_NE(first, nullptr);
    QWidget* top = first->window();
    EXPECT_EQ(top->windowTitle().toStdString(), kDesignedWindow.text);
    EXPECT_EQ(top->width(), *kDesignedWindow.width);
    EXPECT_EQ(top->height(), *kDesignedWindow.height);
    for (const Designed& control : kDesignedControls) {
        SCOPED_TRACE(control.name);
        QWidget* shown = widget(control.name);
        if (!control.left) {
            EXPECT_EQ(shown, nullptr) << "a widget for a control that the design does not place";
            continue;
        }
        ASSERT_NE(shown, nullptr);
        QPoint at = shown->mapTo(top, QPoint(0, 0));
        EXPECT_EQ(Place(at.x(), at.y(), shown->width(), shown->height()),
                  Place(*control.left, *control.top, *control.width, *control.height));
        if (auto* button = qobject_cast<QPushButton*>(shown)) {
            EXPECT_EQ(button->text().toStdString(), control.text);
        } else if (auto* field = qobject_cast<QLineEdit*>(shown)) {
            EXPECT_EQ(field->text().toStdString(), control.text);
        } else {
            Ref<String> name = String::Make(control.name);
            Ref<Object> label = Window::ControlByName_(window.get(), name.get());
            ExpectDrawsText(label.get(), shown, control.text);
        }
    }
}

}  // namespace
