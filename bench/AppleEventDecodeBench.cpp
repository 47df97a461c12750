// Two figures of a send's bound. First the decoder on records of 1k to 100k entries: the time
// per entry at each size, and the ratio of the largest size's to the smallest's (flat, near 1,
// means linear; goal <= 1.5). Then the time that a send takes to return False against a
// receiver that never answers, p50 and p99 over many sends, as ratios to the 250 ms bound
// (goal: p50 near 1, p99 <= 1.2).
//
//   dbus-run-session -- build/bin/bench_apple_event_decode [sends, default 60]

#include <QCoreApplication>
#include <QProcess>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "platform/appleevents/BusNames.h"
#include "platform/appleevents/EventSender.h"
#include "platform/appleevents/WireCodec.h"

namespace {

using namespace appleevents;
using Clock = std::chrono::steady_clock;

double MillisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

WireRecord Flat(int size) {
    WireRecord wire;
    wire.entries.reserve(size);
    for (int i = 0; i < size; ++i) {
        wire.entries.append({QString::number(i, 36).rightJustified(4, QLatin1Char('0')),
                             WireDescriptor{QStringLiteral("long"), QDBusVariant(i)}});
    }
    return wire;
}

// The best of a few decodes, per entry, in microseconds.
double MicrosecondsPerEntry(int size) {
    WireRecord wire = Flat(size);
    double best = 1e300;
    for (int run = 0; run < 5; ++run) {
        auto start = Clock::now();
        Result<Record> record = DecodeRecord(wire);
        best = std::min(best, MillisecondsSince(start));
        if (!record || record.value().entries().size() != static_cast<size_t>(size))
            std::abort();
    }
    return best * 1000 / size;
}

bool StartSilentReceiver(QProcess& receiver) {
    receiver.setStandardOutputFile(QProcess::nullDevice());
    receiver.setReadChannel(QProcess::StandardError);
    receiver.start(QCoreApplication::applicationDirPath() + QStringLiteral("/ae_test_receiver"),
                   {QStringLiteral("--name"), QString::fromStdString(BusNameFor(Code("QvBn"))),
                    QStringLiteral("--mode"), QStringLiteral("never")});
    QByteArray said;
    while (!said.contains("serving") && receiver.waitForReadyRead(5000))
        said += receiver.readAllStandardError();
    return said.contains("serving");
}

double Percentile(std::vector<double> values, double fraction) {
    std::sort(values.begin(), values.end());
    size_t at = static_cast<size_t>(fraction * static_cast<double>(values.size() - 1) + 0.5);
    return values[at];
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const int sends = argc > 1 ? std::atoi(argv[1]) : 60;

    double first = 0;
    double last = 0;
    for (int size : {1000, 3000, 10000, 30000, 100000}) {
        double perEntry = MicrosecondsPerEntry(size);
        std::printf("decode %6d entries: %.3f us per entry\n", size, perEntry);
        (first == 0 ? first : last) = perEntry;
    }
    std::printf("per entry at 100k / at 1k: ratio %.2f (goal <= 1.5)\n", last / first);

    QProcess receiver;
    if (!StartSilentReceiver(receiver)) {
        std::fprintf(stderr, "bench_apple_event_decode: no bus or no ae_test_receiver\n");
        return 1;
    }
    Event event{Code("core"), Code("setd"), Code("QvBn"), {}};
    event.parameters.set(DirectObjectKey(), PropertySpecifier(Code("ASyO")));
    event.parameters.set(Code("data"), Descriptor::Double(0.1));
    std::vector<double> took;
    for (int i = 0; i < sends; ++i) {
        auto start = Clock::now();
        if (Succeeded(EventSender::Session().send(event)))
            std::abort();
        took.push_back(MillisecondsSince(start));
    }
    const double bound = static_cast<double>(EventSender::kReplyBound.count());
    double p50 = Percentile(took, 0.50);
    double p99 = Percentile(took, 0.99);
    std::printf(
        "time to False, %d sends to a receiver that never answers: p50 %.1f ms, "
        "p99 %.1f ms; ratio to the %.0f ms bound: p50 %.3f, p99 %.3f (goal <= 1.2)\n",
        sends, p50, p99, bound, p50 / bound, p99 / bound);
    receiver.kill();
    receiver.waitForFinished(2000);
    return 0;
}
