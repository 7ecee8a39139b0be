/*
 * Builds the node tree for the unloading show on the dock: a root that carries the component, six
 * sprites for the heap, and the confetti. The builder fills the component's public references
 * before returning it, so the show moves parts that already exist.
 */
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "foundation/effects/ParticleEffects.h"
#include "foundation/ui/Palette.h"
#include "island/actors/UnloadEffects.h"

namespace Island {
namespace {

/// From the dock cell's centre, back row first.
constexpr Vec2 kHeap[] = {{-20, 16}, {-3, 17}, {14, 15}, {-12, 5}, {5, 4}, {21, 3}};
/// In front of the boat.
constexpr float kDepth = -0.01f;

Ref<ParticleSystem> BuildConfetti(Node& parent)
{
    const ParticleSettings scraps{
        .Sprites = {"fx_confetti"},
        .Bursts = {{0, 44}},
        .Lifetime = {1.2f, 1.8f},
        .Size = {5, 9},
        .Speed = {140, 380},
        .Direction = {65, 135},
        .Rotation = {0, 360},
        .Colors = {ui::kRed, ui::kYellow, ui::kGreen, ui::kPurple, ui::kOrange, ui::kWhite},
        .Gravity = 150,
        .Drag = 3,
        .Spin = {-240, 240},
        .Tumble = {1, 3},
        .Sway = 5,
        .AlphaOverLife = LifeCurves::kFadeOut,
    };
    const auto burst = Effects::Build(parent, "ConfettiBurst", {scraps, Effects::Twinkles(8, 45, {8, 14})});
    // Build is given no position, so the burst is brought to the depth of the heap's sprites here.
    burst->Owner().SetLocalPosition({0, 0, kDepth});
    return burst;
}

} // namespace

Ref<UnloadEffects> BuildUnloadEffects(Node& parent)
{
    Node& root = parent.AddChild("UnloadEffects");
    const auto effects = root.Add<UnloadEffects>();
    // Index and place stay tied: Valuables[0] lies at {-20, 16} and Valuables[5] at {21, 3}.
    // Reordering kHeap reorders Valuables too.
    for (const Vec2 place : kHeap)
        effects->Valuables.push_back(root.AddChild("Valuable", {place, kDepth}).Add<Sprite>("SC_Map"));
    effects->ConfettiBurst = BuildConfetti(root);
    return effects;
}

} // namespace Island
