/*
 * Builds the particle effects that accompany rewards, by describing each layer as settings and
 * handing the list to Build. Prizes thrown upwards share one recipe and the star bursts share
 * another, with only sprite, count, size or colour passed in, while the revival effect has two
 * layers of its own. Nothing is played or kept here: each function adds a node under the given
 * parent and returns its first layer's system, so the first entry in a list is also the handle the
 * caller gets.
 */
#include "engine/render/ParticleSystem.h"
#include "foundation/effects/ParticleEffects.h"

namespace Island::Effects {
namespace {

using namespace LifeCurves;

constexpr Color kSunlight = Color::Hex(0xffe08a, 0.7f);
constexpr Color kHealing = Color::Hex(0xb8ffa0);

/// Prizes thrown up in a fountain, over a flash of `glow`.
Ref<ParticleSystem> Shower(Node& parent, const char* name, const char* sprite, int count, Between size, Color glow)
{
    // The burst waits 0.1 s, so the flash is already lit when the prizes fly, and the last prize
    // can live until 0.1 + 1.7 = 1.8 s. Direction reaches 42 to either side of 90, which opens the
    // fountain evenly to left and right.
    const ParticleSettings prizes{.Sprites = {sprite},
                                  .Bursts = {{0.1f, count}},
                                  .Lifetime = {1.1f, 1.7f},
                                  .Size = size,
                                  .Speed = {260, 820},
                                  .Direction = {48, 132},
                                  .Radius = {0, 20},
                                  .Rotation = {-40, 40},
                                  .Gravity = 950,
                                  .Drag = 1.1f,
                                  .Spin = {-200, 200},
                                  .SizeOverLife = kPop};
    // The prizes stand first, so theirs is the system that is returned.
    return Build(parent, name, {prizes, Flash(260, glow.WithAlpha(0.6f), 0.5f), Twinkles(16, 170, {16, 32})});
}

// Speed and starting radius scale with `reach`: 68 gives speeds of 204 to 340 within a radius of
// 13.6. Drag and lifetime are fixed, so changing either alters how far the stars get for the same
// `reach`.
ParticleSettings Stars(int count, float reach, Between size)
{
    return {.Sprites = {"fx_star"},
            .Bursts = {{0, count}},
            .Lifetime = {0.55f, 0.85f},
            .Size = size,
            .Speed = {reach * 3, reach * 5},
            .Radius = reach * 0.2f,
            .Rotation = {0, 72},
            .Gravity = 70,
            .Drag = 5,
            .Spin = {-240, 240},
            .SizeOverLife = kPop};
}

} // namespace

Ref<ParticleSystem> SparkleBurst(Node& parent)
{
    return Build(parent, "SparkleBurst", {Flash(110, kSunlight.WithAlpha(0.45f), 0.45f), Twinkles(18, 85, {12, 26})});
}

Ref<ParticleSystem> Diamonds(Node& parent)
{
    return Shower(parent, "Diamonds", "fx_diamond", 15, {22, 42}, Color::Hex(0xf592ee));
}

Ref<ParticleSystem> BlueTickets(Node& parent)
{
    return Shower(parent, "BlueTickets", "fx_ticket_blue", 22, {38, 56}, Color::Hex(0x8fdbf8));
}

Ref<ParticleSystem> OrangeTickets(Node& parent)
{
    return Shower(parent, "OrangeTickets", "fx_ticket_orange", 22, {38, 56}, Color::Hex(0xffb45c));
}

Ref<ParticleSystem> UnlimitedLives(Node& parent)
{
    return Shower(parent, "UnlimitedLives", "fx_heart", 28, {26, 48}, Color::Hex(0xff8fb8));
}

Ref<ParticleSystem> SmallStars(Node& parent)
{
    return Build(parent, "SmallStars", {Flash(60, kSunlight), Stars(7, 36, {11, 17}), Twinkles(5, 38, {8, 14})});
}

Ref<ParticleSystem> LargeStars(Node& parent)
{
    return Build(parent, "LargeStars",
                 {Flash(110, kSunlight), Shockwave(110, Color::Hex(0xfff3b0)), Stars(11, 68, {16, 27}),
                  Twinkles(9, 70, {10, 20})});
}

Ref<ParticleSystem> Resurrect(Node& parent)
{
    // Four sparkles come at once, then 30 per second for 0.45 s add about 13 more. The last can
    // live until 0.45 + 0.8 = 1.25 s.
    const ParticleSettings risingLight{.Sprites = {"fx_sparkle"},
                                       .Bursts = {{0, 4}},
                                       .Rate = 30,
                                       .Duration = 0.45f,
                                       .Lifetime = {0.5f, 0.8f},
                                       .Size = {9, 17},
                                       .Speed = {45, 100},
                                       .Direction = 90,
                                       .Area = {42, 16},
                                       .Colors = {Color::White(), kHealing},
                                       .SizeOverLife = kTwinkle};
    // One heart at a time, 0.15 s apart, so that they rise as a string; the last is gone at 0.35 +
    // 0.85 = 1.2 s.
    const ParticleSettings hearts{.Sprites = {"fx_heart"},
                                  .Bursts = {{0.05f, 1}, {0.2f, 1}, {0.35f, 1}},
                                  .Lifetime = 0.85f,
                                  .Size = {14, 19},
                                  .Speed = {55, 75},
                                  .Direction = {65, 115},
                                  .Radius = 16,
                                  .Drag = 0.8f,
                                  .Sway = 4,
                                  .SizeOverLife = kPop};
    // The flash is over after 0.6 s, but the node stays active until the slower light and hearts
    // are done too.
    return Build(parent, "Resurrect",
                 {Flash(100, kHealing.WithAlpha(0.7f), 0.6f), Shockwave(85, kHealing, 0.5f), risingLight, hearts});
}

} // namespace Island::Effects
