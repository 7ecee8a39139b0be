/*
 * Makes ready-made particle layers, a glow, a ring and a spray of sparkles, and stacks such layers
 * on one new child node so that they act as a single effect.
 */
#include "foundation/effects/ParticleEffects.h"

#include "engine/render/ParticleSystem.h"

namespace Island::Effects {

Ref<ParticleSystem> Build(Node& parent, std::string name, std::vector<ParticleSettings> layers)
{
    Node& node = parent.AddChild(std::move(name));
    // Needs at least one layer. Only the first may switch the node off, and only where it doesn't
    // play on enable.
    layers.front().DeactivateWhenDone = !layers.front().PlayOnEnable;
    for (ParticleSettings& layer : layers) {
        if (!layer.Collection)
            layer.Collection = kCollection;
        node.Add<ParticleSystem>(std::move(layer));
    }
    return node.Get<ParticleSystem>();
}

// Swells from half size to full over the first quarter of its life, then fades: at 0.4 seconds, it
// peaks at 0.1.
ParticleSettings Flash(float size, Color colour, float seconds)
{
    return {.Sprites = {"fx_glow"},
            .Bursts = {{0, 1}},
            .Lifetime = seconds,
            .Size = size,
            .StartColor = colour,
            .SizeOverLife = {{0, 0.5f}, {0.25f, 1}},
            .AlphaOverLife = {{0.25f, 1}, {1, 0}},
            .Blend = Tint::Glow};
}

ParticleSettings Shockwave(float size, Color colour, float seconds)
{
    return {.Sprites = {"fx_ring"},
            .Bursts = {{0, 1}},
            .Lifetime = seconds,
            .Size = size,
            .StartColor = colour,
            .SizeOverLife = LifeCurves::kSwell,
            .AlphaOverLife = {{0.3f, 1}, {1, 0}}};
}

ParticleSettings Twinkles(int count, float reach, Between size)
{
    // Speeds scale with the drag so that reach stays a distance: if drag slows in proportion to
    // speed, a reach of 100 gives speeds of 175 to 425, which carry 35 to 85, plus up to 15 from
    // the starting radius.
    constexpr float kDrag = 5;
    return {.Sprites = {"fx_sparkle"},
            .Bursts = {{0, count}},
            .Lifetime = {0.55f, 0.95f},
            .Size = size,
            .Speed = {reach * kDrag * 0.35f, reach * kDrag * 0.85f},
            .Radius = reach * 0.15f,
            .Colors = {Color::White(), Color::Hex(0xfff3b0), Color::Hex(0xffd95c)},
            .Drag = kDrag,
            .Spin = {-70, 70},
            .SizeOverLife = LifeCurves::kTwinkle};
}

} // namespace Island::Effects
