// A send never launches a receiver that is not running: on a bus that knows how to start the
// target's name, our send finds no receiver and starts nothing, while an ordinary call to the same
// name does start it (which proves the bus here would have launched it).
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include "platform/appleevents/BusNames.h"
#include "platform/appleevents/EventSender.h"
#include "platform/appleevents/WireCodec.h"
#include "tests/appleevents/TestBus.h"

namespace {

using namespace appleevents;

const char* kSignature = "QvAs";

class ActivatingBus {
  public:
    // The bus launches `exec` for the signature's name; by default a command that leaves a
    // marker file.
    bool start(const QString& exec = {}) {
        if (!dir_.isValid())
            return false;
        const QString name = QString::fromStdString(BusNameFor(Code(kSignature)));
        write("services/" + name + ".service",
              "[D-BUS Service]\nName=" + name + "\nExec=" +
                  (exec.isEmpty() ? "/bin/sh -c 'touch " + marker() + "'" : exec) + "\n");
        write("bus.conf",
              "<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN\"\n"
              " \"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
              "<busconfig><type>session</type><listen>unix:tmpdir=" +
                  dir_.path() + "</listen><servicedir>" + dir_.path() +
                  "/services</servicedir><policy context=\"default\"><allow send_destination=\"*\""
                  " eavesdrop=\"true\"/><allow eavesdrop=\"true\"/><allow own=\"*\"/></policy>"
                  "</busconfig>\n");
        return daemon_.startWithConfig(dir_.path() + "/bus.conf");
    }
    QString address() const { return daemon_.address(); }
    // Kills the bus at once, as a crash would.
    void kill() { daemon_.kill(); }
    QString marker() const { return dir_.path() + "/launched"; }
    // Waits up to `ms` for the activated program to leave its marker.
    bool launchedWithin(int ms) const {
        for (int waited = 0; waited <= ms; waited += 25) {
            if (QFile::exists(marker()))
                return true;
            QThread::msleep(25);
        }
        return false;
    }

  private:
    void write(const QString& relative, const QString& text) {
        QString path = dir_.path() + "/" + relative;
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text.toUtf8());
    }
    QTemporaryDir dir_;
    BusDaemon daemon_;
};

TEST(NoAutoStart, ASendStartsNoReceiverThatAnOrdinaryCallWouldStart) {
    static int argc = 1;
    static char name[] = "test";
    static char* argv[] = {name, nullptr};
    if (!QCoreApplication::instance())
        new QCoreApplication(argc, argv);
    ActivatingBus bus;
    if (!bus.start())
        GTEST_SKIP() << "no dbus-daemon to start a private bus with";

    Event event{Code("core"), Code("setd"), Code(kSignature), {}};
    event.parameters.set(DirectObjectKey(), PropertySpecifier(Code("ASyO")));
    event.parameters.set(Code("data"), Descriptor::Double(0.1));
    EventSender sender(bus.address().toStdString());
    EXPECT_PRED2(StartsWith, Outcome(sender.send(event)), "nobody owns ");
    EXPECT_FALSE(bus.launchedWithin(500)) << "the send launched the receiver";

    // The same name called without the flag: the bus launches the program.
    {
        QDBusConnection control =
            QDBusConnection::connectToBus(bus.address(), "activation-control");
        ASSERT_TRUE(control.isConnected());
        QDBusMessage call = QDBusMessage::createMethodCall(
            QString::fromStdString(BusNameFor(Code(kSignature))), kObjectPath, kInterface, "Ping");
        control.call(call, QDBus::Block, 3000);
    }
    QDBusConnection::disconnectFromBus("activation-control");
    EXPECT_TRUE(bus.launchedWithin(5000)) << "the bus never launched the service";
}

// True once the process has exited (a zombie that nobody reaps has exited too).
bool ExitedWithin(qint64 pid, int ms) {
    for (int waited = 0; waited <= ms; waited += 25) {
        QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
        if (!stat.open(QIODevice::ReadOnly))
            return true;
        QByteArray fields = stat.readAll();
        qsizetype close = fields.lastIndexOf(')');
        if (close >= 0 && fields.mid(close + 2, 1) == "Z")
            return true;
        QThread::msleep(25);
    }
    return false;
}

TEST(ActivatedReceiver, EndsWithTheBusThatLaunchedIt) {
    EnsureCoreApplication();
    ActivatingBus bus;
    if (!bus.start(ProgramPath("aereceiver") + " --signature " + kSignature))
        GTEST_SKIP() << "no dbus-daemon to start a private bus with";
    const QString name = QString::fromStdString(BusNameFor(Code(kSignature)));
    qint64 pid = 0;
    {
        QDBusConnection control = QDBusConnection::connectToBus(bus.address(), "activation-pid");
        ASSERT_TRUE(control.isConnected());
        QDBusMessage call = QDBusMessage::createMethodCall(name, kObjectPath, kInterface, kMethod);
        call << QStringLiteral("core") << QStringLiteral("getd")
             << QVariant::fromValue(EncodeRecord(Record()));
        QDBusMessage answer = control.call(call, QDBus::Block, 5000);
        EXPECT_EQ(answer.type(), QDBusMessage::ReplyMessage) << answer.errorMessage().toStdString();
        pid = control.interface()->servicePid(name).value();
    }
    QDBusConnection::disconnectFromBus("activation-pid");
    ASSERT_GT(pid, 0) << "the bus did not launch aereceiver";
    bus.kill();
    EXPECT_TRUE(ExitedWithin(pid, 5000)) << "aereceiver outlived the bus that launched it";
}

}  // namespace
