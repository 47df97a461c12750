#pragma once

#include <cstdint>
#include <functional>

// The framework's one QApplication and its event loop. The header names no Qt type, so the
// framework reaches the widget layer only through these functions.
namespace QtBackend {

// Creates the QApplication when no Qt application object exists, with an argument vector of its
// own (the process's arguments are not the framework's to read). Closing the last window never
// ends the loop by itself: the framework decides that through AutoQuit.
void EnsureApplication();
bool HasApplication();

// Runs the event loop until QuitEventLoop; returns its exit code.
int RunEventLoop();
void QuitEventLoop();

// Queues fn to run once on the main thread's event loop.
void PostToEventLoop(std::function<void()> fn);

// Handles pending events for at most `milliseconds`; with wait, blocks until one arrives.
void ProcessEvents(int32_t milliseconds, bool wait);

}  // namespace QtBackend
