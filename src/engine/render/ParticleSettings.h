#pragma once

#include "engine/core/Color.h"
#include "engine/render/SpriteCollection.h"
#include "engine/render/Tint.h"

namespace Engine {

/// A value that each particle draws at random from a range. One number is a range too.
struct Between {
    constexpr Between(float value = 0) : Min(value), Max(value) {}
    constexpr Between(float min, float max) : Min(min), Max(max) {}
    bool operator==(const Between&) const = default;

    float Min;
    float Max;
};

/// A factor over a particle's life, as points (share of the life, factor) joined by lines. With none it is 1.
using LifeCurve = std::vector<Vec2>;

namespace LifeCurves {

inline const LifeCurve kFadeOut{{0.6f, 1}, {1, 0}};
inline const LifeCurve kFadeInAndOut{{0, 0}, {0.2f, 1}, {0.6f, 1}, {1, 0}};
inline const LifeCurve kShrink{{0, 1}, {0.5f, 0.85f}, {1, 0}};
/// Fast at first, like a puff of smoke or a ripple.
inline const LifeCurve kSwell{{0, 0.25f}, {0.15f, 0.6f}, {0.45f, 0.87f}, {1, 1}};
/// Springs up, stays and vanishes.
inline const LifeCurve kPop{{0, 0.2f}, {0.12f, 1.15f}, {0.25f, 1}, {0.7f, 0.9f}, {1, 0}};
inline const LifeCurve kTwinkle{{0, 0}, {0.2f, 1}, {0.45f, 0.55f}, {0.65f, 0.9f}, {1, 0}};

} // namespace LifeCurves

/// Everything that describes a particle effect, in units, seconds and degrees. Written with designated initialisers.
struct ParticleSettings {
    struct Burst {
        float Time = 0;
        int Count = 0;
    };

    SpriteCollection Collection;
    /// Each particle shows one of these.
    std::vector<std::string> Sprites;

    // When particles are born.

    std::vector<Burst> Bursts;
    /// Particles a second.
    float Rate = 0;
    /// How long Rate lasts, and after how long a loop repeats its bursts.
    float Duration = 1;
    bool Loop = false;
    bool PlayOnEnable = false;
    /// A loop that looks, when it is played, as if it had long been running.
    bool Prewarm = false;
    /// Deactivates the node once this system and those below it have nothing left to show.
    bool DeactivateWhenDone = false;

    // How they begin.

    Between Lifetime = 1;
    /// The picture's longer side.
    Between Size = 10;
    Between Speed = 0;
    /// 0 is to the right and 90 is up.
    Between Direction{0, 360};
    /// How far along its direction a particle begins.
    Between Radius = 0;
    /// The size of a box around the node, anywhere in which a particle begins.
    Vec2 Area{0};
    Between Rotation = 0;
    /// Each particle has one of these, or white, multiplied by StartColor.
    std::vector<Color> Colors;
    Color StartColor;

    // How they move.

    /// Downwards; a negative one lifts.
    float Gravity = 0;
    /// Slows a particle: without gravity it comes to rest after Speed / Drag units.
    float Drag = 0;
    /// Degrees a second.
    Between Spin = 0;
    /// Flips a second, as of a falling scrap of paper.
    Between Tumble = 0;
    /// How far a particle swings from side to side.
    float Sway = 0;
    /// Scales the motion up and down; below 1 a ring lies flat on the ground.
    float Flatten = 1;
    /// Turns the picture's top the way the particle flies.
    bool FaceMotion = false;
    /// Particles stay behind when the node moves.
    bool WorldSpace = false;

    // How they look.

    LifeCurve SizeOverLife;
    LifeCurve AlphaOverLife;
    /// What a particle's colour has been multiplied by at the end of its life.
    Color EndColor;
    Tint Blend = Tint::Multiply;
};

} // namespace Engine
