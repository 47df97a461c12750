/*
 * Gives tests a D-Bus session bus and child processes that talk over it. EnsureTestBus starts a
 * private dbus-daemon once per process and exports the address it prints through
 * DBUS_SESSION_BUS_ADDRESS, so later session-bus connections and children that inherit the
 * environment use it. It registers a stop at exit, or falls back to an inherited address.
 * BusDaemon runs an extra daemon owned by one test. Child runs a program, optionally pointed at a
 * given bus, reads its standard output line by line and gathers its standard error. Outcome turns
 * a send's result into a short string that tests compare.
 */
#include "tests/appleevents/TestBus.h"

#include <QCoreApplication>
#include <cstdlib>
#include <deque>

#include "platform/appleevents/Event.h"

namespace {

// Set by StartPrivateDaemon and read by StopDaemon at exit; null while no start has been tried.
QProcess* gDaemon = nullptr;

void StopDaemon() {
    if (!gDaemon)
        return;
    gDaemon->terminate();
    gDaemon->waitForFinished(2000);
}

// Starts dbus-daemon in the foreground and reads the address that it prints.
bool StartPrivateDaemon() {
    // --nofork keeps the daemon as this QProcess so that terminate reaches it, and --print-address
    // makes its first line on standard output the bus address.
    gDaemon = new QProcess();
    gDaemon->start(QStringLiteral("dbus-daemon"),
                   {QStringLiteral("--session"), QStringLiteral("--nofork"),
                    QStringLiteral("--print-address")});
    if (!gDaemon->waitForStarted(5000))
        return false;
    // No event loop runs here, so output reaches the buffer only inside waitForReadyRead; this
    // loops until a whole line is buffered and gives up after 5 s with no new data.
    while (!gDaemon->canReadLine()) {
        if (!gDaemon->waitForReadyRead(5000))
            return false;
    }
    QByteArray address = gDaemon->readLine().trimmed();
    if (address.isEmpty())
        return false;
    // The final argument 1 overwrites any inherited address, so the private daemon wins over a bus
    // the process was started with.
    setenv("DBUS_SESSION_BUS_ADDRESS", address.constData(), 1);
    // Registered only after an address was read, so StopDaemon runs only for a daemon that really
    // came up.
    std::atexit(StopDaemon);
    return true;
}

}  // namespace

// argc and argv are static because QCoreApplication needs them to stay valid for as long as it
// exists.
void EnsureCoreApplication() {
    if (QCoreApplication::instance())
        return;
    static int argc = 1;
    static char name[] = "test";
    static char* argv[] = {name, nullptr};
    new QCoreApplication(argc, argv);
}

bool EnsureTestBus() {
    // The lambda runs once per process however many tests call this, so a failed start is not
    // retried. The fallback accepts only a non-empty inherited address.
    static const bool available = [] {
        if (StartPrivateDaemon())
            return true;
        const char* existing = std::getenv("DBUS_SESSION_BUS_ADDRESS");
        return existing && *existing;
    }();
    // Runs on every call, so an application exists even when the bus answer was already cached.
    EnsureCoreApplication();
    return available;
}

QString ProgramPath(const char* name) {
    // applicationDirPath needs a QCoreApplication, which EnsureCoreApplication or EnsureTestBus
    // provides.
    return QCoreApplication::applicationDirPath() + QLatin1Char('/') + QLatin1String(name);
}

bool BusDaemon::start(const QString& listen) {
    return run({QStringLiteral("--session"), QStringLiteral("--address=") + listen});
}

bool BusDaemon::startWithConfig(const QString& configFile) {
    return run({QStringLiteral("--config-file=") + configFile});
}

// Takes the list by value so the shared flags can be appended. It uses the same readiness check as
// the private daemon and returns false on a failed start, 5 s without output, or an empty first
// line.
bool BusDaemon::run(QStringList arguments) {
    arguments << QStringLiteral("--nofork") << QStringLiteral("--print-address");
    daemon_.start(QStringLiteral("dbus-daemon"), arguments);
    if (!daemon_.waitForStarted(5000))
        return false;
    while (!daemon_.canReadLine()) {
        if (!daemon_.waitForReadyRead(5000))
            return false;
    }
    address_ = QString::fromUtf8(daemon_.readLine().trimmed());
    return !address_.isEmpty();
}

// SIGKILL gives the daemon no chance to close its connections cleanly, so its clients see the bus
// drop.
void BusDaemon::kill() {
    daemon_.kill();
    daemon_.waitForFinished(2000);
}

BusDaemon::~BusDaemon() {
    kill();
}

// The environment is replaced only when useBus gave an address; otherwise the child inherits this
// process's environment, which includes the test bus address.
void Child::start(const QString& program, const QStringList& arguments) {
    process_ = std::make_unique<QProcess>();
    if (!busAddress_.isEmpty()) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), busAddress_);
        process_->setProcessEnvironment(environment);
    }
    process_->start(program, arguments);
    process_->waitForStarted(5000);
}

// Reads standard error into errors_, so that errorText later returns these lines too, and switches
// back to standard output so that readLine reads the right channel.
bool Child::startServing(const QString& program, const QStringList& arguments) {
    start(program, arguments);
    process_->setReadChannel(QProcess::StandardError);
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // Searching all of errors_ still matches "serving" when it arrives split across two reads.
    while (!errors_.contains("serving") && std::chrono::steady_clock::now() < deadline) {
        if (!process_->waitForReadyRead(200) && process_->state() != QProcess::Running)
            break;
        errors_ += process_->readAllStandardError();
    }
    process_->setReadChannel(QProcess::StandardOutput);
    return errors_.contains("serving");
}

// Polls in 100 ms steps; at the deadline a partial line yields "" and stays buffered for the next
// call.
std::string Child::readLine(std::chrono::milliseconds wait) {
    auto deadline = std::chrono::steady_clock::now() + wait;
    while (!process_->canReadLine() && std::chrono::steady_clock::now() < deadline) {
        if (!process_->waitForReadyRead(100) && process_->state() != QProcess::Running)
            break;
    }
    if (!process_->canReadLine())
        return {};
    return process_->readLine().trimmed().toStdString();
}

std::string Child::errorText() {
    // Without an event loop, output reaches QProcess's buffer only while it waits for it.
    process_->setReadChannel(QProcess::StandardError);
    // Drains standard error until 100 ms pass with nothing new.
    while (process_->waitForReadyRead(100)) {
    }
    process_->setReadChannel(QProcess::StandardOutput);
    errors_ += process_->readAllStandardError();
    return errors_.toStdString();
}

// A program that does not handle SIGTERM dies by the signal, which gives CrashExit and so -1, the
// same result as not exiting within 5 s.
int Child::terminate() {
    process_->terminate();
    if (!process_->waitForFinished(5000))
        return -1;
    if (process_->exitStatus() != QProcess::NormalExit)
        return -1;
    return process_->exitCode();
}

// process_ is null until start, so a Child that was never started counts as not running.
bool Child::running() const {
    return process_ && process_->state() == QProcess::Running;
}

Child::~Child() {
    if (!running())
        return;
    process_->kill();
    process_->waitForFinished(2000);
}

std::string Outcome(const appleevents::Result<appleevents::Record>& sent) {
    // A failed send reports its own error text unchanged.
    if (!sent)
        return sent.error();
    // For example, a reply carrying -1708 gives "errn -1708", and a zero or absent number gives
    // "answered".
    int32_t number = appleevents::ReplyErrorNumber(sent.value());
    return number == 0 ? "answered" : "errn " + std::to_string(number);
}

bool StartsWith(const std::string& text, const std::string& start) {
    return text.starts_with(start);
}
