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

std::string NoReplyFrom(const Event& event) {
    return "no reply from " + BusNameFor(event.target) + " within " +
           std::to_string(EventSender::kReplyBound.count()) + " ms";
}

// Why the bus answered the call with an error.
Failure ErrorFailure(const Event& event, const QDBusError& error) {
    // The bus names a missing receiver in one of two ways, and QtDBus knows only the first.
    if (error.type() == QDBusError::ServiceUnknown ||
        error.name() == QLatin1String("org.freedesktop.DBus.Error.NameHasNoOwner")) {
        return Failure{"nobody owns " + BusNameFor(event.target)};
    }
    const std::string message = error.message().toStdString();
    switch (error.type()) {
        case QDBusError::NoReply:
        case QDBusError::Timeout:
        case QDBusError::TimedOut:
            return Failure{NoReplyFrom(event) + ": " + message};
        case QDBusError::Disconnected:
        case QDBusError::NoServer:
            return Failure{"no bus: " + message};
        default:
            return Failure{"the call failed: " + error.name().toStdString() + ": " + message};
    }
}

Result<Record> ReadReply(const QDBusMessage& answer, Clock::time_point deadline) {
    if (answer.signature() != QLatin1String(kRecordSignature)) {
        return Failure{"a bad reply: (" + answer.signature().toStdString() + "), not (" +
                       kRecordSignature + ")"};
    }
    Result<Record> record = DecodeRecord(answer.arguments().at(0).value<QDBusArgument>(),
                                         DecodeLimits{deadline, EventSender::kMaxReplyDescriptors});
    if (!record)
        return Failure{"a bad reply: " + record.error()};
    return record;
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

Result<Record> EventSender::send(const Event& event) {
    const Clock::time_point deadline = Clock::now() + kReplyBound;
    // The bus would drop the connection that sends such a message, or QtDBus would never
    // hand it over: it is not sent.
    if (int depth = NestingDepth(event.parameters); depth > kMaxNesting) {
        return Failure{"not sent: records nest " + std::to_string(depth) +
                       " levels deep, deeper than " + std::to_string(kMaxNesting)};
    }
    Result<QDBusConnection*> bus = connection_->get(deadline);
    if (!bus)
        return Failure{"no bus: " + bus.error()};
    std::optional<QDBusMessage> answered = CallUntil(bus.value(), MakeCall(event), deadline);
    if (!answered)
        return Failure{NoReplyFrom(event)};
    const QDBusMessage& answer = *answered;
    if (answer.type() == QDBusMessage::ErrorMessage)
        return ErrorFailure(event, QDBusError(answer));
    if (answer.type() != QDBusMessage::ReplyMessage)
        return Failure{"the call failed: the bus answered with neither a reply nor an error"};
    return ReadReply(answer, deadline);
}

}  // namespace appleevents
