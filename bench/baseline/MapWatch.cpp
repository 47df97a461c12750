// quorvant_mapwatch PROGRAM [ARGUMENT...]: starts PROGRAM and prints "pid N" at once, then
// "mapped_ms T" when the first top-level window that PROGRAM owns (by _NET_WM_PID) is mapped, T
// being the time from just before exec. It then waits for PROGRAM and exits with its status.
// Watching MapNotify on the root window costs the measured program nothing, unlike a poll loop.

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>

namespace {

// The _NET_WM_PID of a window, or 0 when it has none (yet).
long WindowPid(Display* display, Window window, Atom pidAtom) {
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    long pid = 0;
    if (XGetWindowProperty(display, window, pidAtom, 0, 1, False, XA_CARDINAL, &type, &format,
                           &count, &after, &data) == Success &&
        data) {
        if (type == XA_CARDINAL && format == 32 && count == 1)
            pid = *reinterpret_cast<long*>(data);
        XFree(data);
    }
    return pid;
}

int ExitStatus(int status) {
    if (WIFEXITED(status))
        return WEXITSTATUS(status);
    return 128 + (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: quorvant_mapwatch PROGRAM [ARGUMENT...]\n");
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "quorvant_mapwatch: cannot open the display\n");
        return 2;
    }
    fcntl(ConnectionNumber(display), F_SETFD, FD_CLOEXEC);
    Atom pidAtom = XInternAtom(display, "_NET_WM_PID", False);
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, False);

    auto start = std::chrono::steady_clock::now();
    pid_t child = fork();
    if (child == 0) {
        execvp(argv[1], argv + 1);
        std::perror("quorvant_mapwatch: exec");
        _exit(127);
    }
    std::printf("pid %d\n", static_cast<int>(child));
    std::fflush(stdout);

    int status = 0;
    for (;;) {
        // An exit before any window was mapped must not leave us waiting on X for ever.
        if (!XPending(display)) {
            if (waitpid(child, &status, WNOHANG) == child) {
                std::printf("exited_before_map\n");
                return ExitStatus(status);
            }
            pollfd connection{ConnectionNumber(display), POLLIN, 0};
            poll(&connection, 1, 5);
            continue;
        }
        XEvent event;
        XNextEvent(display, &event);
        if (event.type != MapNotify || event.xmap.override_redirect)
            continue;
        if (WindowPid(display, event.xmap.window, pidAtom) != child)
            continue;
        std::chrono::duration<double, std::milli> elapsed =
            std::chrono::steady_clock::now() - start;
        std::printf("mapped_ms %.1f\n", elapsed.count());
        std::fflush(stdout);
        break;
    }
    XCloseDisplay(display);
    waitpid(child, &status, 0);
    return ExitStatus(status);
}
