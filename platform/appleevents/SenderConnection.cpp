#include "platform/appleevents/SenderConnection.h"

#include <QDBusError>
#include <QFileInfo>
#include <atomic>
#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <thread>

#include "platform/appleevents/BusProbe.h"

namespace appleevents {

// One connect on the helper thread, shared by it and the sender; whichever of the two is left
// holding it last lets it go. A connection that nobody wants any more is closed there.
struct SenderConnection::Attempt {
    QString name;
    std::mutex mutex;
    std::condition_variable finished;
    bool done = false;
    bool connected = false;
    bool abandoned = false;
    std::string why;  // what QtDBus said, when the connection was not made

    void run(const QString& address) {
        bool made = false;
        std::string error;
        {
            QDBusConnection bus = QDBusConnection::connectToBus(address, name);
            made = bus.isConnected();
            if (!made)
                error = bus.lastError().message().toStdString();
        }
        std::lock_guard lock(mutex);
        done = true;
        why = std::move(error);
        connected = made && !abandoned;
        if (!connected)
            QDBusConnection::disconnectFromBus(name);
        finished.notify_all();
    }
};

SenderConnection::SenderConnection(std::string address) : address_(std::move(address)) {}

SenderConnection::~SenderConnection() {
    drop();
    if (attempt_) {
        std::lock_guard lock(attempt_->mutex);
        attempt_->abandoned = true;
        if (attempt_->done && attempt_->connected)
            QDBusConnection::disconnectFromBus(attempt_->name);
    }
}

// The session bus is where the environment says, else at the usual socket of the user's
// runtime folder. Nothing is launched to provide one.
Result<std::string> SenderConnection::busAddress() const {
    if (!address_.empty())
        return address_;
    const char* session = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    if (session && *session)
        return std::string(session);
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (runtime && *runtime && QFileInfo::exists(QString::fromUtf8(runtime) + "/bus"))
        return "unix:path=" + std::string(runtime) + "/bus";
    return Failure{"DBUS_SESSION_BUS_ADDRESS is not set and XDG_RUNTIME_DIR holds no bus"};
}

void SenderConnection::drop() {
    if (!bus_)
        return;
    QString name = bus_->name();
    bus_.reset();
    QDBusConnection::disconnectFromBus(name);
}

void SenderConnection::startAttempt(const std::string& address) {
    static std::atomic<int> serial{0};
    attempt_ = std::make_shared<Attempt>();
    attempt_->name = QStringLiteral("appleevents-sender-%1").arg(serial++);
    std::thread([attempt = attempt_, bus = QString::fromStdString(address)] {
        attempt->run(bus);
    }).detach();
}

Result<QDBusConnection*> SenderConnection::awaitAttempt(TimePoint deadline) {
    std::unique_lock lock(attempt_->mutex);
    if (!attempt_->finished.wait_until(lock, deadline, [this] { return attempt_->done; }))
        return Failure{"the connection was not made in time"};
    bool connected = attempt_->connected;
    QString name = attempt_->name;
    std::string why = attempt_->why;
    lock.unlock();
    attempt_.reset();
    if (!connected)
        return Failure{"cannot connect: " + why};
    bus_.emplace(name);
    return &*bus_;
}

Result<QDBusConnection*> SenderConnection::get(TimePoint deadline) {
    if (bus_ && bus_->isConnected())
        return &*bus_;
    // The bus went away since the last send: connect again.
    drop();
    if (attempt_)
        return awaitAttempt(deadline);
    Result<std::string> address = busAddress();
    if (!address)
        return Failure{address.error()};
    // A bus that cannot be probed (not a unix socket) is left to the helper thread alone.
    if (Result<std::string> socket = UnixSocketOf(address.value())) {
        Result<void> answered = ProbeBus(socket.value(), deadline);
        if (!answered)
            return Failure{answered.error()};
    }
    startAttempt(address.value());
    return awaitAttempt(deadline);
}

}  // namespace appleevents
