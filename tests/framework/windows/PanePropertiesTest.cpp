// Every property that a user can see takes effect on the widget the moment a blob sets it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <functional>
#include <vector>

#include "platform/framework/PlatformServices.h"
#include "platform/framework/windows/Label.h"
#include "platform/framework/windows/NativeParts.h"
#include "platform/framework/windows/Window.h"
#include "platform/qt/ControlPanes.h"
#include "tests/framework/windows/TestWindow.h"

namespace {

// Finds the control by name and returns its Qt widget. It returns null when the control's pane is
// not a QtControlPane, which callers assert against.
QWidget* WidgetOf(Object* window, const char* name) {
    Ref<String> key = String::Make(name);
    Ref<Object> control = Window::ControlByName_(window, key.get());
    auto* pane = dynamic_cast<QtControlPane*>(ControlPaneOf(control.get()));
    return pane ? pane->widget() : nullptr;
}

// One check: a label for the trace, the control's name, the property blob to apply, and a test
// that is true once the widget shows the change.
struct Row {
    const char* what;
    const char* control;
    BlobWriter blob;
    std::function<bool(QWidget*)> shows;
};

// Each test gets a newly opened TestWin, which TearDown closes.
class PanePropertiesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        QtBackend::EnsureApplication();
        window = TestWin::Open();
    }
    void TearDown() override { Window::UnifiedClose_(window.get()); }
    Ref<Object> window;
};

// qobject_cast returns null if the widget is not a QLineEdit.
QLineEdit* Edit(QWidget* w) {
    return qobject_cast<QLineEdit*>(w);
}

TEST_F(PanePropertiesTest, EachVisiblePropertyReachesTheWidget) {
    const Row rows[] = {
        {"password", "Field", BlobWriter().b("Password", true),
         [](QWidget* w) { return Edit(w)->echoMode() == QLineEdit::Password; }},
        {"read-only", "Field", BlobWriter().b("ReadOnly", true),
         [](QWidget* w) { return Edit(w)->isReadOnly(); }},
        {"text limit", "Field", BlobWriter().i4("LimitText", 3),
         [](QWidget* w) { return Edit(w)->maxLength() == 3 && Edit(w)->text() == "100"; }},
        {"cue text", "Field", BlobWriter().s("CueText", "delay"),
         [](QWidget* w) { return Edit(w)->placeholderText() == "delay"; }},
        {"right aligned", "Field", BlobWriter().i4("Alignment", 3),
         [](QWidget* w) { return (Edit(w)->alignment() & Qt::AlignRight) != 0; }},
        {"field colours", "Field", BlobWriter().c("TextColor", 0x123456).c("BackColor", 0xFEDCBA),
         [](QWidget* w) {
             return w->palette().color(QPalette::Text) == QColor(0x12, 0x34, 0x56) &&
                    w->palette().color(QPalette::Base) == QColor(0xFE, 0xDC, 0xBA);
         }},
        {"disabled", "Down", BlobWriter().b("Enabled", false),
         [](QWidget* w) { return !w->isEnabled(); }},
        {"hidden", "Up", BlobWriter().b("Visible", false),
         [](QWidget* w) { return !w->isVisible(); }},
        {"bold and italic", "Up", BlobWriter().b("Bold", true).b("Italic", true),
         [](QWidget* w) { return w->font().bold() && w->font().italic(); }},
        {"caption", "Down", BlobWriter().s("Caption", "Lower"),
         [](QWidget* w) { return qobject_cast<QPushButton*>(w)->text() == "Lower"; }},
        {"moved and sized", "Caption",
         BlobWriter().i4("Left", 7).i4("Top", 9).i4("Width", 40).i4("Height", 18),
         [](QWidget* w) { return w->geometry() == QRect(7, 9, 40, 18); }},
        {"tool tip", "Caption", BlobWriter().s("HelpTag", "Delay in ms"),
         [](QWidget* w) { return w->toolTip() == "Delay in ms"; }},
    };
    // Each row must be false before its blob and true after it, so a pass comes from the blob and
    // not from a default.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // The widget is fetched before the blob, so the blob must change this same widget and not
        // replace it.
        QWidget* widget = WidgetOf(window.get(), row.control);
        ASSERT_NE(widget, nullptr);
        EXPECT_FALSE(row.shows(widget)) << "already so before the blob";
        Ref<String> key = String::Make(row.control);
        Ref<Object> control = Window::ControlByName_(window.get(), key.get());
        // The text-limit row also checks that the field's text reads 100 once the limit of 3
        // applies.
        SetProperties_(control.get(), row.blob.bytes);
        EXPECT_TRUE(row.shows(widget));
    }
}

// A design's text size is in points of a 72-pixels-to-the-inch screen: one point, one pixel.
TEST_F(PanePropertiesTest, TextSizeIsInDesignPointsOfOnePixel) {
    Ref<String> key = String::Make("Caption");
    Ref<Object> label = Window::ControlByName_(window.get(), key.get());
    const struct {
        uint8_t unit;
        float size;
        int pixels;
    } rows[] = {{0, 10.0f, 10}, {0, 17.5f, 18}, {1, 12.0f, 12},
                {2, 9.0f, 9},   {3, 0.25f, 18}, {4, 5.0f, 14}};
    for (const auto& row : rows) {
        // The unit is set before the size in each row. For example, unit 0 with 17.5 expects 18
        // pixels, the nearest whole pixel.
        Label::TextUnit::Set(label.get(), 0, row.unit);
        Label::TextSize::Set(label.get(), 0, row.size);
        // The widget is fetched again for every row, so each check reads its current font.
        EXPECT_EQ(WidgetOf(window.get(), "Caption")->font().pixelSize(), row.pixels)
            << "unit " << int(row.unit) << ", size " << row.size;
    }
}

// The window as it is drawn, at points that no control covers: its background shows there.
std::vector<QRgb> BackgroundPixels(Object* window) {
    // grab renders the whole top-level window, and the points are read from that image.
    QImage image = WidgetOf(window, "Caption")->window()->grab().toImage();
    std::vector<QRgb> pixels;
    for (QPoint at : {QPoint(4, 4), QPoint(106, 90), QPoint(205, 100), QPoint(10, 45)})
        pixels.push_back(image.pixel(at) & 0xFFFFFF);
    return pixels;
}

// Each colour must show at all four points while HasBackColor is true. Turning the flag off must
// drop the last colour, and a new BackColor set without the flag must not show either.
TEST_F(PanePropertiesTest, BackColorShowsWhileHasBackColorIsTrue) {
    // The window's own blob asks for white, which the platform's default grey is not.
    EXPECT_EQ(BackgroundPixels(window.get()), std::vector<QRgb>(4, 0xFFFFFF)) << "as it opened";
    const uint32_t colours[] = {0x20A040, 0xC03010};
    for (uint32_t rgb : colours) {
        SetProperties_(window.get(),
                       BlobWriter().b("HasBackColor", true).c("BackColor", rgb).bytes);
        EXPECT_EQ(BackgroundPixels(window.get()), std::vector<QRgb>(4, rgb)) << std::hex << rgb;
    }
    SetProperties_(window.get(), BlobWriter().b("HasBackColor", false).bytes);
    for (QRgb pixel : BackgroundPixels(window.get()))
        EXPECT_NE(pixel, colours[1]) << "the colour stayed without HasBackColor";
    SetProperties_(window.get(), BlobWriter().c("BackColor", colours[0]).bytes);
    for (QRgb pixel : BackgroundPixels(window.get()))
        EXPECT_NE(pixel, colours[0]) << "a new colour showed without HasBackColor";
}

}  // namespace
