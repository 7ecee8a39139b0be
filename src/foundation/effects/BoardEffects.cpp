/*
 * Assembles the particle effects of the board. Small recipes return a ParticleSettings for one
 * layer, such as smoke, sparks or debris; the public functions choose sizes and counts, overwrite
 * a field where a variant is needed, and pass the layers to Build under the effect's name. Nothing
 * is kept here between calls: the caller gets a reference to the new system. Lengths of life are
 * tuned against each other, so a change to one layer can alter which of them is seen last.
 */
#include "engine/render/ParticleSystem.h"
#include "foundation/effects/ParticleEffects.h"

namespace Island::Effects {
namespace {

using namespace LifeCurves;

constexpr Color kFlame = Color::Hex(0xffc531);
constexpr Color kEmber = Color::Hex(0xff7a2e);
constexpr Color kWhiteHot = Color::Hex(0xfff3b0);
constexpr Color kSpray = Color::Hex(0xdff7ff);

/// Billows out, then shrinks away without fading, as drawn smoke does.
const LifeCurve kBillow{{0, 0.3f}, {0.18f, 1}, {0.55f, 0.85f}, {1, 0}};

// `reach` scales both the speed and the starting radius: 85 gives speeds from 170 to 510 and a
// radius of up to 17. The top speed's factor matches Drag, so changing either alone changes how
// far puffs get for the same `reach`. The negative gravity makes them drift upwards.
ParticleSettings Puffs(int count, float reach, Between size, Between lifetime, std::vector<Color> colours)
{
    return {.Sprites = {"fx_puff", "fx_puff_small"},
            .Bursts = {{0, count}},
            .Lifetime = lifetime,
            .Size = size,
            .Speed = {reach * 2, reach * 6},
            .Radius = {0, reach * 0.2f},
            .Rotation = {-25, 25},
            .Colors = std::move(colours),
            .Gravity = -120,
            .Drag = 6,
            .Spin = {-30, 30},
            .SizeOverLife = kBillow};
}

ParticleSettings Smoke(int count, float reach)
{
    return Puffs(count, reach, {42, 70}, {0.8f, 1.25f}, {Color::Hex(0x5b6784), Color::Hex(0x8f9bb3)});
}

// Lives at most 0.65 seconds, less than the 0.8 of the shortest-lived Smoke, so that where both
// burst together the fire is gone first and leaves smoke behind. kFlame fills two of the four
// colour entries to give it more weight.
ParticleSettings Fireballs(int count, float reach)
{
    ParticleSettings fire = Puffs(count, reach, {38, 66}, {0.4f, 0.65f}, {kWhiteHot, kFlame, kFlame, kEmber});
    fire.EndColor = Color::Hex(0xff6a4a);
    return fire;
}

/// Paints over what is behind it, because orange light added to blue water is violet.
ParticleSettings Firelight(float size, float seconds)
{
    ParticleSettings light = Flash(size, kFlame, seconds);
    light.EndColor = kEmber;
    light.Blend = Tint::Multiply;
    return light;
}

/// The jagged star of a cartoon bang.
ParticleSettings Bang(float size, float seconds)
{
    return {.Sprites = {"fx_bang"},
            .Bursts = {{0, 1}},
            .Lifetime = seconds,
            .Size = size,
            .Rotation = {0, 360},
            .SizeOverLife = {{0, 0.4f}, {0.3f, 1}, {0.6f, 0.9f}, {1, 0}}};
}

// Sparks start between half and all of `speed`, so 700 gives 350 to 700. FaceMotion keeps each
// streak pointing along its path, which is why no Rotation is set.
ParticleSettings Sparks(int count, float speed)
{
    return {.Sprites = {"fx_streak"},
            .Bursts = {{0, count}},
            .Lifetime = {0.3f, 0.6f},
            .Size = {16, 30},
            .Speed = {speed * 0.5f, speed},
            .Radius = 16,
            .Colors = {kWhiteHot, kFlame},
            .Gravity = 260,
            .Drag = 3.5f,
            .FaceMotion = true,
            .SizeOverLife = kShrink};
}

/// Pieces thrown up that tumble down again.
ParticleSettings Debris(std::vector<std::string> sprites, int count, Between size, float speed)
{
    // Used for both the flight time and the pull itself. A caller that overwrites Gravity
    // afterwards would leave the lifetime computed for the old value.
    constexpr float kGravity = 800;
    // The time in which a piece thrown straight up at full speed returns to its starting height:
    // 380 gives 0.95 seconds, and lifetimes from about 0.81 to 1.09. Slower or slanted pieces get
    // back sooner and fall below the start before they vanish.
    const float flight = 2 * speed / kGravity;
    return {.Sprites = std::move(sprites),
            .Bursts = {{0, count}},
            .Lifetime = {flight * 0.85f, flight * 1.15f},
            .Size = size,
            .Speed = {speed * 0.5f, speed},
            .Direction = {45, 135},
            .Radius = {4, 14},
            .Rotation = {0, 360},
            .Gravity = kGravity,
            .Spin = {-520, 520},
            .SizeOverLife = {{0.7f, 1}, {1, 0}}};
}

// `spread` is in degrees to either side of straight up, so 32 gives directions from 58 to 122. The
// random rotation and the spin of Debris are replaced by fixed values, as they would turn a drop
// away from its line of flight.
ParticleSettings Drops(int count, Between size, float speed, float spread)
{
    ParticleSettings drops = Debris({"fx_drop"}, count, size, speed);
    drops.Direction = {90 - spread, 90 + spread};
    drops.Rotation = 180;
    drops.Spin = 0;
    drops.FaceMotion = true;
    return drops;
}

// The second ring starts 0.16 seconds after the first, while that is still growing, and the last
// is gone after 0.76.
ParticleSettings Ripples(float size)
{
    return {.Sprites = {"fx_ripple"},
            .Bursts = {{0, 1}, {0.16f, 1}},
            .Lifetime = 0.6f,
            .Size = size,
            .SizeOverLife = kSwell,
            .AlphaOverLife = {{0.3f, 0.95f}, {1, 0}}};
}

ParticleSettings Crown(float size)
{
    return {.Sprites = {"fx_splash"},
            .Bursts = {{0, 1}},
            .Lifetime = 0.4f,
            .Size = size,
            .SizeOverLife = kSwell,
            .AlphaOverLife = kFadeOut};
}

} // namespace

Ref<ParticleSystem> Dynamite(Node& parent)
{
    return Build(parent, "Dynamite",
                 {Firelight(330, 0.45f), Shockwave(270, kWhiteHot), Smoke(14, 85), Debris({"fx_rock"}, 8, {9, 16}, 380),
                  Fireballs(14, 62), Sparks(20, 700), Bang(150, 0.28f)});
}

Ref<ParticleSystem> VolcanoEruption(Node& parent)
{
    // Emitted over time instead of in a burst: 30 a second for 0.6 seconds make about 18 puffs,
    // sent within 18 degrees of straight up.
    const ParticleSettings plume{.Sprites = {"fx_puff", "fx_puff_small"},
                                 .Rate = 30,
                                 .Duration = 0.6f,
                                 .Lifetime = {0.9f, 1.3f},
                                 .Size = {40, 72},
                                 .Speed = {200, 380},
                                 .Direction = {72, 108},
                                 .Rotation = {-25, 25},
                                 .Colors = {Color::Hex(0x4a4458), Color::Hex(0x6f6a80)},
                                 .Drag = 2.2f,
                                 .SizeOverLife = kBillow};
    // The burst of 14 from Drops stays, and the rate adds about 18 more over 0.4 seconds. Only the
    // sprite is exchanged; flight and lifetime still follow from the speed of 470.
    ParticleSettings lava = Drops(14, {15, 27}, 470, 32);
    lava.Sprites = {"fx_lava"};
    lava.Rate = 45;
    lava.Duration = 0.4f;
    return Build(parent, "VolcanoEruption",
                 {Firelight(320, 0.7f), Shockwave(240, kEmber), plume, Fireballs(14, 70),
                  Debris({"fx_rock"}, 9, {12, 22}, 420), lava, Sparks(12, 560)});
}

Ref<ParticleSystem> WaterExplosion(Node& parent)
{
    // A narrow column, 11 degrees to either side, against 55 for the lower spray. The burst of 10
    // is followed by about 24 more drops in 0.35 seconds.
    ParticleSettings geyser = Drops(10, {14, 26}, 520, 11);
    geyser.Rate = 70;
    geyser.Duration = 0.35f;
    const auto effect =
        Build(parent, "WaterExplosion", {Ripples(250), Crown(130), Drops(26, {11, 21}, 380, 55), geyser});

    // The cloud is a particle system of its own, added without Build, so its Collection is set by
    // hand. It hangs under the effect's owner, a hair farther from the camera, and the returned
    // reference is to the main system, not to this one.
    ParticleSettings cloud = Puffs(22, 95, {44, 76}, {0.6f, 1}, {Color::White(), kSpray, Color::Hex(0xa5e9f2)});
    cloud.Collection = kCollection;
    effect->Owner().AddChild("WaterHit", {0, 0, 0.001f}).Add<ParticleSystem>(cloud);
    return effect;
}

// The dust is gone after at most 0.5 seconds, just before the first plank can vanish at about
// 0.53.
Ref<ParticleSystem> CrateHit(Node& parent)
{
    return Build(parent, "CrateHit",
                 {Puffs(5, 28, {18, 28}, {0.3f, 0.5f}, {Color::Hex(0xfff6df), Color::Hex(0xe2c590)}),
                  Debris({"fx_plank", "fx_splinter"}, 9, {12, 22}, 250)});
}

Ref<ParticleSystem> IcebergHit(Node& parent)
{
    ParticleSettings glints = Twinkles(7, 48, {9, 17});
    glints.Colors = {Color::White(), kSpray};
    return Build(parent, "IcebergHit",
                 {Puffs(5, 28, {18, 28}, {0.3f, 0.5f}, {Color::White(), kSpray}),
                  Debris({"fx_shard", "fx_shard_small"}, 10, {10, 20}, 250), glints});
}

Ref<ParticleSystem> WhaleHit(Node& parent)
{
    // Negative gravity lets the bubbles rise while the drops beside them fall back.
    const ParticleSettings bubbles{.Sprites = {"fx_bubble"},
                                   .Bursts = {{0, 6}},
                                   .Lifetime = {0.5f, 0.8f},
                                   .Size = {7, 14},
                                   .Speed = {30, 80},
                                   .Direction = {30, 150},
                                   .Radius = {8, 22},
                                   .Gravity = -40,
                                   .Drag = 2,
                                   .SizeOverLife = kPop};
    return Build(parent, "WhaleHit", {bubbles, Drops(12, {9, 16}, 250, 48)});
}

// The same three recipes as in WaterExplosion, smaller and without its geyser and cloud. The
// ripples last longest, 0.76 seconds against about 0.66 for the drops.
Ref<ParticleSystem> Splash(Node& parent)
{
    return Build(parent, "Splash", {Ripples(96), Crown(66), Drops(12, {8, 14}, 230, 42)});
}

// All three layers loop and have no bursts, so the wick burns until the caller ends it. Rate times
// lifetime gives the number alive at once: about 3 glows, 7 sparks and 2 cores, enough for the
// glow to overlap itself instead of blinking.
Ref<ParticleSystem> WickBurn(Node& parent)
{
    const ParticleSettings glow{.Sprites = {"fx_glow"},
                                .Rate = 10,
                                .Loop = true,
                                .Lifetime = 0.3f,
                                .Size = {20, 30},
                                .StartColor = kEmber.WithAlpha(0.6f),
                                .AlphaOverLife = kFadeInAndOut,
                                .Blend = Tint::Glow};
    const ParticleSettings sparks{.Sprites = {"fx_streak"},
                                  .Rate = 22,
                                  .Loop = true,
                                  .Lifetime = {0.2f, 0.4f},
                                  .Size = {5, 8},
                                  .Speed = {35, 70},
                                  .Direction = {0, 180},
                                  .Colors = {kWhiteHot, kFlame},
                                  .Gravity = 130,
                                  .FaceMotion = true,
                                  .SizeOverLife = kShrink};
    const ParticleSettings core{
        .Sprites = {"fx_bang"}, .Rate = 14, .Loop = true, .Lifetime = 0.14f, .Size = {9, 14}, .Rotation = {0, 360}};
    return Build(parent, "WickBurn", {glow, sparks, core});
}

// White puffs and a short star without firelight or sparks, so that it reads as breaking and not
// as burning.
Ref<ParticleSystem> SpecialItemDestroyed(Node& parent)
{
    return Build(parent, "SpecialItemDestroyed",
                 {Shockwave(120, Color::White()),
                  Puffs(10, 42, {24, 40}, {0.45f, 0.75f}, {Color::White(), Color::Hex(0xdfe6f2)}),
                  Debris({"fx_splinter", "fx_rock"}, 7, {8, 14}, 270), Bang(60, 0.2f)});
}

} // namespace Island::Effects
