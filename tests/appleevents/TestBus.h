#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>
#include <chrono>
#include <memory>
#include <string>

#include "platform/appleevents/Descriptor.h"
#include "platform/appleevents/Result.h"

// Helpers for tests that need the session bus. Each test process gets a private bus of its own,
// so that tests running side by side never fight over a receiver's name.

// Makes the process's QCoreApplication if there is none yet.
void EnsureCoreApplication();

// Starts a private dbus-daemon for this process (once) and points DBUS_SESSION_BUS_ADDRESS at
// it. Falls back to an existing session bus when no daemon can be started. False when there is
// no bus at all.
bool EnsureTestBus();

#define REQUIRE_TEST_BUS()                                     \
    do {                                                       \
        if (!EnsureTestBus())                                  \
            GTEST_SKIP() << "no D-Bus session bus can be had"; \
    } while (0)

// A dbus-daemon of a test's own, beside the process's test bus: one that a test may stop, or
// start where a sender already looks for a bus. Stopped when the object goes.
class BusDaemon {
  public:
    // A session bus listening at `listen` (a D-Bus listen address); false when it does not start.
    bool start(const QString& listen = QStringLiteral("unix:tmpdir=/tmp"));
    // A bus of the given configuration file.
    bool startWithConfig(const QString& configFile);
    QString address() const { return address_; }
    // Kills the daemon at once, as a crash would.
    void kill();
    ~BusDaemon();

  private:
    bool run(QStringList arguments);
    QProcess daemon_;
    QString address_;
};

// A program of build/bin started for a test, killed when the test is over.
class Child {
  public:
    // Makes the program's session bus the one at the address (before it starts).
    void useBus(const QString& address) { busAddress_ = address; }
    // Starts the program and waits until it reports on standard error that it serves
    // (a line holding "serving"). Returns false, with what it printed, when it does not.
    bool startServing(const QString& program, const QStringList& arguments);
    void start(const QString& program, const QStringList& arguments);
    // The next line of standard output, or "" when none comes in time.
    std::string readLine(std::chrono::milliseconds wait = std::chrono::seconds(5));
    // Everything printed on standard error so far.
    std::string errorText();
    // Sends SIGTERM and returns the exit code (-1 when it did not exit normally in time).
    int terminate();
    bool running() const;
    QProcess& process() { return *process_; }

    ~Child();

  private:
    std::unique_ptr<QProcess> process_;
    QByteArray errors_;
    QString busAddress_;
};

// What a send came to, as tests compare it: "answered" for a reply without an error number,
// "errn N" for one with, else the reason that the send gives ("nobody owns ...", "no bus: ...").
std::string Outcome(const appleevents::Result<appleevents::Record>& sent);
// For EXPECT_PRED2(StartsWith, Outcome(sent), "no bus"), which prints both on a failure.
bool StartsWith(const std::string& text, const std::string& start);

// The path of a program beside the test executable.
QString ProgramPath(const char* name);
// How long the function took.
template <class F>
std::chrono::milliseconds Timed(F&& f) {
    auto start = std::chrono::steady_clock::now();
    f();
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() -
                                                                 start);
}
