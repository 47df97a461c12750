/*
 * Builds the class tables of the window and control classes by calling each class's ctblinit_ in
 * turn.
 */
#include "platform/framework/windows/WindowClasses.h"

#include "platform/framework/windows/Control.h"
#include "platform/framework/windows/Label.h"
#include "platform/framework/windows/PushButton.h"
#include "platform/framework/windows/RectControl.h"
#include "platform/framework/windows/StaticText.h"
#include "platform/framework/windows/TextEdit.h"
#include "platform/framework/windows/TextField.h"
#include "platform/framework/windows/Window.h"

void BuildWindowClassTables() {
    // Window is built before Control, and Control before the other control classes.
    Window::ctblinit_();
    Control::ctblinit_();
    RectControl::ctblinit_();
    Label::ctblinit_();
    StaticText::ctblinit_();
    TextEdit::ctblinit_();
    TextField::ctblinit_();
    PushButton::ctblinit_();
}
