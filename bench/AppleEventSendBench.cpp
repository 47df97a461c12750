// SetQuorvant against aereceiver on a private bus, and as its baseline the same message sent by
// a bare blocking QtDBus call. Prints both times and their ratio (the goal is at most 1.2).

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QProcess>
#include <cstdio>
#include <cstdlib>
#include <map>

#include "platform/appleevents/BusNames.h"
#include "platform/appleevents/Event.h"
#include "platform/appleevents/WireCodec.h"
#include "platform/framework/appleevents/AppleEvent.h"
#include "window/MainWin.h"

namespace {

using namespace appleevents;

// Builds by hand the message that SetQuorvant is measured against: the direct object is the ASyO
// property and data is 0.1, sent as core/setd with the parameters encoded as one wire record. With
// auto-start off, the bus does not try to launch a missing receiver and answers with an error
// instead.
QDBusMessage BareCall() {
    Record parameters;
    parameters.set(DirectObjectKey(), PropertySpecifier(Code("ASyO")));
    parameters.set(Code("data"), Descriptor::Double(0.1));
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.appframework.AppleEvents.app_45795456"), QLatin1String(kObjectPath),
        QLatin1String(kInterface), QLatin1String(kMethod));
    call.setAutoStartService(false);
    call << QStringLiteral("core") << QStringLiteral("setd")
         << QVariant::fromValue(EncodeRecord(parameters));
    return call;
}

// Uses no object and the same 0.1 that BareCall carries as its data.
void BM_SetQuorvant(benchmark::State& state) {
    for (auto _ : state)
        MainWin::SetQuorvant(nullptr, 0.1);
}

void BM_BareQtDBusCall(benchmark::State& state) {
    QDBusMessage call = BareCall();
    QDBusConnection bus = QDBusConnection::sessionBus();
    for (auto _ : state) {
        // Waits at most 250 ms for the answer. Anything but a reply marks the benchmark as skipped
        // with an error.
        QDBusMessage answer = bus.call(call, QDBus::Block, 250);
        if (answer.type() != QDBusMessage::ReplyMessage)
            state.SkipWithError("no reply");
    }
}

// Each benchmark is registered twice, alternating with the other, so each side runs both early and
// late. RatioReporter keeps the better of the two runs.
BENCHMARK(BM_BareQtDBusCall)->MinTime(1.0)->UseRealTime();
BENCHMARK(BM_SetQuorvant)->MinTime(1.0)->UseRealTime();
BENCHMARK(BM_BareQtDBusCall)->MinTime(1.0)->UseRealTime();
BENCHMARK(BM_SetQuorvant)->MinTime(1.0)->UseRealTime();

// Keeps the best time per iteration of each benchmark while printing as usual.
class RatioReporter : public benchmark::ConsoleReporter {
  public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            // This is the time per iteration in the run's time unit, nanoseconds by default, which
            // is why main divides by 1000 to print microseconds.
            double perIteration = run.GetAdjustedRealTime();
            // Both registrations of a benchmark share one name, so the second run finds the first
            // one's entry and only the smaller time stays.
            auto [it, fresh] = best.emplace(run.benchmark_name(), perIteration);
            if (!fresh)
                it->second = std::min(it->second, perIteration);
        }
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> best;
};

// The daemon prints its address as its first line. Setting DBUS_SESSION_BUS_ADDRESS here, before
// the receiver starts and before the session bus is first used, puts both this process and the
// receiver it starts on the private bus.
bool StartBus(QProcess& daemon) {
    daemon.start(QStringLiteral("dbus-daemon"),
                 {QStringLiteral("--session"), QStringLiteral("--nofork"),
                  QStringLiteral("--print-address")});
    if (!daemon.waitForStarted(5000))
        return false;
    while (!daemon.canReadLine()) {
        if (!daemon.waitForReadyRead(5000))
            return false;
    }
    QByteArray address = daemon.readLine().trimmed();
    setenv("DBUS_SESSION_BUS_ADDRESS", address.constData(), 1);
    return !address.isEmpty();
}

// Waits for "serving" on the receiver's standard error, allowing up to 5 s for each read, so that
// no message is sent before the receiver is listening.
bool StartReceiver(QProcess& receiver) {
    receiver.setStandardOutputFile(QProcess::nullDevice());
    receiver.setReadChannel(QProcess::StandardError);
    receiver.start(QCoreApplication::applicationDirPath() + QStringLiteral("/aereceiver"),
                   {QStringLiteral("--signature"), QStringLiteral("EyTV")});
    QByteArray said;
    while (!said.contains("serving") && receiver.waitForReadyRead(5000)) {
        said += receiver.readAllStandardError();
    }
    return said.contains("serving");
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QProcess daemon;
    QProcess receiver;
    if (!StartBus(daemon) || !StartReceiver(receiver)) {
        std::fprintf(stderr, "bench_apple_event: cannot start a private bus and aereceiver\n");
        return 1;
    }
    // Builds the AppleEvent class table up front, outside the timed runs.
    AppleEvent::Lookup_();
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // The keys are the names the library gives to registrations with MinTime and UseRealTime. A
    // missing key reads as 0, and then the ratio line is not printed.
    double bare = reporter.best["BM_BareQtDBusCall/min_time:1.000/real_time"];
    double ours = reporter.best["BM_SetQuorvant/min_time:1.000/real_time"];
    if (bare > 0 && ours > 0) {
        std::printf("SetQuorvant %.1f us, bare QtDBus call %.1f us, ratio %.3f (goal <= 1.2)\n",
                    ours / 1000, bare / 1000, ours / bare);
    }
    // Stops the receiver before the bus it is connected to.
    receiver.terminate();
    receiver.waitForFinished(2000);
    daemon.terminate();
    daemon.waitForFinished(2000);
    return 0;
}
