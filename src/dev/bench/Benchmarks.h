#pragma once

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

// Each benchmark has a process of its own, with a session that it may launch.

void BenchSprites(HeadlessSession& session);
void BenchIsland(HeadlessSession& session);
void BenchSimulation(HeadlessSession& session);

} // namespace Dev
