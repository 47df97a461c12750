#include "platform/appleevents/SenderConnection.h"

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

    void run(const QString& address) {
        bool made = QDBusConnection::connectToBus(address, name).isConnected();
        std::lock_guard lock(mutex);
        done = true;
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
std::optional<std::string> SenderConnection::busAddress() const {
    if (!address_.empty())
        return address_;
    const char* session = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    if (session && *session)
        return std::string(session);
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (runtime && *runtime && QFileInfo::exists(QString::fromUtf8(runtime) + "/bus"))
        return "unix:path=" + std::string(runtime) + "/bus";
    return std::nullopt;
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

QDBusConnection* SenderConnection::awaitAttempt(TimePoint deadline) {
    std::unique_lock lock(attempt_->mutex);
    if (!attempt_->finished.wait_until(lock, deadline, [this] { return attempt_->done; }))
        return nullptr;
    bool connected = attempt_->connected;
    QString name = attempt_->name;
    lock.unlock();
    attempt_.reset();
    if (!connected)
        return nullptr;
    bus_.emplace(name);
    return &*bus_;
}

QDBusConnection* SenderConnection::get(TimePoint deadline) {
    if (bus_ && bus_->isConnected())
        return &*bus_;
    // The bus went away since the last send: connect again.
    drop();
    if (attempt_)
        return awaitAttempt(deadline);
    std::optional<std::string> address = busAddress();
    if (!address)
        return nullptr;
    // A bus that cannot be probed (not a unix socket) is left to the helper thread alone.
    if (ProbeBus(*address, deadline).kind == ProbeResult::kNoAnswer)
        return nullptr;
    startAttempt(*address);
    return awaitAttempt(deadline);
}

}  // namespace appleevents
