#include <gtest/gtest.h>

#include <QDBusConnection>
#include <QDBusMessage>
#include <csignal>

#include "platform/appleevents/BusNames.h"
#include "platform/appleevents/EventSender.h"
#include "platform/appleevents/WireCodec.h"
#include "tests/appleevents/TestBus.h"

namespace {

using namespace appleevents;

const QString kName = QStringLiteral("org.appframework.AppleEvents.app_51765473");

QDBusMessage Call(QList<QVariant> arguments) {
    QDBusMessage call = QDBusMessage::createMethodCall(
        kName, QStringLiteral("/org/appframework/AppleEvents"),
        QStringLiteral("org.appframework.AppleEvents"), QStringLiteral("Handle"));
    call.setArguments(arguments);
    return call;
}

QVariant Params(const WireRecord& record) {
    return QVariant::fromValue(record);
}

WireRecord One(const char* key, const char* type, QVariant value) {
    WireRecord record;
    record.entries.append(
        {QString::fromUtf8(key), WireDescriptor{QString::fromUtf8(type), QDBusVariant(value)}});
    return record;
}

WireRecord Deep(int levels) {
    WireRecord record = One("leaf", "null", QString());
    for (int i = 0; i < levels; ++i)
        record = One("next", "reco", QVariant::fromValue(record));
    return record;
}

class AeReceiverTest : public ::testing::Test {
  protected:
    void SetUp() override {
        REQUIRE_TEST_BUS();
        RegisterWireTypes();
        ASSERT_TRUE(receiver_.startServing(ProgramPath("aereceiver"),
                                           {QStringLiteral("--signature"), QStringLiteral("QvTs")}))
            << receiver_.errorText();
    }

    Event event(const char* id) {
        Event e{Code("core"), Code(id), Code("QvTs"), {}};
        e.parameters.set(DirectObjectKey(), PropertySpecifier(Code("ASyO")));
        return e;
    }

    Child receiver_;
};

TEST_F(AeReceiverTest, MalformedCallsGetADBusErrorAndTheReceiverStaysUp) {
    QString core = QStringLiteral("core"), setd = QStringLiteral("setd");
    struct Case {
        const char* name;
        QList<QVariant> arguments;
    } cases[] = {
        {"WrongSignature", {core, setd}},
        {"ParametersAsText", {core, setd, QStringLiteral("x")}},
        {"ShortEventClass", {QStringLiteral("cor"), setd, Params({})}},
        {"ShortKeyword", {core, setd, Params(One("dat", "doub", 0.1))}},
        {"UnknownType", {core, setd, Params(One("data", "xxxx", 0.1))}},
        {"WrongKind", {core, setd, Params(One("data", "doub", QStringLiteral("0.1")))}},
        {"TooDeep", {core, setd, Params(Deep(kMaxNesting + 1))}},
    };
    QDBusConnection bus = QDBusConnection::sessionBus();
    for (const Case& c : cases) {
        QDBusMessage answer = bus.call(Call(c.arguments), QDBus::Block, 5000);
        EXPECT_EQ(answer.type(), QDBusMessage::ErrorMessage) << c.name;
        if (std::string(c.name) != "WrongSignature" && std::string(c.name) != "ParametersAsText") {
            EXPECT_EQ(answer.errorName(), QLatin1String(kMalformedError)) << c.name;
        }
        EXPECT_TRUE(receiver_.running()) << c.name;
    }
    EXPECT_NE(receiver_.errorText().find("refused"), std::string::npos);
    // Still serving, and nothing above counted as an event.
    Event set = event("setd");
    set.parameters.set(Code("data"), Descriptor::Double(0.5));
    EXPECT_EQ(EventSender::Session().send(set), SendOutcome::kAnswered);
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
    for (const Case& c : cases) {
        Record reply;
        EXPECT_EQ(EventSender::Session().send(c.event, &reply), SendOutcome::kErrorReply);
        EXPECT_EQ(ReplyErrorNumber(reply), c.errn);
        EXPECT_EQ(receiver_.readLine(), c.line);
    }
}

TEST_F(AeReceiverTest, ASecondReceiverForTheSameSignatureRefusesToStart) {
    Child second;
    EXPECT_FALSE(second.startServing(ProgramPath("aereceiver"),
                                     {QStringLiteral("--signature"), QStringLiteral("QvTs")}));
    second.process().waitForFinished(5000);
    EXPECT_NE(second.process().exitCode(), 0);
    EXPECT_NE(second.errorText().find("already owned"), std::string::npos) << second.errorText();
    EXPECT_TRUE(receiver_.running());
}

TEST_F(AeReceiverTest, ExitsCleanlyOnSigtermAndSigint) {
    EXPECT_EQ(receiver_.terminate(), 0);
    Child other;
    ASSERT_TRUE(other.startServing(ProgramPath("aereceiver"),
                                   {QStringLiteral("--signature"), QStringLiteral("QvTs")}));
    ::kill(static_cast<pid_t>(other.process().processId()), SIGINT);
    ASSERT_TRUE(other.process().waitForFinished(5000));
    EXPECT_EQ(other.process().exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(other.process().exitCode(), 0);
}

TEST(AeReceiverArguments, ABadSignatureIsRefusedWithAReason) {
    EnsureCoreApplication();
    for (const char* signature : {"EyT", "EyTVx"}) {
        QProcess process;
        process.start(ProgramPath("aereceiver"),
                      {QStringLiteral("--signature"), QLatin1String(signature)});
        ASSERT_TRUE(process.waitForFinished(5000));
        EXPECT_NE(process.exitCode(), 0);
        EXPECT_TRUE(process.readAllStandardError().contains("exactly four bytes")) << signature;
    }
}

}  // namespace
