/*
 * Blends between two values, either by a formula of its own or by bending the progress with a
 * private curve and handing the result to Engine::Lerp. No state is kept, so the caller advances
 * the progress itself.
 */
#include "foundation/animation/Mathfx.h"

namespace Island::Mathfx {
namespace {

float SmoothStep(float value)
{
    // Only the top is held, so a step past 1 counts as 1; progress must not be negative, as -0.5
    // would give 0.25 * 4 = 1.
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
    // Halfway this is 0.75 of the way; beyond 1 the curve turns back.
    return start - (end - start) * value * (value - 2);
}

float Berp(float start, float end, float value)
{
    // Above 1, the power below would take a negative base and give NaN.
    const float u = Clamp01(value);
    // Fades to 0 at the end; at 0.5 it is about 0.157, and (0.157 + 0.5) * 1.6 is already 1.05 of
    // the way.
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

} // namespace Island::Mathfx
