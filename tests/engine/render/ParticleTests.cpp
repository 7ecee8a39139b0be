/*
 * Steps particle systems through time and compares their counts, bounds and nodes with values
 * worked out by hand. The fixture starts a system as soon as it has made it, so its time runs from
 * there unless a test plays it again.
 */
#include "engine/render/ParticleSystem.h"
#include "engine/render/Swatches.h"

namespace Testing {
namespace {

class Particles : public Swatches {
protected:
    // Replaces the collection and sprites of the caller, so a test gives just the settings it is
    // about.
    Ref<ParticleSystem> Play(ParticleSettings settings)
    {
        settings.Collection = art;
        settings.Sprites = {"Plain"};
        const auto system = Put<ParticleSystem>({0, 0, 0}, settings);
        system->Play();
        return system;
    }
};

TEST_F(Particles, ABurstWaitsForItsTimeAndTheNodeEndsAfterItsChildren)
{
    const auto child = Play({.Bursts = {{0, 1}}, .Lifetime = 2});
    const auto effect = Play({.Bursts = {{0.1f, 30}}, .DeactivateWhenDone = true, .Lifetime = 1});
    child->Owner().SetParent(effect->Owner());
    child->Stop();
    effect->Play();

    // At 0.05 the burst due at 0.1 is still to come; at 0.15 its 30 particles join the child's
    // one. They are gone by 1.1, but the child's lives until about 2, so the node is active at
    // 1.85 and done by 2.05.
    StepSeconds(0.05f);
    EXPECT_EQ(effect->ParticleCount(), 0);
    StepSeconds(0.1f);
    EXPECT_EQ(Renderer::Batch().Quads, 31);
    StepSeconds(1.7f);
    EXPECT_TRUE(effect->ActiveSelf());
    StepSeconds(0.2f);
    EXPECT_FALSE(effect->ActiveSelf());
}

TEST_F(Particles, ALoopKeepsItsRateAcrossCyclesAndDrainsWhenStopped)
{
    const auto loop = Play({.Bursts = {{0, 1}}, .Rate = 20, .Duration = 0.25f, .Loop = true, .Prewarm = true});
    // Four cycles a second give 4 burst particles besides the 20 of the rate, so 24 are alive at a
    // life of one second. Prewarming has them there from the start.
    EXPECT_NEAR(loop->ParticleCount(), 24, 1);
    StepSeconds(5);
    EXPECT_NEAR(loop->ParticleCount(), 24, 1);

    loop->Stop();
    StepSeconds(0.5f);
    EXPECT_NEAR(loop->ParticleCount(), 12, 1);
    StepSeconds(0.55f);
    EXPECT_FALSE(loop->IsPlaying());
}

TEST_F(Particles, FlyUnderGravityAndDragAndMayStayBehind)
{
    const auto thrown = Play({.Bursts = {{0, 1}}, .Lifetime = 9, .Speed = 10, .Direction = 0, .Gravity = 4});
    const auto braked =
        Play({.Bursts = {{0, 1}}, .Lifetime = 9, .Speed = 100, .Direction = 90, .Drag = 5, .WorldSpace = true});
    StepSeconds(2);
    thrown->Owner().SetLocalPosition({100, 0, 0});
    braked->Owner().SetLocalPosition({100, 0, 0});

    // After 2 seconds: 10 * 2 = 20 across and 4 * 2 * 2 / 2 = 8 down, carried along 100 by its
    // node. The braked one nears 100 / 5 = 20 and stays at x = 0, being in world space.
    EXPECT_LT(glm::distance(thrown->WorldBounds().Centre(), Vec2(120, -8)), 0.01f);
    EXPECT_LT(glm::distance(braked->WorldBounds().Centre(), Vec2(0, 20)), 0.01f);
}

TEST_F(Particles, LeaveTheRandomNumbersOfTheGameAlone)
{
    Random::SetMasterSeed(7);
    const auto undisturbed = Random().NextBits();
    Random::SetMasterSeed(7);
    // Particles that drew from the game's numbers would change the one that is read below.
    Play({.Bursts = {{0, 5}}});
    StepFrames(2);
    EXPECT_EQ(Random().NextBits(), undisturbed);
}

} // namespace
} // namespace Testing
