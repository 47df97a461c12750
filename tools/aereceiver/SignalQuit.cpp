/*
 * Turns a signal into a byte on a socket pair. The handler writes to one end, and a notifier on
 * the other end wakes the event loop, which reads the byte and quits.
 */
#include "tools/aereceiver/SignalQuit.h"

#include <sys/socket.h>
#include <unistd.h>
#include <QCoreApplication>
#include <QSocketNotifier>
#include <csignal>

namespace {

int gSignalPipe[2] = {-1, -1};

void OnSignal(int) {
    char byte = 1;
    // Nothing else is safe in a signal handler; a full pipe already holds a pending quit.
    [[maybe_unused]] ssize_t written = ::write(gSignalPipe[0], &byte, 1);
}

}  // namespace

bool QuitOnSignals() {
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, gSignalPipe) != 0)
        return false;
    auto* notifier =
        new QSocketNotifier(gSignalPipe[1], QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(notifier, &QSocketNotifier::activated, [] {
        char byte;
        [[maybe_unused]] ssize_t got = ::read(gSignalPipe[1], &byte, 1);
        QCoreApplication::quit();
    });
    // Installed only after the pair and its notifier exist, so the handler never writes to an
    // unopened descriptor.
    struct sigaction action = {};
    action.sa_handler = OnSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
    return true;
}
