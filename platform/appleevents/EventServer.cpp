/*
 * Serves Apple events for one signature on the session bus through a QtDBus virtual object
 * registered at a fixed path. Every call reaching the object goes to handleMessage, which keeps
 * only the one event method. answer checks the D-Bus signature, decode turns the three arguments
 * into an Event, and the handler's record is encoded as the reply. A refusal goes to the optional
 * Refusal callback and back to the caller as a D-Bus error. start registers the object before
 * claiming the name and drops the object again when the name is taken; the destructor undoes both
 * only after a successful start.
 */
#include "platform/appleevents/EventServer.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusVirtualObject>

#include "platform/appleevents/BusNames.h"
#include "platform/appleevents/WireCodec.h"

namespace appleevents {

class EventServer::BusObject : public QDBusVirtualObject {
  public:
    BusObject(FourCharCode signature, Handler handler, Refusal refusal)
        : signature_(signature), handler_(std::move(handler)), refusal_(std::move(refusal)) {}

    // The path argument is ignored: every path gets the same one-method description.
    QString introspect(const QString&) const override {
        return QStringLiteral(
            "<interface name=\"org.appframework.AppleEvents\">"
            "<method name=\"Handle\">"
            "<arg name=\"eventClass\" type=\"s\" direction=\"in\"/>"
            "<arg name=\"eventID\" type=\"s\" direction=\"in\"/>"
            "<arg name=\"parameters\" type=\"a{s(sv)}\" direction=\"in\"/>"
            "<arg name=\"reply\" type=\"a{s(sv)}\" direction=\"out\"/>"
            "</method></interface>");
    }

    // Calls on other interfaces (introspection, say) are left to QtDBus's own answers; our
    // interface has one method, and any other is unknown.
    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override {
        // Returning false leaves the message to QtDBus's own handling.
        if (message.type() != QDBusMessage::MethodCallMessage)
            return false;
        // A call naming no interface is taken as possibly ours.
        bool ours =
            message.interface().isEmpty() || message.interface() == QLatin1String(kInterface);
        if (!ours)
            return false;
        if (message.member() != QLatin1String(kMethod)) {
            // Another member with no interface may belong to a standard interface, so it is passed
            // on. With our interface named, it is answered with UnknownMethod here.
            if (message.interface().isEmpty())
                return false;
            connection.send(message.createErrorReply(
                QDBusError::UnknownMethod,
                QStringLiteral("%1 has no method %2, only %3")
                    .arg(QLatin1String(kInterface), message.member(), QLatin1String(kMethod))));
            return true;
        }
        // Each call to the method gets exactly one message back, either the reply or a refusal.
        connection.send(answer(message));
        return true;
    }

  private:
    QDBusMessage answer(const QDBusMessage& message) {
        // Checking the signature first guarantees that decode finds three arguments of the
        // expected types at indexes 0 to 2.
        if (message.signature() != QLatin1String(kCallSignature)) {
            return refuse(message, "Handle takes (" + std::string(kCallSignature) + "), not (" +
                                       message.signature().toStdString() + ")");
        }
        Result<Event> event = decode(message);
        if (!event)
            return refuse(message, event.error());
        // The handler runs synchronously inside handleMessage, before any reply is sent.
        Record reply = handler_(event.value());
        return message.createReply(QVariant::fromValue(EncodeRecord(reply)));
    }

    // The event of a call of the right signature, checked in the order of its arguments.
    Result<Event> decode(const QDBusMessage& message) const {
        const QList<QVariant> arguments = message.arguments();
        // Arguments are checked in order, so the first bad one is the reason reported.
        Result<FourCharCode> eventClass =
            FourCharCode::Parse(arguments.at(0).toString().toStdString(), "event class");
        if (!eventClass)
            return Failure{eventClass.error()};
        Result<FourCharCode> eventID =
            FourCharCode::Parse(arguments.at(1).toString().toStdString(), "event ID");
        if (!eventID)
            return Failure{eventID.error()};
        Result<Record> parameters = DecodeRecord(arguments.at(2).value<QDBusArgument>());
        if (!parameters)
            return Failure{parameters.error()};
        // The target is this server's own signature; nothing in the call sets it.
        return Event{eventClass.value(), eventID.value(), signature_,
                     std::move(parameters.value())};
    }

    QDBusMessage refuse(const QDBusMessage& message, const std::string& reason) {
        if (refusal_)
            refusal_(reason);
        return message.createErrorReply(QLatin1String(kMalformedError),
                                        QString::fromStdString(reason));
    }

    FourCharCode signature_;
    Handler handler_;
    Refusal refusal_;
};

EventServer::EventServer(FourCharCode signature, Handler handler, Refusal refusal)
    : busObject_(std::make_unique<BusObject>(signature, std::move(handler), std::move(refusal))),
      signature_(signature) {
    // The codec's D-Bus types are registered as soon as a server exists, before any call is
    // decoded.
    RegisterWireTypes();
}

EventServer::~EventServer() {
    // Without a successful start nothing was registered, so there is nothing to undo.
    if (!started_)
        return;
    QDBusConnection bus = QDBusConnection::sessionBus();
    bus.unregisterService(QString::fromStdString(busName()));
    bus.unregisterObject(QLatin1String(kObjectPath));
}

std::string EventServer::busName() const {
    return BusNameFor(signature_);
}

Result<void> EventServer::start() {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return Failure{"no session bus: " + bus.lastError().message().toStdString()};
    if (!bus.registerVirtualObject(QLatin1String(kObjectPath), busObject_.get()))
        return Failure{"cannot serve " + std::string(kObjectPath) + " on the session bus"};
    QString name = QString::fromStdString(busName());
    if (!bus.registerService(name)) {
        // The object is unregistered so a failed start leaves nothing served. An empty owner
        // leaves " by ..." out of the message.
        bus.unregisterObject(QLatin1String(kObjectPath));
        QString owner = bus.interface()->serviceOwner(name).value();
        return Failure{"the name " + busName() + " is already owned" +
                       (owner.isEmpty() ? std::string() : " by " + owner.toStdString())};
    }
    // Set only after both registrations succeeded, which is what the destructor relies on.
    started_ = true;
    return Result<void>();
}

}  // namespace appleevents
