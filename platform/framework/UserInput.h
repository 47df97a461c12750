#pragma once

#include <cstdint>
#include <functional>
#include <string_view>
#include <utility>

class Object;

// Part of the pane interface (see PaneLayout.h): what the user did in a pane, handed to the
// framework (implemented in platform/framework), and the exception guard that every such call goes
// through.

// What the user did in a pane, handed to the framework. Call these through CallGuarded (the
// panes do, with WithLiveControl); CloseWindow guards itself, since whether the window closed
// is read after a handler's exception too. Positions are in the control's own coordinates.
namespace UserInput {
// Press, drag and release go through the control's _MouseEvents record (a control whose class
// has none gets nothing, and a press then answers False); enter and exit go to
// RectControl._MouseEnter and _MouseExit (events 4 and 5).
bool MouseDown(Object* control, int32_t x, int32_t y);
void MouseDrag(Object* control, int32_t x, int32_t y);
void MouseUp(Object* control, int32_t x, int32_t y);
void MouseEnter(Object* control);
void MouseExit(Object* control);
// The close button: the window's close path runs (CancelClose may refuse, and an exception in a
// handler, which the guard reports, keeps the window open unless it had closed for good).
// Answers whether it closed.
bool CloseWindow(Object* window);
// A click raises the button's Action through its _CallAction slot.
void ClickButton(Object* button);
// The user changed a text field's text: it is stored and TextChange is raised.
void EditText(Object* field, std::string_view text);
}  // namespace UserInput

// The guard through which the framework calls every handler that it raises from the event loop
// (clicks, text changes, ticks, mouse, window events, the application's Open). It behaves as the
// application's member "_CallFunctionWithExceptionHandling" does:
// - an EndException or ThreadEndException that comes out is dropped silently;
// - any other RuntimeException goes to the handler of event 8 "UnhandledException" of the
//   registered application object when it has one; when it has none, or the handler answers
//   False, to RuntimeUnhandledException (one line on standard error naming the class and message);
// - a C++ exception of another kind is reported on standard error the same way.
// Nothing leaves the guard, so the event loop goes on and the window stays usable.
void CallGuardedFunction(const std::function<void()>& fn);

template <class F>
void CallGuarded(F&& fn) {
    CallGuardedFunction(std::function<void()>(std::forward<F>(fn)));
}
