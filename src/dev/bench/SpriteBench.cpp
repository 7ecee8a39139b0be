/*
 * Measures the median time to step and batch a frame as the scene grows: with a camera alone, then
 * with a large inactive flock, then with a moving flock as well. Nothing is removed between the
 * measurements, so each includes the cost of what came before. The game itself is not launched.
 */
#include "dev/bench/Benchmarks.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Frame.h"
#include "engine/scene/Scene.h"

namespace Dev {

using namespace Engine;

namespace {

// The reported names spell out this count and the next, so a change here needs a new name there.
constexpr int kMovingSprites = 3000;
constexpr int kInactiveSprites = 30000;
constexpr int kFrames = 600;
const Rect kField = Rect::Around(Vec2(0), {500, 900});

/// Flies around the field, changing its depth as it goes, so that the order of drawing changes too.
class Wanderer : public Component {
protected:
    void Update() override
    {
        const Vec2 position = Vec2(Owner().LocalPosition()) + _velocity * Time::Delta();
        // The position outside is still set for this frame; at an equal time step, the next one
        // leads back in.
        if (!kField.Contains(position))
            _velocity = -_velocity;
        // Depth follows height: a y of 200 gives a depth of 0.2.
        Owner().SetLocalPosition({position, position.y / 1000});
    }

private:
    Vec2 _velocity{Random::Shared().Range(-90, 90), Random::Shared().Range(-90, 90)};
};

Node& AddWanderers(int count)
{
    Node& flock = Scene::Root().AddChild("Flock");
    Random& random = Random::Shared();
    for (int i = 0; i < count; ++i) {
        Node& node = flock.AddChild(
            "Wanderer", {random.Range(kField.Min.x, kField.Max.x), random.Range(kField.Min.y, kField.Max.y), 0});
        node.Add<Sprite>("SC_Display", "emblem");
        node.Add<Wanderer>();
    }
    // Steps once outside the measurement, so that the first frame of the new nodes is not timed.
    Frame::Step();
    return flock;
}

double MedianFrame()
{
    Timings frames;
    for (int i = 0; i < kFrames; ++i) {
        frames.Measure([] {
            Frame::Step();
            Renderer::Batch();
        });
    }
    return frames.Percentile(50);
}

} // namespace

void BenchSprites(HeadlessSession&)
{
    Scene::Root().AddChild("Camera").Add<Camera>();
    Report("empty_frame", MedianFrame(), "ms");

    // Switched off after that first step, so these nodes have already been active for a frame.
    AddWanderers(kInactiveSprites).SetActive(false);
    Report("inactive_30000_frame", MedianFrame(), "ms");

    AddWanderers(kMovingSprites);
    Report("sprites_3000_frame", MedianFrame(), "ms");
}

} // namespace Dev
