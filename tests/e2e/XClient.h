// What the whole-program tests' small X clients share: opening the display the test set, asking
// whether a window takes part in a WM_PROTOCOLS protocol, and waiting for an answer.
#pragma once

#include <X11/Xlib.h>
#include <poll.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace xclient {

// The display in $DISPLAY, or null after saying, as `program`, which one could not be opened.
inline Display* OpenDisplay(const char* program) {
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        const char* name = std::getenv("DISPLAY");
        std::fprintf(stderr, "%s: cannot open display \"%s\"\n", program, name ? name : "");
    }
    return display;
}

// True when the window lists `protocol` in its WM_PROTOCOLS; a window manager sends such a
// message only to windows that take part in it.
inline bool ListsProtocol(Display* display, Window window, Atom protocol) {
    Atom* protocols = nullptr;
    int count = 0;
    if (!XGetWMProtocols(display, window, &protocols, &count))
        return false;
    bool found = false;
    for (int i = 0; i < count; ++i)
        found = found || protocols[i] == protocol;
    XFree(protocols);
    return found;
}

// A WM_PROTOCOLS message for `protocol`, as a window manager sends it, addressed to `window`; the
// protocol's own data goes in data.l[1] and on.
inline Status SendProtocolMessage(Display* display, Window window, Atom protocol, long time,
                                  long extra = 0) {
    XEvent event = {};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(protocol);
    event.xclient.data.l[1] = time;
    event.xclient.data.l[2] = extra;
    return XSendEvent(display, window, False, NoEventMask, &event);
}

// Waits at most `limit` for an event that `wanted` accepts, and says whether one came; the events
// it passes over are dropped. Nothing waits without a deadline, so a program that never answers
// ends the helper rather than the test's whole time.
template <typename Wanted>
bool AwaitEvent(Display* display, std::chrono::steady_clock::duration limit, Wanted wanted) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < deadline) {
        while (XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
            if (wanted(event))
                return true;
        }
        pollfd connection = {ConnectionNumber(display), POLLIN, 0};
        poll(&connection, 1, 100);
    }
    return false;
}

}  // namespace xclient
