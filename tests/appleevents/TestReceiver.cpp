// ae_test_receiver --name BUSNAME --mode answer|never|errn=N|badreply|entries=N|late=MS
// A receiver of the tests' own: it owns exactly the bus name it is given and prints, for every
// call at the Apple event path, what arrived (path, interface, member, D-Bus signature and the
// arguments in a canonical dump that knows nothing of descriptors), so
// that tests see the call as it travelled rather than as our decoder reads it.

#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QDBusVirtualObject>
#include <QTimer>
#include <algorithm>
#include <bit>
#include <cstdio>
#include <iostream>

#include "platform/appleevents/Event.h"
#include "platform/appleevents/WireCodec.h"

namespace {

// Declared ahead because Dump and DumpArgument call each other for variants and basic values.
std::string Dump(const QVariant& value);

// Dumps by the argument's current type: "v:" for a variant, {k=v,...} for a dict, (...) for a
// struct, [...] for an array, and "?" for anything else.
std::string DumpArgument(const QDBusArgument& arg) {
    switch (arg.currentType()) {
        case QDBusArgument::VariantType: {
            QDBusVariant inner;
            arg >> inner;
            return "v:" + Dump(inner.variant());
        }
        case QDBusArgument::MapType: {
            std::vector<std::string> entries;
            arg.beginMap();
            while (!arg.atEnd()) {
                arg.beginMapEntry();
                std::string key = DumpArgument(arg);
                // The key is read before the value, and both go through DumpArgument, so
                // containers held in a value are dumped too.
                entries.push_back(key + "=" + DumpArgument(arg));
                arg.endMapEntry();
            }
            arg.endMap();
            // A dict has no order on the wire that a receiver may rely on.
            std::sort(entries.begin(), entries.end());
            std::string out = "{";
            for (const auto& e : entries)
                out += (out.size() > 1 ? "," : "") + e;
            return out + "}";
        }
        case QDBusArgument::StructureType: {
            std::string out = "(";
            arg.beginStructure();
            while (!arg.atEnd())
                out += (out.size() > 1 ? "," : "") + DumpArgument(arg);
            arg.endStructure();
            return out + ")";
        }
        case QDBusArgument::ArrayType: {
            std::string out = "[";
            arg.beginArray();
            while (!arg.atEnd())
                out += (out.size() > 1 ? "," : "") + DumpArgument(arg);
            arg.endArray();
            return out + "]";
        }
        case QDBusArgument::BasicType:
            return Dump(arg.asVariant());
        default:
            return "?";
    }
}

std::string Dump(const QVariant& value) {
    // Containers arrive as a QDBusArgument inside the variant, and only DumpArgument can walk
    // them.
    if (value.metaType() == QMetaType::fromType<QDBusArgument>()) {
        return DumpArgument(value.value<QDBusArgument>());
    }
    // A double prints as the 16 hex digits of its bit pattern, so that sign and rounding show
    // exactly; 1.0 prints as d:3ff0000000000000.
    if (value.metaType() == QMetaType::fromType<double>()) {
        char bits[32];
        std::snprintf(bits, sizeof bits, "d:%016llx",
                      static_cast<unsigned long long>(std::bit_cast<uint64_t>(value.toDouble())));
        return bits;
    }
    // Only int, bool, double and string get short tags; any other type prints as other: plus its
    // metatype name, so a test sees which type arrived.
    if (value.metaType() == QMetaType::fromType<int>())
        return "i:" + value.toString().toStdString();
    if (value.metaType() == QMetaType::fromType<bool>())
        return value.toBool() ? "b:1" : "b:0";
    if (value.metaType() == QMetaType::fromType<QString>()) {
        return "s:\"" + value.toString().toStdString() + "\"";
    }
    return std::string("other:") + value.metaType().name();
}

// A prompt reply of `count` well-formed entries, each under a keyword of its own.
appleevents::WireRecord LargeReply(int count) {
    // Keys are i in base 36, padded to four characters, so they stay distinct up to 36^4 = 1679616
    // entries; i=35 gives "000z" and i=36 gives "0010".
    appleevents::WireRecord record;
    record.entries.reserve(count);
    for (int i = 0; i < count; ++i) {
        QString key = QString::number(i, 36).rightJustified(4, QLatin1Char('0'));
        record.entries.append(
            {key, appleevents::WireDescriptor{QStringLiteral("long"), QDBusVariant(i)}});
    }
    return record;
}

// Registered as a virtual object, it sees every call on its path whatever the interface or member.
// It prints one line per call and then answers according to its mode.
class Recorder : public QDBusVirtualObject {
  public:
    explicit Recorder(QString mode) : mode_(std::move(mode)) {}
    QString introspect(const QString&) const override { return {}; }

