#pragma once

#include "foundation/Prelude.h"

/// Easing for animations that are written by hand: from `start` to `end` as `value` runs from 0 to 1.
namespace Island::Mathfx {

/// Not clamped.
float Lerp(float start, float end, float value);
/// Not clamped, and a thousandth short of `end` at 1.
float EaseOutExpo(float start, float end, float value);
/// Not clamped.
float EaseOutQuad(float start, float end, float value);
/// Springs past `end` and settles back.
float Berp(float start, float end, float value);

float EaseInAndOut(float start, float end, float value);
Vec3 EaseInAndOutVector(Vec3 start, Vec3 end, float value);
/// Slows down towards the end.
float EaseEnd(float start, float end, float value);
Vec3 EaseEndVector(Vec3 start, Vec3 end, float value);
/// Sets off slowly.
float EaseStart(float start, float end, float value);
Vec3 EaseStartVector(Vec3 start, Vec3 end, float value);

} // namespace Island::Mathfx
