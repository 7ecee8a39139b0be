/*
 * Describes the particles of the island: short bursts for building work and grass, and endless
 * ones for three of the buildings. Each public function lists one or more ParticleSettings, one
 * for each layer of the effect, and passes them to Build with a name. Leaves and Drifting hold
 * what the layers have in common, and a caller may change single settings of the result before it
 * goes to Build.
 */
#include "engine/render/ParticleSystem.h"
#include "foundation/effects/ParticleEffects.h"
#include "foundation/ui/Palette.h"

namespace Island::Effects {
namespace {

using namespace LifeCurves;

const std::vector<Color> kPartyColours{Color::Hex(0xff8fb8), ui::kYellow, Color::Hex(0x6fd8ff), Color::Hex(0xb79bff)};

// `speed` is that of the fastest leaf, and the slowest has 45% of it: 150 gives 67.5 to 150. The
// directions leave out 10 degrees at either side of a half circle, so the leaves fan out upwards
// before gravity takes them.
ParticleSettings Leaves(int count, Between size, float speed)
{
    return {.Sprites = {"fx_leaf", "fx_leaf_dark"},
            .Bursts = {{0, count}},
            .Lifetime = {0.7f, 1.2f},
            .Size = size,
            .Speed = {speed * 0.45f, speed},
            .Direction = {10, 170},
            .Radius = {2, 10},
            .Rotation = {0, 360},
            .Gravity = 190,
            .Drag = 4,
            .Spin = {-200, 200},
            .Sway = 3,
            .SizeOverLife = kPop};
}

/// Things that drift up from a building for as long as it stands.
ParticleSettings Drifting(std::vector<std::string> sprites, float rate, Between size, float width,
                          std::vector<Color> colours)
{
    // BuildAt in ObjectManagerParticles.cpp never calls Play, so PlayOnEnable is what starts
    // these. Prewarm lets them begin with particles already in the air. A lifetime averages 2, so
    // a rate of 2.5 keeps about 5 of them up at once.
    return {.Sprites = std::move(sprites),
            .Rate = rate,
            .Loop = true,
            .PlayOnEnable = true,
            .Prewarm = true,
            .Lifetime = {1.7f, 2.3f},
            .Size = size,
            .Speed = {15, 23},
            .Direction = {70, 110},
            .Area = {width, 0},
            .Rotation = {-14, 14},
            .Colors = std::move(colours),
            .Sway = 3,
            .SizeOverLife = kPop};
}

} // namespace

// All 16 puffs leave at time 0 and are soon braked by the drag. Gravity is negative here, against
// the positive one that brings leaves down.
Ref<ParticleSystem> BuildDust(Node& parent)
{
    const ParticleSettings dust{.Sprites = {"fx_puff", "fx_puff_small"},
                                .Bursts = {{0, 16}},
                                .Lifetime = {0.55f, 0.9f},
                                .Size = {20, 34},
                                .Speed = {90, 190},
                                .Radius = {14, 22},
                                .Rotation = {-25, 25},
                                .Colors = {Color::White(), ui::kCream, Color::Hex(0xf3dfb4)},
                                .Gravity = -45,
                                .Drag = 5,
                                .Flatten = 0.4f,
                                .SizeOverLife = kPop};
    return Build(parent, "BuildDust", {dust, Twinkles(6, 55, {9, 16})});
}

Ref<ParticleSystem> SmallGrass(Node& parent)
{
    return Build(parent, "SmallGrass", {Leaves(8, {10, 14}, 150)});
}

Ref<ParticleSystem> LargeGrass(Node& parent)
{
    // Twice the leaves of the small effect, larger and faster, with a few twinkles added.
    return Build(parent, "LargeGrass", {Leaves(16, {13, 20}, 240), Twinkles(4, 45, {8, 14})});
}

Ref<ParticleSystem> ScienceLab(Node& parent)
{
    const std::vector<Color> brew{Color::Hex(0xe6ffc4), Color::Hex(0xa8fff0), Color::Hex(0xe0c4ff)};
    ParticleSettings fumes = Drifting({"fx_puff", "fx_puff_small"}, 2.5f, {15, 22}, 2, brew);
    // Drifting gives everything a pop. The fumes swell and fade instead, while the bubbles below
    // keep the pop.
    fumes.SizeOverLife = kSwell;
    fumes.AlphaOverLife = kFadeInAndOut;
    return Build(parent, "ScienceLabEffect", {fumes, Drifting({"fx_bubble"}, 2.5f, {6, 10}, 4, brew)});
}

Ref<ParticleSystem> Nightclub(Node& parent)
{
    // Written out instead of using Drifting, because the beams are given a spin but no speed or
    // direction.
    const ParticleSettings beams{.Sprites = {"fx_beam"},
                                 .Rate = 3,
                                 .Loop = true,
                                 .PlayOnEnable = true,
                                 .Prewarm = true,
                                 .Lifetime = {1.4f, 1.9f},
                                 .Size = {60, 78},
                                 .Rotation = {-40, 40},
                                 .Colors = kPartyColours,
                                 .Spin = {-26, 26},
                                 .AlphaOverLife = kFadeInAndOut};
    ParticleSettings glitter = Drifting({"fx_sparkle"}, 3, {6, 11}, 40, kPartyColours);
    glitter.SizeOverLife = kTwinkle;
    return Build(parent, "NightclubEffect", {beams, glitter});
}

Ref<ParticleSystem> MusicStage(Node& parent)
{
    return Build(parent, "MusicStageEffect", {Drifting({"fx_note", "fx_notes"}, 1.8f, {15, 20}, 44, kPartyColours)});
}

} // namespace Island::Effects
