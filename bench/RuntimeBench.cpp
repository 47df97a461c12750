// The runtime's two hot paths against plain C++ doing the same work, measured in one run:
//   event: raising an event bound to a method delegate vs. a virtual call on a C++ object;
//   blob:  applying a text field's 37-entry, 448-byte property blob vs. calling its 37 setters.
// Each pair is reported as a ratio (runtime time / baseline time) after the runs.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "bench/FieldClass.h"
#include "platform/runtime/Runtime.h"

namespace {

// The sender class below: one word after the header, no slot, one event.
constexpr int32_t kSenderSize = 28;
constexpr ClassCounts kSenderCounts{.events = 1};

int64_t gCalls = 0;

// The runtime side: a sender class with one event, "Action" (void(Object* sender)), and a
// listener whose method the delegate calls.
ClassTable* SenderClass() {
    static ClassTable* cls = nullptr;
    return BuildOnLookup(cls, [] {
        ClassTable* c = BeginSubclass(cls, nullptr, "Bench.Sender", kSenderSize, 0, kSenderCounts);
        WriteEventName(c, 0, "Action");
    });
}

void ListenerAction(Object* listener, Object* sender) {
    benchmark::DoNotOptimize(listener);
    benchmark::DoNotOptimize(sender);
    ++gCalls;
}

// The plain C++ side: the same call through a virtual function.
struct Listener {
    virtual ~Listener() = default;
    virtual void action(void* sender) = 0;
};
struct CountingListener final : Listener {
    void action(void* sender) override {
        benchmark::DoNotOptimize(sender);
        ++gCalls;
    }
};

void EventViaDelegate(benchmark::State& state) {
    Ref<Object> sender = RuntimeNewObject(SenderClass());
    Ref<Object> listener = RuntimeNewObject(SenderClass());
    Ref<Delegate> delegate = RuntimeCreateDelegate(DelegateInvoker<void(Object*)>::Address(),
                                                   Fn(&ListenerAction), listener.get(), nullptr, 1);
    RuntimeAddEventHandler(sender.get(), 0, EventForwarder<0, void(Object*)>::Address(),
                           delegate.get());
    Object* target = sender.get();
    constexpr EventSlot<void(Object*)> kFirstEvent{0};
    for (auto _ : state) {
        benchmark::DoNotOptimize(target);
        RaiseEvent(target, kFirstEvent);
    }
}

void EventViaVirtualCall(benchmark::State& state) {
    CountingListener counting;
    Listener* listener = &counting;
    int sender = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(listener);
        listener->action(&sender);
    }
}

void BlobApplied(benchmark::State& state) {
    Ref<Object> field = RuntimeNewObject(BenchField::Lookup_());
    const std::string blob = BenchField::Blob();
    for (auto _ : state)
        SetProperties_(field.get(), blob);
    state.counters["bytes"] = static_cast<double>(blob.size());
}

void SettersCalled(benchmark::State& state) {
    Ref<Object> field = RuntimeNewObject(BenchField::Lookup_());
    for (auto _ : state)
        BenchField::SetDirectly(field.get());
}

// Keeps each run's time per iteration so that the ratios can be printed at the end.
class RatioReporter : public benchmark::ConsoleReporter {
  public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.error_occurred)
                continue;
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "min") {
                times[run.run_name.function_name] = run.GetAdjustedRealTime();
            } else if (run.run_type == Run::RT_Iteration) {
                times.emplace(run.run_name.function_name, run.GetAdjustedRealTime());
            }
        }
    }
    std::map<std::string, double> times;
};

void PrintRatio(const RatioReporter& reporter, const char* what, const std::string& measured,
                const std::string& baseline, double goal) {
    auto m = reporter.times.find(measured);
    auto b = reporter.times.find(baseline);
    if (m == reporter.times.end() || b == reporter.times.end() || b->second <= 0)
        return;
    double ratio = m->second / b->second;
    std::printf("%s ratio: %.2f (goal <= %.1f: %s)\n", what, ratio, goal,
                ratio <= goal ? "met" : "MISSED");
}

}  // namespace

int main(int argc, char** argv) {
    // Class tables keep their strings for good; build them before anything is timed.
    BenchField::Lookup_();
    SenderClass();
    if (BenchField::Blob().size() != 448) {
        std::fprintf(stderr, "the field's blob is %zu bytes, not 448\n", BenchField::Blob().size());
        return 1;
    }
    // The fastest of ten runs each: other work on a shared machine only ever adds time, so the
    // minimum is the steadiest estimate of what each side costs.
    for (auto* bench : {benchmark::RegisterBenchmark("event/delegate", EventViaDelegate),
                        benchmark::RegisterBenchmark("event/virtual_call", EventViaVirtualCall),
                        benchmark::RegisterBenchmark("blob/SetProperties", BlobApplied),
                        benchmark::RegisterBenchmark("blob/direct_setters", SettersCalled)}) {
        bench->Repetitions(10)->MinTime(0.05)->ReportAggregatesOnly(true);
        bench->ComputeStatistics("min", [](const std::vector<double>& times) {
            return *std::min_element(times.begin(), times.end());
        });
    }
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    PrintRatio(reporter, "event", "event/delegate", "event/virtual_call", 3.0);
    PrintRatio(reporter, "blob", "blob/SetProperties", "blob/direct_setters", 3.0);
    return 0;
}
