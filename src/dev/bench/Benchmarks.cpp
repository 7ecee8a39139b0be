#include "dev/bench/Benchmarks.h"

#include "dev/ChildProcess.h"
#include "dev/Driver.h"
#include "dev/Player.h"
#include "engine/core/Strings.h"

#include <chrono>

namespace Dev {
namespace {

struct Benchmark {
    std::string_view Name;
    void (*Run)(HeadlessSession&);
};

constexpr Benchmark kBenchmarks[] = {
    {"sprites", BenchSprites},
    {"simulation", BenchSimulation},
    {"island", BenchIsland},
};

} // namespace

void Timings::Measure(const std::function<void()>& work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    _milliseconds.push_back(
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
}

double Timings::Percentile(double percent) const
{
    std::vector<double> sorted = _milliseconds;
    std::ranges::sort(sorted);
    return sorted.at(Engine::RoundToInt((sorted.size() - 1) * percent / 100));
}

void Report(std::string_view name, double value, std::string_view unit)
{
    fmt::print("{} {} {}\n", name, Engine::Round(value * 1000) / 1000, unit);
}

int RunBenchmarks(const App::Options& options, const std::string& filter)
{
    App::ApplySettings(options);
    bool allRan = true;
    for (const Benchmark& benchmark : kBenchmarks) {
        if (!Engine::Strings::Contains(benchmark.Name, filter))
            continue;
        ChildProcess run([&] {
            HeadlessSession session(options);
            benchmark.Run(session);
            ThrowIfFailureWasReported();
            return "";
        });
        allRan &= run.Join().has_value();
    }
    return allRan ? EXIT_SUCCESS : EXIT_FAILURE;
}

} // namespace Dev
