/*
 * Builds the class tables of the window and control classes, one ctblinit_ call per class, in the
 * fixed order below, starting with Window and ending with PushButton.
 */
#include "platform/framework/WindowClasses.h"

#include "platform/framework/Control.h"
#include "platform/framework/Label.h"
#include "platform/framework/PushButton.h"
#include "platform/framework/RectControl.h"
#include "platform/framework/StaticText.h"
#include "platform/framework/TextEdit.h"
#include "platform/framework/TextField.h"
#include "platform/framework/Window.h"

void BuildWindowClassTables() {
    Window::ctblinit_();
    Control::ctblinit_();
    RectControl::ctblinit_();
    Label::ctblinit_();
    StaticText::ctblinit_();
    TextEdit::ctblinit_();
    TextField::ctblinit_();
    PushButton::ctblinit_();
}
