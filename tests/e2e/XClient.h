// What the whole-program tests' small X clients share: opening the display the test set, and
// asking whether a window takes part in a WM_PROTOCOLS protocol.
#pragma once

#include <X11/Xlib.h>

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

}  // namespace xclient
