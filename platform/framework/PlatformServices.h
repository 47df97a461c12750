#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>

// Part of the pane interface (see PaneLayout.h): the platform timer behind a Timer, the
// application object and its event loop, and URL opening, all implemented in platform/qt.

// The platform timer behind a framework Timer: on Qt a precise QTimer, whose repeating ticks are
// scheduled from the previous deadline, not from when the last tick was handled, so they do not
// drift. Lives on the main thread; owned by the Timer object's native part.
class PlatformTimer {
  public:
    virtual ~PlatformTimer() = default;
    // Starts (or restarts) the countdown: repeating when `repeating`, else one expiry. A period
    // below 1 ms is taken as 1 ms.
    virtual void start(int32_t periodMs, bool repeating) = 0;
    virtual void stop() = 0;
    virtual bool isActive() const = 0;
    virtual int32_t interval() const = 0;
    virtual bool isSingleShot() const = 0;
    // True when the platform's timer is of the precise kind.
    virtual bool isPrecise() const = 0;
};

// onTick runs on the event loop at every expiry.
std::unique_ptr<PlatformTimer> NewPlatformTimer(std::function<void()> onTick);

// The framework's one QApplication, its event loop and the desktop's URL handlers.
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

// True when the address is one the framework hands to the desktop: a well-formed absolute URL
// of the schemes http or https (with a host) or mailto. Everything else, the empty text included,
// is refused, so a file or command address can never be started through the desktop's handlers.
bool IsOpenableUrl(std::string_view address);

// Hands an openable address to QDesktopServices::openUrl (never to a shell); returns whether it
// was handed over and the desktop accepted it. A refused address opens nothing.
bool OpenUrl(std::string_view address);

}  // namespace QtBackend