    // Messages other than method calls return false, which leaves them to Qt's own handling. Each
    // printed argument is followed by a space, including the last.
    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override {
        if (message.type() != QDBusMessage::MethodCallMessage)
            return false;
        std::string line = "path=" + message.path().toStdString() +
                           " interface=" + message.interface().toStdString() +
                           " member=" + message.member().toStdString() +
                           " signature=" + message.signature().toStdString() + " args=";
        for (const QVariant& argument : message.arguments())
            line += Dump(argument) + " ";
        // std::endl flushes, so a test reading the pipe gets the line at once.
        std::cout << line << std::endl;
        // Returning true claims the call, so the caller gets no reply at all and waits out its own
        // timeout.
        if (mode_ == QLatin1String("never"))
            return true;
        if (mode_.startsWith(QLatin1String("late="))) {
            // Answers, but only after the given number of milliseconds.
            QDBusMessage answer = reply(message);
            QDBusConnection bus = connection;
            QTimer::singleShot(mode_.mid(5).toInt(), [bus, answer]() mutable { bus.send(answer); });
            return true;
        }
        // Every other mode, including unrecognised ones, is answered at once.
        connection.send(reply(message));
        return true;
    }

  private:
    QDBusMessage reply(const QDBusMessage& message) const {
        // A lone string in place of a record lets tests see how a sender treats a reply of the
        // wrong shape.
        if (mode_ == QLatin1String("badreply"))
            return message.createReply(QStringLiteral("no"));
        appleevents::Record record;
        // "errn=N" stores N as a long under the error-number key; text after "errn=" that is not a
        // number gives 0, which Outcome reads as "answered".
        if (mode_.startsWith(QLatin1String("errn="))) {
            record.set(appleevents::ErrorNumberKey(),
                       appleevents::Descriptor::Long(mode_.mid(5).toInt()));
        }
        // "entries=N" ignores the record and answers with LargeReply(N).
        if (mode_.startsWith(QLatin1String("entries="))) {
            return message.createReply(QVariant::fromValue(LargeReply(mode_.mid(8).toInt())));
        }
        // In "answer" mode the record is empty, which ReplyErrorNumber reads as 0.
        return message.createReply(QVariant::fromValue(appleevents::EncodeRecord(record)));
    }
    QString mode_;
};

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments();
    QString name = args.value(args.indexOf(QStringLiteral("--name")) + 1);
    QString mode = args.value(args.indexOf(QStringLiteral("--mode")) + 1, QStringLiteral("answer"));
    // The wire types must be registered before any record is marshalled into a reply.
    appleevents::RegisterWireTypes();
    Recorder recorder(mode);
    QDBusConnection bus = QDBusConnection::sessionBus();
    // The object is registered before the name is claimed, so a sender that sees the name owned
    // also finds the path in place. If either step fails, the program prints "cannot own" and
    // exits 1, and Child::startServing then finds no "serving".
    if (!bus.registerVirtualObject(QStringLiteral("/org/appframework/AppleEvents"), &recorder) ||
        !bus.registerService(name)) {
        std::cerr << "ae_test_receiver: cannot own " << name.toStdString() << std::endl;
        return 1;
    }
    // Child::startServing waits for exactly this line on standard error.
    std::cerr << "ae_test_receiver: serving " << name.toStdString() << std::endl;
    return app.exec();
}
