/*
 * Runs the benchmarks whose names contain the filter, one child process after another, and prints
 * their results as lines of text. A child hands its highest draw call count back as a string,
 * because the counter it raised is its own copy. The parent keeps the largest of these and reports
 * it once the children are done. Startup comes last and outside the table, as it starts the
 * program anew instead of using a session.
 */
#include "dev/bench/Benchmarks.h"

#include "dev/ChildProcess.h"
#include "dev/Driver.h"
#include "dev/Player.h"
#include "engine/core/Strings.h"
#include "engine/render/Renderer.h"

#include <chrono>

namespace Dev {
namespace {

struct Benchmark {
    std::string_view Name;
    void (*Run)(HeadlessSession&);
};

constexpr Benchmark kBenchmarks[] = {
    {"sprites", BenchSprites}, {"simulation", BenchSimulation}, {"board", BenchBoard},
    {"island", BenchIsland},   {"campaign", BenchCampaign},
};

/// Of this process's frames.
int mostDrawCalls = 0;

} // namespace

void Timings::Measure(const std::function<void()>& work)
{
    const auto start = std::chrono::steady_clock::now();
    // If the work throws, no time is recorded for it.
    work();
    _milliseconds.push_back(
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
}

double Timings::Percentile(double percent) const
{
    // Sorts a copy, so the measurements keep their order. At least one is needed.
    std::vector<double> sorted = _milliseconds;
    std::ranges::sort(sorted);
    // The nearest rank, without interpolation: of 1800 times, 99 percent gives index 1799 * 0.99 =
    // 1781.01, so 1781.
    return sorted.at(Engine::RoundToInt((sorted.size() - 1) * percent / 100));
}

void Report(std::string_view name, double value, std::string_view unit)
{
    // Keeps three decimals: 1.23456 becomes 1235 / 1000 = 1.235.
    fmt::print("{} {} {}\n", name, Engine::Round(value * 1000) / 1000, unit);
    std::fflush(stdout);
}

void BatchAndCountDrawCalls()
{
    mostDrawCalls = std::max(mostDrawCalls, Engine::Renderer::Batch().DrawCalls);
}

void DrawAndCountDrawCalls()
{
    mostDrawCalls = std::max(mostDrawCalls, Engine::Renderer::Draw().DrawCalls);
    // A window shows the frame only once it is drawn; until then the graphics would hold it and all it uses.
    Engine::Renderer::Finish();
}

int RunBenchmarks(const App::Options& options, const std::string& filter)
{
    App::ApplySettings(options);
    // The process that BenchStartup starts has the same arguments and arrives here too. It must
    // leave before the loop, or it would run the benchmarks and start yet another process.
    if (MeasureStartupIfAsked(options))
        return EXIT_SUCCESS;
    bool allRan = true;
    int drawCalls = -1;
    for (const Benchmark& benchmark : kBenchmarks) {
        if (!Engine::Strings::Contains(benchmark.Name, filter))
            continue;
        ChildProcess run([&] {
            HeadlessSession session(options);
            benchmark.Run(session);
            ThrowIfFailureWasReported();
            return std::to_string(mostDrawCalls);
        });
        const std::optional<std::string> result = run.Join();
        // A benchmark without a result fails the whole run, but the ones after it still get their
        // turn.
        allRan &= result.has_value();
        // Zero means that the benchmark counted no draw calls, as with sprites and simulation. If
        // no other ran, drawCalls stays -1 and its line is left out.
        if (result && *result != "0")
            drawCalls = std::max(drawCalls, std::stoi(*result));
    }
    if (drawCalls >= 0)
        Report("draw_calls_max", drawCalls, "calls");
    if (Engine::Strings::Contains("startup", filter))
        BenchStartup(options);
    return allRan ? EXIT_SUCCESS : EXIT_FAILURE;
}

} // namespace Dev
