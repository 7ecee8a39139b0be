#include "dev/Driver.h"
#include "dev/Player.h"
#include "dev/bench/Benchmarks.h"
#include "dev/island/IslandCommands.h"
#include "engine/scene/Frame.h"
#include "island/WorldScreen.h"

namespace Dev {

using namespace Engine;

namespace {

constexpr int kLastStage = 50;
/// Long enough for the lanes to fill with wanderers.
constexpr float kWarmUpSeconds = 60;
constexpr int kFrames = 1800;

} // namespace

/// The full-grown island with the menu, seen from as far out as the camera goes.
void BenchIsland(HeadlessSession& session)
{
    session.Launch();
    SettleOnIsland(kLastStage);
    Player::Wait(kWarmUpSeconds);
    Island::Utils::worldScreen->CenterMapOnWholeIsland();

    Timings frames;
    for (int i = 0; i < kFrames; ++i) {
        frames.Measure([] {
            Frame::Step();
            BatchAndCountDrawCalls();
        });
    }
    Report("island_frame_median", frames.Percentile(50), "ms");
    Report("island_frame_p99", frames.Percentile(99), "ms");
}

} // namespace Dev
