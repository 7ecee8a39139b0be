#include "foundation/animation/Mathfx.h"

namespace Island::Mathfx {
namespace {

float SmoothStep(float value)
{
    const float u = std::min(value, 1.0f);
    return u * u * (3 - 2 * u);
}

float SineOut(float value)
{
    return std::sin(value * kPi / 2);
}

float SineIn(float value)
{
    return 1 - std::cos(value * kPi / 2);
}

} // namespace

float Lerp(float start, float end, float value)
{
    return (1 - value) * start + value * end;
}

float EaseOutExpo(float start, float end, float value)
{
    return start + (end - start) * (1 - std::exp2(-10 * value));
}

float EaseOutQuad(float start, float end, float value)
{
    return start - (end - start) * value * (value - 2);
}

float Berp(float start, float end, float value)
{
    const float u = Clamp01(value);
    const float swing = std::sin(u * kPi * (0.2f + 2.5f * u * u * u)) * std::pow(1 - u, 2.2f);
    return start + (end - start) * (swing + u) * (1 + 1.2f * (1 - u));
}

float EaseInAndOut(float start, float end, float value)
{
    return Engine::Lerp(start, end, SmoothStep(value));
}

Vec3 EaseInAndOutVector(Vec3 start, Vec3 end, float value)
{
    return Engine::Lerp(start, end, SmoothStep(value));
}

float EaseEnd(float start, float end, float value)
{
    return Engine::Lerp(start, end, SineOut(value));
}

Vec3 EaseEndVector(Vec3 start, Vec3 end, float value)
{
    return Engine::Lerp(start, end, SineOut(value));
}

float EaseStart(float start, float end, float value)
{
    return Engine::Lerp(start, end, SineIn(value));
}

Vec3 EaseStartVector(Vec3 start, Vec3 end, float value)
{
    return Engine::Lerp(start, end, SineIn(value));
}

float BackOvershootFor(float swing, float travel)
{
    // A back easing with the strength s swings past its end by 4s³ / 27(s + 1)² of the way; 1.70158 is the strength
    // of an overshoot of 1.
    constexpr float kStrengthOfOne = 1.70158f;
    const auto swingOf = [](float s) { return 4 * s * s * s / (27 * (s + 1) * (s + 1)); };
    const float share = travel > 0 ? swing / travel : 0;
    float low = 0, high = kStrengthOfOne;
    if (swingOf(high) <= share)
        return 1;
    for (int step = 0; step < 24; ++step)
        (swingOf((low + high) / 2) < share ? low : high) = (low + high) / 2;
    return low / kStrengthOfOne;
}

} // namespace Island::Mathfx
