// send_close_request WINDOW: asks a top-level window on $DISPLAY to close, exactly as a window
// manager's close button does (a WM_PROTOCOLS client message carrying WM_DELETE_WINDOW). The
// whole-program test runs without a window manager, and `xdotool windowclose` would destroy the
// window instead of asking, which proves nothing about how the program handles a close.

#include <X11/Xlib.h>

#include <cstdio>
#include <cstdlib>

#include "XClient.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: send_close_request WINDOW_ID\n");
        return 2;
    }
    char* end = nullptr;
    unsigned long id = std::strtoul(argv[1], &end, 0);
    if (*argv[1] == '\0' || *end != '\0' || id == 0) {
        std::fprintf(stderr, "send_close_request: \"%s\" is not a window id\n", argv[1]);
        return 2;
    }
    Display* display = xclient::OpenDisplay("send_close_request");
    if (!display)
        return 1;
    Window window = static_cast<Window>(id);
    Atom deleteWindow = XInternAtom(display, "WM_DELETE_WINDOW", False);
    if (!xclient::ListsProtocol(display, window, deleteWindow)) {
        std::fprintf(stderr, "send_close_request: window 0x%lx does not list WM_DELETE_WINDOW\n",
                     id);
        XCloseDisplay(display);
        return 1;
    }
    Status sent = xclient::SendProtocolMessage(display, window, deleteWindow, CurrentTime);
    XSync(display, False);
    XCloseDisplay(display);
    if (!sent) {
        std::fprintf(stderr, "send_close_request: the server refused the message to 0x%lx\n", id);
        return 1;
    }
    return 0;
}
