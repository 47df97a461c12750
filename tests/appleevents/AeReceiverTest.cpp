/*
 * Runs the aereceiver program as a child serving the signature QvTs and checks how it answers raw
 * D-Bus calls and typed events. Call builds a Handle call by hand so its arguments can have the
 * wrong shape, and One and Deep build the wire records that go in it. Events that should reach the
 * receiver go through EventSender::Session. SetUp must register the wire types before any record
 * is wrapped in a QVariant. Each test reads the receiver's one-line log of each event through
 * readLine. Two suites run the program on their own bus or with bad command lines.
 */
#include <gtest/gtest.h>

#include <QDBusConnection>
#include <QDBusMessage>
#include <algorithm>
#include <csignal>

#include "platform/appleevents/BusNames.h"
#include "platform/appleevents/EventSender.h"
#include "platform/appleevents/WireCodec.h"
#include "tests/appleevents/TestBus.h"

namespace {

using namespace appleevents;

// The destination of the hand-built calls, which bypass EventSender and so must name the
// receiver's bus name themselves.
const QString kName = QStringLiteral("org.appframework.AppleEvents.app_51765473");

// Sets whatever arguments it is given, with no check of their count or types, so only the receiver
// decides whether they are well formed.
QDBusMessage Call(QList<QVariant> arguments) {
    QDBusMessage call = QDBusMessage::createMethodCall(
        kName, QStringLiteral("/org/appframework/AppleEvents"),
        QStringLiteral("org.appframework.AppleEvents"), QStringLiteral("Handle"));
    call.setArguments(arguments);
    return call;
}

// Wraps the record as its registered type, so QtDBus marshals it as a record and not as an opaque
// variant.
QVariant Params(const WireRecord& record) {
    return QVariant::fromValue(record);
}

// The descriptor's type and its value are set independently, so a test can pair a type with a
// value of the wrong kind.
WireRecord One(const char* key, const char* type, QVariant value) {
    WireRecord record;
    record.entries.append(
        {QString::fromUtf8(key), WireDescriptor{QString::fromUtf8(type), QDBusVariant(value)}});
    return record;
}

// Wraps a null leaf in `levels` records under the key next: Deep(2) gives next, next, leaf, three
// records in all, so the leaf sits levels + 1 records down.
WireRecord Deep(int levels) {
    WireRecord record = One("leaf", "null", QString());
    for (int i = 0; i < levels; ++i)
        record = One("next", "reco", QVariant::fromValue(record));
    return record;
}

class AeReceiverTest : public ::testing::Test {
  protected:
    // The wire types are registered before any test body calls Params, and a failed start reports
    // the receiver's own error text.
    void SetUp() override {
        REQUIRE_TEST_BUS();
        RegisterWireTypes();
        ASSERT_TRUE(receiver_.startServing(ProgramPath("aereceiver"),
                                           {QStringLiteral("--signature"), QStringLiteral("QvTs")}))
            << receiver_.errorText();
    }

    // The ID is the caller's and no data parameter is set, so a setd built here must still be
    // given its data.
    Event event(const char* id) {
        Event e{Code("core"), Code(id), Code("QvTs"), {}};
        e.parameters.set(DirectObjectKey(), PropertySpecifier(Code("ASyO")));
        return e;
    }

