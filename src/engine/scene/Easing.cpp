#include "engine/scene/Easing.h"

#include "engine/core/Math.h"

namespace Engine {
namespace {

enum class Curve { Sine, Quad, Cubic, Quart, Circ, Back, Bounce };
enum class Form { In, Out, InOut };
constexpr int kFormCount = 3;

constexpr float kBackSwing = 1.70158f;
/// Keeps the two half swings of InOutBack as large as the one swing of the other forms.
constexpr float kBothEndsSwing = 1.525f;

/// A fall and three ever smaller hops, all arcs of the same parabola.
float Bounces(float t)
{
    struct Arc {
        float End, Middle, Lowest;
    };
    constexpr Arc kArcs[] = {{1, 0, 0}, {2, 1.5f, 0.75f}, {2.5f, 2.25f, 0.9375f}, {2.75f, 2.625f, 0.984375f}};
    const float x = t * 2.75f;
    for (const Arc& arc : kArcs) {
        if (x < arc.End)
            return (x - arc.Middle) * (x - arc.Middle) + arc.Lowest;
    }
    return 1;
}

float EaseIn(Curve curve, float t, float swing)
{
    switch (curve) {
    case Curve::Sine: return 1 - std::cos(t * kPi / 2);
    case Curve::Quad: return t * t;
    case Curve::Cubic: return t * t * t;
    case Curve::Quart: return t * t * t * t;
    case Curve::Circ: return 1 - std::sqrt(1 - t * t);
    case Curve::Back: return t * t * ((swing + 1) * t - swing);
    case Curve::Bounce: return 1 - Bounces(1 - t);
    }
    return t;
}

} // namespace

float Eased(Ease ease, float t, float overshoot)
{
    if (ease == Ease::Linear || t <= 0 || t >= 1)
        return Clamp01(t);

    const int index = static_cast<int>(ease) - 1;
    const auto curve = static_cast<Curve>(index / kFormCount);
    const float swing = kBackSwing * overshoot;
    switch (static_cast<Form>(index % kFormCount)) {
    case Form::In: return EaseIn(curve, t, swing);
    case Form::Out: return 1 - EaseIn(curve, 1 - t, swing);
    case Form::InOut: break;
    }
    const float half = EaseIn(curve, 2 * std::min(t, 1 - t), swing * kBothEndsSwing) / 2;
    return t < 0.5f ? half : 1 - half;
}

float BackSwing(float overshoot)
{
    // t²((s + 1)t - s) is lowest at t = 2s / 3(s + 1), where it reaches -4s³ / 27(s + 1)².
    const float s = kBackSwing * overshoot;
    return 4 * s * s * s / (27 * (s + 1) * (s + 1));
}

float OvershootForSwing(float share)
{
    if (BackSwing(1) <= share)
        return 1;
    float low = 0, high = 1;
    for (int step = 0; step < 24; ++step)
        (BackSwing((low + high) / 2) < share ? low : high) = (low + high) / 2;
    return low;
}

} // namespace Engine
