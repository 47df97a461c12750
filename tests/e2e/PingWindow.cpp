// ping_window WINDOW SECONDS: for SECONDS, pings a top-level window on $DISPLAY again and again
// the way a window manager does to tell a hung program (a _NET_WM_PING client message, which the
// program's event loop answers on the root window), and prints how many answers came and the
// slowest in milliseconds:
//
//   pings 180 slowest_ms 263
//
// Each answer needs the program's event loop to run, so the slowest answer is the longest time
// the window could not react to the user. A ping that has no answer within 30 s ends the run
// with status 1.

#include <X11/Xlib.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include "XClient.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr auto kAnswerLimit = std::chrono::seconds(30);
// Often enough to catch any stall worth a user's notice, rarely enough to cost the program nothing.
constexpr auto kPause = std::chrono::milliseconds(20);

// Waits for the answer to ping number `serial`, which comes back on the root window.
bool AwaitAnswer(Display* display, Atom protocols, Atom ping, long serial) {
    return xclient::AwaitEvent(display, kAnswerLimit, [&](const XEvent& event) {
        return event.type == ClientMessage && event.xclient.message_type == protocols &&
               static_cast<Atom>(event.xclient.data.l[0]) == ping &&
               event.xclient.data.l[1] == serial;
    });
}

}  // namespace

int main(int argc, char** argv) {
    char* end = nullptr;
    unsigned long id = argc == 3 ? std::strtoul(argv[1], &end, 0) : 0;
    double seconds = argc == 3 ? std::atof(argv[2]) : 0;
    if (argc != 3 || *end != '\0' || id == 0 || seconds <= 0) {
        std::fprintf(stderr, "usage: ping_window WINDOW SECONDS\n");
        return 2;
    }
    Display* display = xclient::OpenDisplay("ping_window");
    if (!display)
        return 1;
    Window window = static_cast<Window>(id);
    Window root = DefaultRootWindow(display);
    Atom protocols = XInternAtom(display, "WM_PROTOCOLS", False);
    Atom ping = XInternAtom(display, "_NET_WM_PING", False);
    if (!xclient::ListsProtocol(display, window, ping)) {
        std::fprintf(stderr, "ping_window: window 0x%lx does not list _NET_WM_PING\n", id);
        return 1;
    }
    // The answer goes to the root window for those who listen there for changes of its structure
    // or of its children's (programs differ in which mask they name); either is enough to hear it.
    XSelectInput(display, root, StructureNotifyMask | SubstructureNotifyMask);

    const auto end_time = Clock::now() + std::chrono::duration<double>(seconds);
    long serial = 0;
    Clock::duration slowest{};
    while (Clock::now() < end_time) {
        ++serial;
        const auto sent = Clock::now();
        // The serial stands in for the timestamp, to match the answer to its ping.
        xclient::SendProtocolMessage(display, window, ping, serial, static_cast<long>(window));
        XFlush(display);
        if (!AwaitAnswer(display, protocols, ping, serial)) {
            std::printf("pings %ld slowest_ms none\n", serial - 1);
            std::fprintf(stderr, "ping_window: ping %ld had no answer within %llds\n", serial,
                         static_cast<long long>(kAnswerLimit.count()));
            return 1;
        }
        slowest = std::max(slowest, Clock::now() - sent);
        std::this_thread::sleep_for(kPause);
    }
    std::printf("pings %ld slowest_ms %lld\n", serial,
                static_cast<long long>(
                    std::chrono::duration_cast<std::chrono::milliseconds>(slowest).count()));
    XCloseDisplay(display);
    return 0;
}