    // errorText holds what the receiver has written to its error stream so far, and readLine
    // returns its next event log line.
    Child receiver_;
};

TEST_F(AeReceiverTest, MalformedCallsGetADBusErrorAndTheReceiverStaysUp) {
    QString core = QStringLiteral("core"), setd = QStringLiteral("setd");
    struct Case {
        const char* name;
        QList<QVariant> arguments;
        const char* says;  // the start of the error's message, where the receiver words it
    } cases[] = {
        {"WrongSignature", {core, setd}, nullptr},
        {"ParametersAsText", {core, setd, QStringLiteral("x")}, nullptr},
        {"ShortEventClass",
         {QStringLiteral("cor"), setd, Params({})},
         "event class \"cor\" is 3 bytes long"},
        {"ShortKeyword",
         {core, setd, Params(One("dat", "doub", 0.1))},
         "parameters: keyword \"dat\" is 3 bytes long"},
        {"UnknownType",
         {core, setd, Params(One("data", "xxxx", 0.1))},
         "parameters/data: unknown descriptor type 'xxxx'"},
        {"WrongKind",
         {core, setd, Params(One("data", "doub", QStringLiteral("0.1")))},
         "parameters/data: a \"doub\" descriptor needs a double value"},
        {"TooDeep",
         {core, setd, Params(Deep(kMaxNesting + 1))},
         "parameters/next/next/next/next/next/next/next/next/next: records nest deeper"},
    };
    QDBusConnection bus = QDBusConnection::sessionBus();
    for (const Case& c : cases) {
        QDBusMessage answer = bus.call(Call(c.arguments), QDBus::Block, 5000);
        EXPECT_EQ(answer.type(), QDBusMessage::ErrorMessage) << c.name;
        // Only cases whose message the receiver itself words are checked for the malformed-error
        // name and wording; the others need only come back as errors.
        if (c.says) {
            EXPECT_EQ(answer.errorName(), QLatin1String(kMalformedError)) << c.name;
            EXPECT_PRED2(StartsWith, answer.errorMessage().toStdString(), c.says) << c.name;
        }
        // Checked after every case, so a crash is pinned to the input that caused it.
        EXPECT_TRUE(receiver_.running()) << c.name;
    }
    // The receiver reports its refusals on its error stream.
    EXPECT_NE(receiver_.errorText().find("refused"), std::string::npos);
    // Still serving, and nothing above counted as an event.
    Event set = event("setd");
    set.parameters.set(Code("data"), Descriptor::Double(0.5));
    // The next log line being this event shows that none of the bad calls was logged as an event.
    EXPECT_EQ(Outcome(EventSender::Session().send(set)), "answered");
    EXPECT_EQ(receiver_.readLine(), "core/setd ASyO = 0.5");
}

TEST_F(AeReceiverTest, OtherEventsAreAnsweredWithEventNotHandled) {
    struct Case {
        Event event;
        int32_t errn;
        const char* line;
    } cases[] = {
        {Event{Code("aevt"), Code("quit"), Code("QvTs"), {}}, -1708, "aevt/quit (not handled)"},
        {event("getd"), -1728, "core/getd ASyO (never set)"},
        {event("setd"), -1715, "core/setd ASyO (no \"data\")"},
    };
    // Outcome renders the reply's error number as "errn N". The getd is sent before any setd in
    // this receiver's life, so its property has no value yet.
    for (const Case& c : cases) {
        EXPECT_EQ(Outcome(EventSender::Session().send(c.event)), "errn " + std::to_string(c.errn));
        EXPECT_EQ(receiver_.readLine(), c.line);
    }
}

// Only one process can own the signature's bus name, so the second must exit nonzero saying so,
// and the first must keep serving.
TEST_F(AeReceiverTest, ASecondReceiverForTheSameSignatureRefusesToStart) {
    Child second;
    EXPECT_FALSE(second.startServing(ProgramPath("aereceiver"),
                                     {QStringLiteral("--signature"), QStringLiteral("QvTs")}));
    // The exit code is read only after the process has finished.
    second.process().waitForFinished(5000);
    EXPECT_NE(second.process().exitCode(), 0);
    EXPECT_NE(second.errorText().find("already owned"), std::string::npos) << second.errorText();
    EXPECT_TRUE(receiver_.running());
}

TEST_F(AeReceiverTest, ExitsCleanlyOnSigtermAndSigint) {
    // terminate must return exit code 0. The first receiver is then gone, so a fresh one is
    // started to be sent SIGINT directly.
    EXPECT_EQ(receiver_.terminate(), 0);
    Child other;
    ASSERT_TRUE(other.startServing(ProgramPath("aereceiver"),
                                   {QStringLiteral("--signature"), QStringLiteral("QvTs")}));
    ::kill(static_cast<pid_t>(other.process().processId()), SIGINT);
    ASSERT_TRUE(other.process().waitForFinished(5000));
    // NormalExit means the signal was handled; QProcess reports a death by signal as CrashExit.
    EXPECT_EQ(other.process().exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(other.process().exitCode(), 0);
}

TEST_F(AeReceiverTest, OtherMethodsOfItsInterfaceAreUnknown) {
    QDBusMessage call = QDBusMessage::createMethodCall(
        kName, QStringLiteral("/org/appframework/AppleEvents"),
        QStringLiteral("org.appframework.AppleEvents"), QStringLiteral("Quit"));
    QDBusMessage answer = QDBusConnection::sessionBus().call(call, QDBus::Block, 5000);
    // The interface is the receiver's own, yet a method other than Handle gets the bus's standard
    // UnknownMethod error.
    EXPECT_EQ(answer.errorName(), QLatin1String("org.freedesktop.DBus.Error.UnknownMethod"));
    EXPECT_TRUE(receiver_.running());
}

// Whatever a value or a code holds, each event is one line, and nothing in it reaches the
// terminal as a command.
TEST_F(AeReceiverTest, TextsAndCodesAreEscapedSoThatEachEventIsOneLine) {
    struct Case {
        const char* eventClass;
        const char* text;
        const char* line;
    } cases[] = {
        {"core", "two\nlines", R"(core/setd ASyO = "two\nlines")"},
        {"core", "\x1b[31mred\x1b[0m", R"(core/setd ASyO = "\x1b[31mred\x1b[0m")"},
        {"core", "tab\tquote\"back\\slash", R"(core/setd ASyO = "tab\tquote\"back\\slash")"},
        {"core",
         "c1\xC2\x9B"
         "2J sep\xE2\x80\xA8",
         R"(core/setd ASyO = "c1\u009b2J sep\u2028")"},
        {"core", "caf\xC3\xA9", "core/setd ASyO = \"caf\xC3\xA9\""},
        {"\x1b[2J", "x", R"(\x1b[2J/setd (not handled))"},
    };
    for (const Case& c : cases) {
        Event set = event("setd");
        // ESC [ 2 J is four bytes and so a valid code, which lets a control sequence reach the log
        // through the event class as well as through a value.
        set.eventClass = Code(c.eventClass);
        set.parameters.set(Code("data"), Descriptor::Utf8(c.text));
        (void)EventSender::Session().send(set);
        EXPECT_EQ(receiver_.readLine(), c.line);
    }
}

// Its own bus, which the test kills as a crash would.
TEST(AeReceiverOnItsOwnBus, ExitsWithOneLineWhenTheBusIsLost) {
    EnsureCoreApplication();
    // A private daemon, so killing it affects no other test. The test is skipped where no
    // dbus-daemon can be started.
    BusDaemon bus;
    if (!bus.start())
        GTEST_SKIP() << "no dbus-daemon to start a bus with";
    Child receiver;
    // Must come before startServing so that the child connects to this bus.
    receiver.useBus(bus.address());
    ASSERT_TRUE(receiver.startServing(ProgramPath("aereceiver"),
                                      {QStringLiteral("--signature"), QStringLiteral("QvTs")}))
        << receiver.errorText();
    // Everything said before the bus dies is set aside, so only the receiver's last words are
    // counted.
    std::string before = receiver.errorText();
    bus.kill();
    ASSERT_TRUE(receiver.process().waitForFinished(5000)) << "still running with no bus";
    EXPECT_EQ(receiver.process().exitStatus(), QProcess::NormalExit);
    EXPECT_NE(receiver.process().exitCode(), 0);
    std::string said = receiver.errorText().substr(before.size());
    // Exactly one newline: a single line that mentions the bus.
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    EXPECT_NE(said.find("bus"), std::string::npos) << said;
}

TEST(AeReceiverArguments, ABadSignatureIsRefusedWithAReason) {
    EnsureCoreApplication();
    // Three, five and zero bytes must all be refused with the same reason.
    for (const char* signature : {"EyT", "EyTVx", ""}) {
        QProcess process;
        process.start(ProgramPath("aereceiver"),
                      {QStringLiteral("--signature"), QLatin1String(signature)});
        ASSERT_TRUE(process.waitForFinished(5000));
        EXPECT_NE(process.exitCode(), 0);
        EXPECT_TRUE(process.readAllStandardError().contains("exactly four bytes")) << signature;
    }
}

TEST(AeReceiverArguments, AWrongCommandLineIsAnsweredWithTheUsage) {
    EnsureCoreApplication();
    // No arguments, the option without its value, and a value without the option must each exit
    // with 2 and print the usage.
    const QStringList wrong[] = {{}, {QStringLiteral("--signature")}, {QStringLiteral("EyTV")}};
    for (const QStringList& arguments : wrong) {
        QProcess process;
        process.start(ProgramPath("aereceiver"), arguments);
        ASSERT_TRUE(process.waitForFinished(5000));
        EXPECT_EQ(process.exitCode(), 2);
        EXPECT_TRUE(process.readAllStandardError().contains("usage: aereceiver"))
            << arguments.join(' ').toStdString();
    }
}

}  // namespace
