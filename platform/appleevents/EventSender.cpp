#include "platform/appleevents/EventSender.h"

#include <QDBusConnectionInterface>
#include <QDBusError>
#include <QDBusMessage>
#include <optional>

#include "platform/appleevents/BusNames.h"
#include "platform/appleevents/ReplyCatcher.h"
#include "platform/appleevents/SenderConnection.h"
#include "platform/appleevents/WireCodec.h"

namespace appleevents {

using Clock = std::chrono::steady_clock;

struct EventSender::Connection : SenderConnection {
    using SenderConnection::SenderConnection;
};

EventSender& EventSender::Session() {
    static EventSender session{std::string()};
    return session;
}

EventSender::EventSender(std::string busAddress)
    : connection_(std::make_unique<Connection>(std::move(busAddress))) {}

EventSender::~EventSender() = default;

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

SendOutcome ReadReply(const QDBusMessage& answer, Record* reply, Clock::time_point deadline) {
    if (answer.signature() != QLatin1String(kRecordSignature))
        return SendOutcome::kFailed;
    Result<Record> record = DecodeRecord(answer.arguments().at(0).value<QDBusArgument>(),
                                         DecodeLimits{deadline, EventSender::kMaxReplyDescriptors});
    if (!record)
        return SendOutcome::kFailed;
    bool failed = ReplyErrorNumber(record.value()) != 0;
    if (reply)
        *reply = std::move(record.value());
    return failed ? SendOutcome::kErrorReply : SendOutcome::kAnswered;
}

int MillisecondsLeft(Clock::time_point deadline) {
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
    return std::max(1, static_cast<int>(left.count()));
}

// Sends the call and returns its answer (a reply or an error), or nothing when none came by the
// deadline. The answer is caught in the connection's own thread, which reads it off the bus in
// any case, so this thread sleeps until it comes: no spinning, no wait without a deadline.
std::optional<QDBusMessage> CallUntil(QDBusConnection* bus, const QDBusMessage& call,
                                      Clock::time_point deadline) {
    // Every connection the sender makes is to a bus, which has this object in QtDBus's thread.
    QDBusConnectionInterface* busObject = bus->interface();
    if (!busObject)
        return QDBusMessage::createError(QDBusError::Disconnected, QStringLiteral("not a bus"));
    auto slot = std::make_shared<ReplySlot>();
    ReplyCatcher* catcher = ReplyCatcher::ForNextCall(busObject->thread(), slot);
    bool sent =
        bus->callWithCallback(call, catcher, SLOT(onReply(QDBusMessage)),
                              SLOT(onError(QDBusError, QDBusMessage)), MillisecondsLeft(deadline));
    if (!sent) {
        catcher->release();
        return QDBusMessage::createError(bus->lastError());
    }
    // An answer later than the deadline still reaches the catcher, which is then free again.
    if (!slot->waitUntil(deadline))
        return std::nullopt;
    return slot->answer();
}

}  // namespace

SendOutcome EventSender::send(const Event& event, Record* reply) {
    const Clock::time_point deadline = Clock::now() + kReplyBound;
    if (reply)
        *reply = Record();
    // The bus would drop the connection that sends such a message, or QtDBus would never
    // hand it over: it is not sent.
    if (NestingDepth(event.parameters) > kMaxNesting)
        return SendOutcome::kRefused;
    Result<QDBusConnection*> bus = connection_->get(deadline);
    if (!bus)
        return SendOutcome::kNoBus;
    std::optional<QDBusMessage> answered = CallUntil(bus.value(), MakeCall(event), deadline);
    if (!answered)
        return SendOutcome::kTimedOut;
    const QDBusMessage& answer = *answered;
    if (answer.type() == QDBusMessage::ErrorMessage)
        return ErrorOutcome(QDBusError(answer));
    if (answer.type() != QDBusMessage::ReplyMessage)
        return SendOutcome::kFailed;
    return ReadReply(answer, reply, deadline);
}

}  // namespace appleevents
