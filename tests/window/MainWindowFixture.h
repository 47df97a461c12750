#pragma once

#include <gtest/gtest.h>

#include <QWidget>
#include <optional>
#include <string>

#include "platform/runtime/Runtime.h"

// The main window made as start-up makes it: the runtime initialised, every class table built,
// the Qt application in place, then the accessor. TearDown closes the window and finalises.
class MainWindowTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;
    // Makes the window; a test that changes the class first calls it itself.
    void openWindow();

    int32_t delay() const;
    std::string fieldText() const;
    int32_t caret() const;
    // The widget behind the control of that name.
    QWidget* widget(const char* control) const;
    // A real mouse click on the named button's widget.
    void click(const char* button) const;
    // Replaces the field's text the way a user does: select all, then type (nothing: delete).
    void type(const std::string& text) const;

    Ref<Object> window;
};

// The seconds carried under "data" by a call as the test receiver prints it, or nothing when the
// line is no "core"/"setd" of EyeTV's "ASyO".
std::optional<double> SentSeconds(const std::string& receiverLine);
