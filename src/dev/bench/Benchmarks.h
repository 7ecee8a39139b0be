#pragma once

#include "app/Options.h"

#include <functional>
#include <string_view>
#include <vector>

namespace Dev {

class HeadlessSession;

/// The times that repeated runs of something took, in milliseconds.
class Timings {
public:
    void Measure(const std::function<void()>& work);
    /// 50 is the median and 100 the worst.
    double Percentile(double percent) const;

private:
    std::vector<double> _milliseconds;
};

/// Prints one `name value unit` line.
void Report(std::string_view name, double value, std::string_view unit);

/// Batches the present frame and keeps the most draw calls that a frame of this benchmark has needed; the run of all
/// benchmarks prints the most of any.
void BatchAndCountDrawCalls();
/// The same, drawing the frame with the graphics as well, and waiting until it is drawn as a window does.
void DrawAndCountDrawCalls();

// Each benchmark has a process of its own, with a session that it may launch.

void BenchSprites(HeadlessSession& session);
void BenchBoard(HeadlessSession& session);
void BenchIsland(HeadlessSession& session);
void BenchSimulation(HeadlessSession& session);
void BenchCampaign(HeadlessSession& session);

/// Prints `startup`: this process is started again, and reports how long it took to ready the game scene.
void BenchStartup(const App::Options& options);
/// In the process so started: true once it has measured and printed that.
bool MeasureStartupIfAsked(const App::Options& options);

} // namespace Dev
