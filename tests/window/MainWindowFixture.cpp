/*
 * Shared fixture for the main-window tests. SetUp starts the Qt application, the runtime and the
 * module. openWindow builds the window through MainWin's accessor, and TearDown closes it before
 * finalizing the module and the runtime. The helpers read the stored delay and the field's state
 * directly from the objects, and drive the Qt widgets behind the controls with QTest, so the
 * handlers run as they would from real input. SentSeconds extracts the double from a line that the
 * receiver reports.
 */
#include "tests/window/MainWindowFixture.h"

#include <QLineEdit>
#include <QTest>
#include <bit>
#include <cstdlib>

#include "app/Startup.h"
#include "platform/framework/PlatformServices.h"
#include "platform/framework/core/RunLoop.h"
#include "platform/framework/windows/NativeParts.h"
#include "platform/framework/windows/TextField.h"
#include "platform/framework/windows/Window.h"
#include "platform/qt/ControlPanes.h"
#include "window/MainWin.h"

void MainWindowTest::SetUp() {
    QtBackend::EnsureApplication();
    RuntimeInit();
    ModuleInitialize();
}

void MainWindowTest::openWindow() {
    window = MainWin::MainWin();
    ASSERT_TRUE(window);
}

void MainWindowTest::TearDown() {
    // Closed through the window's own close slot before the Ref is dropped, while the module is
    // still initialized.
    if (window)
        CallSlot(window.get(), Window::kUnifiedCloseSlot);
    window.reset();
    ModuleFinalize();
    RuntimeExit();
}

int32_t MainWindowTest::delay() const {
    return Int32::Get(window.get(), MainWin::kDelayValueOffset);
}

std::string MainWindowTest::fieldText() const {
    Ref<Object> field = MainWin::Controls::delayField(window.get());
    return std::string(String::ViewOf(TextField::Text::Get(field.get(), 0).get()));
}

int32_t MainWindowTest::caret() const {
    Ref<Object> field = MainWin::Controls::delayField(window.get());
    return TextField::SelStart::Get(field.get(), 0);
}

QWidget* MainWindowTest::widget(const char* control) const {
    Ref<String> name = String::Make(control);
    Ref<Object> found = Window::ControlByName_(window.get(), name.get());
    // A control with no Qt pane, such as the timer, and a name that matches nothing both give
    // nullptr.
    auto* pane = dynamic_cast<QtControlPane*>(ControlPaneOf(found.get()));
    return pane ? pane->widget() : nullptr;
}

void MainWindowTest::click(const char* button) const {
    QWidget* target = widget(button);
    ASSERT_NE(target, nullptr) << button;
    QTest::mouseClick(target, Qt::LeftButton);
}

void MainWindowTest::type(const std::string& text) const {
    auto* field = qobject_cast<QLineEdit*>(widget("delayField"));
    ASSERT_NE(field, nullptr);
    field->setFocus();
    // Selecting all first makes the keys replace the whole text. An empty text becomes one
    // Backspace on the selection, since typing nothing would leave the text unchanged.
    field->selectAll();
    if (text.empty())
        QTest::keyClick(field, Qt::Key_Backspace);
    else
        QTest::keyClicks(field, QString::fromStdString(text));
}

// Returns nullopt unless the line carries the command words, the property marker and the data
// marker. The hex digits after the data marker are the double's raw 64 bits, so a value such as
// 0.1 (bits 3fb999999999999a) arrives exact and compares with ==.
std::optional<double> SentSeconds(const std::string& line) {
    const std::string property = "s:\"seld\"=(s:\"type\",v:s:\"ASyO\")";
    const std::string data = "s:\"data\"=(s:\"doub\",v:d:";
    if (line.find("args=s:\"core\" s:\"setd\"") == std::string::npos ||
        line.find(property) == std::string::npos) {
        return std::nullopt;
    }
    size_t at = line.find(data);
    if (at == std::string::npos)
        return std::nullopt;
    uint64_t bits = std::strtoull(line.c_str() + at + data.size(), nullptr, 16);
    return std::bit_cast<double>(bits);
}
