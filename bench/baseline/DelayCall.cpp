/*
 * Sets a property on a receiver through one blocking QtDBus call to the method "Handle" at a fixed
 * bus name. The arguments are "core", "setd" and an a{s(sv)} record: its "----" entry is an object
 * specifier for the property "ASyO", and its "data" entry is the seconds as "doub". Descriptor and
 * Record get streaming operators, and the constructor registers both with QtDBus, which must
 * happen before send marshals them. A reply counts as success only when it is a method return of
 * signature a{s(sv)} whose "errn", if present, is zero.
 */
#include "DelayCall.h"

#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusVariant>
#include <QMap>

namespace {

// Passed to bus_.call as its timeout; a receiver slower than this yields an error message, which
// ReplyHasNoError rejects.
constexpr int kReplyBoundMs = 250;

// The struct (s type, v value) of one descriptor.
struct Descriptor {
    QString type;
    QDBusVariant value;
};
using Record = QMap<QString, Descriptor>;

QDBusArgument& operator<<(QDBusArgument& argument, const Descriptor& descriptor) {
    argument.beginStructure();
    argument << descriptor.type << descriptor.value;
    argument.endStructure();
    return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, Descriptor& descriptor) {
    argument.beginStructure();
    argument >> descriptor.type >> descriptor.value;
    argument.endStructure();
    return argument;
}

}  // namespace

Q_DECLARE_METATYPE(Descriptor)

namespace {

Descriptor Text(const char* type, const char* value) {
    return {QLatin1String(type), QDBusVariant(QString::fromLatin1(value))};
}

// The object specifier of the application's property "ASyO".
Descriptor AudioDelayProperty() {
    // The specifier is itself a Record wrapped in the variant of an "obj " descriptor, so it nests
    // as a{s(sv)} inside the outer record's v.
    Record specifier{{QStringLiteral("want"), Text("type", "prop")},
                     {QStringLiteral("form"), Text("enum", "prop")},
                     {QStringLiteral("seld"), Text("type", "ASyO")},
                     {QStringLiteral("from"), Text("null", "")}};
    return {QStringLiteral("obj "), QDBusVariant(QVariant::fromValue(specifier))};
}

QDBusMessage SetDelayCall(double seconds) {
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.appframework.AppleEvents.app_45795456"),
        QStringLiteral("/org/appframework/AppleEvents"),
        QStringLiteral("org.appframework.AppleEvents"), QStringLiteral("Handle"));
    // The bus will not launch a missing receiver, so an absent receiver ends in an error reply at
    // once instead of waiting out the bound.
    call.setAutoStartService(false);
    Record parameters{{QStringLiteral("----"), AudioDelayProperty()},
                      {QStringLiteral("data"), {QStringLiteral("doub"), QDBusVariant(seconds)}}};
    // The Record goes in as a QVariant so QtDBus marshals it through the registered type, making
    // the call's signature ssa{s(sv)}.
    call << QStringLiteral("core") << QStringLiteral("setd") << QVariant::fromValue(parameters);
    return call;
}

bool ReplyHasNoError(const QDBusMessage& answer) {
    // Error replies, timeouts and any other reply shape all return false here, before anything is
    // demarshalled.
    if (answer.type() != QDBusMessage::ReplyMessage ||
        answer.signature() != QLatin1String("a{s(sv)}")) {
        return false;
    }
    Record reply;
    // The signature check above guarantees exactly one argument, so at(0) exists.
    answer.arguments().at(0).value<QDBusArgument>() >> reply;
    auto error = reply.constFind(QStringLiteral("errn"));
    // A reply without "errn" counts as success.
    return error == reply.constEnd() || error->value.variant().toInt() == 0;
}

}  // namespace

DelayCall::DelayCall() : bus_(QDBusConnection::sessionBus()) {
    // Both registrations must precede the first send, because marshalling the parameters looks
    // these types up.
    qDBusRegisterMetaType<Descriptor>();
    qDBusRegisterMetaType<Record>();
}

bool DelayCall::send(double seconds) {
    if (!bus_.isConnected())
        return false;
    // QDBus::Block waits without running the event loop, so the calling thread handles nothing
    // else for up to kReplyBoundMs.
    return ReplyHasNoError(bus_.call(SetDelayCall(seconds), QDBus::Block, kReplyBoundMs));
}
