#include "platform/appleevents/EventSender.h"

#include <QDBusConnection>
#include <QDBusError>
#include <QDBusMessage>
#include <atomic>
#include <optional>

#include "platform/appleevents/BusNames.h"
#include "platform/appleevents/WireCodec.h"

namespace appleevents {

// The connection, made on first use. An empty address means the session bus.
struct EventSender::Connection {
    std::string address;
    std::optional<QDBusConnection> bus;

    QDBusConnection& get() {
        if (!bus)
            bus = open();
        return *bus;
    }

    QDBusConnection open() const {
        if (address.empty())
            return QDBusConnection::sessionBus();
        static std::atomic<int> serial{0};
        QString name = QStringLiteral("appleevents-sender-%1").arg(serial++);
        return QDBusConnection::connectToBus(QString::fromStdString(address), name);
    }
};

EventSender& EventSender::Session() {
    static EventSender session{std::string()};
    return session;
}

EventSender::EventSender(std::string busAddress)
    : connection_(std::make_unique<Connection>(Connection{std::move(busAddress), {}})) {}

EventSender::~EventSender() {
    if (connection_->bus && !connection_->address.empty()) {
        QString name = connection_->bus->name();
        connection_->bus.reset();
        QDBusConnection::disconnectFromBus(name);
    }
}

namespace {

QDBusMessage MakeCall(const Event& event) {
    QDBusMessage call = QDBusMessage::createMethodCall(
        QString::fromStdString(BusNameFor(event.target)), QLatin1String(kObjectPath),
        QLatin1String(kInterface), QLatin1String(kMethod));
    // A receiver that is not running is not launched: the bus refuses the call at once instead.
    call.setAutoStartService(false);
    call << QString::fromStdString(event.eventClass.str())
         << QString::fromStdString(event.eventID.str())
         << QVariant::fromValue(EncodeRecord(event.parameters));
    return call;
}

SendOutcome ErrorOutcome(const QDBusError& error) {
    // The bus names a missing receiver in one of two ways, and QtDBus knows only the first.
    if (error.name() == QLatin1String("org.freedesktop.DBus.Error.NameHasNoOwner")) {
        return SendOutcome::kNoReceiver;
    }
    switch (error.type()) {
        case QDBusError::ServiceUnknown:
            return SendOutcome::kNoReceiver;
        case QDBusError::NoReply:
        case QDBusError::Timeout:
        case QDBusError::TimedOut:
            return SendOutcome::kTimedOut;
        case QDBusError::Disconnected:
        case QDBusError::NoServer:
            return SendOutcome::kNoBus;
        default:
            return SendOutcome::kFailed;
    }
}

SendOutcome ReadReply(const QDBusMessage& answer, Record* reply) {
    if (answer.signature() != QLatin1String(kRecordSignature))
        return SendOutcome::kFailed;
    Record record;
    try {
        record = DecodeRecord(answer.arguments().at(0).value<QDBusArgument>());
    } catch (const AppleEventError&) {
        return SendOutcome::kFailed;
    }
    bool failed = ReplyErrorNumber(record) != 0;
    if (reply)
        *reply = std::move(record);
    return failed ? SendOutcome::kErrorReply : SendOutcome::kAnswered;
}

}  // namespace

SendOutcome EventSender::send(const Event& event, Record* reply) {
    if (reply)
        *reply = Record();
    QDBusConnection& bus = connection_->get();
    if (!bus.isConnected())
        return SendOutcome::kNoBus;
    // QDBus::Block waits on the reply alone; it does not run the event loop as BlockWithGui
    // would, so the caller's timers and input wait until the send is over.
    QDBusMessage answer =
        bus.call(MakeCall(event), QDBus::Block, static_cast<int>(kReplyBound.count()));
    if (answer.type() == QDBusMessage::ErrorMessage)
        return ErrorOutcome(QDBusError(answer));
    if (answer.type() != QDBusMessage::ReplyMessage)
        return SendOutcome::kFailed;
    return ReadReply(answer, reply);
}

}  // namespace appleevents
