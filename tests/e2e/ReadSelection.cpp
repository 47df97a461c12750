// read_selection NAME: prints the text that the X selection NAME (CLIPBOARD or PRIMARY) on
// $DISPLAY holds, asked for as UTF-8 the way a program that pastes asks for it. The whole-program
// tests read what a text field shows so: they select the field's text, copy it and read the
// clipboard. Status 1 and one line on standard error when the selection has no owner, the owner
// gives no text, or no answer comes within 10 s.

#include <X11/Xlib.h>

#include <chrono>
#include <cstdio>

#include "XClient.h"

namespace {

constexpr auto kAnswerLimit = std::chrono::seconds(10);

// Asks the owner of `selection` to write its text as UTF-8 into a property of `window`, and returns
// that property, or None when the selection has no owner, the owner refuses, or no answer comes.
Atom Convert(Display* display, Atom selection, Atom utf8, Window window) {
    Atom property = XInternAtom(display, "READ_SELECTION", False);
    XConvertSelection(display, selection, utf8, property, window, CurrentTime);
    XFlush(display);
    Atom answered = None;
    xclient::AwaitEvent(display, kAnswerLimit, [&](const XEvent& event) {
        if (event.type != SelectionNotify || event.xselection.requestor != window)
            return false;
        answered = event.xselection.property;
        return true;
    });
    return answered;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: read_selection CLIPBOARD|PRIMARY\n");
        return 2;
    }
    Display* display = xclient::OpenDisplay("read_selection");
    if (!display)
        return 1;
    Atom selection = XInternAtom(display, argv[1], False);
    Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
    // An unmapped window of our own receives the text.
    Window window = XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 1, 1, 0, 0, 0);
    Atom property = Convert(display, selection, utf8, window);
    if (property == None) {
        std::fprintf(stderr, "read_selection: %s has no owner, or its owner gave no text\n",
                     argv[1]);
        XCloseDisplay(display);
        return 1;
    }
    Atom type = None;
    int format = 0;
    unsigned long length = 0, left = 0;
    unsigned char* text = nullptr;
    int read = XGetWindowProperty(display, window, property, 0, 1 << 16, True, AnyPropertyType,
                                  &type, &format, &length, &left, &text);
    bool isText = read == Success && type == utf8 && format == 8 && left == 0;
    if (isText) {
        std::fwrite(text, 1, length, stdout);
        std::fputc('\n', stdout);
    } else {
        std::fprintf(stderr, "read_selection: the owner of %s answered with no UTF-8 text\n",
                     argv[1]);
    }
    if (text)
        XFree(text);
    XCloseDisplay(display);
    return isText ? 0 : 1;
}
