#pragma once

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace Engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;

inline constexpr float kPi = std::numbers::pi_v<float>;

constexpr float Radians(float degrees)
{
    return degrees * kPi / 180;
}
constexpr float Degrees(float radians)
{
    return radians * 180 / kPi;
}
constexpr float Clamp01(float value)
{
    return std::clamp(value, 0.0f, 1.0f);
}

/// Blends from `from` to `to`; `t` is clamped to 0..1.
template <class T>
constexpr T Lerp(T from, T to, float t)
{
    return from + (to - from) * Clamp01(t);
}

/// Rounds halves to the even neighbour.
inline float Round(float value)
{
    return std::nearbyint(value);
}
inline double Round(double value)
{
    return std::nearbyint(value);
}

/// Truncates, saturating at the limits of int; a value that is not finite gives 0.
inline int ToInt(double value)
{
    using Limits = std::numeric_limits<int>;
    return std::isfinite(value) ? static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max())) : 0;
}
inline int RoundToInt(double value)
{
    return ToInt(Round(value));
}
inline int FloorToInt(double value)
{
    return ToInt(std::floor(value));
}
inline int CeilToInt(double value)
{
    return ToInt(std::ceil(value));
}

/// An upright rectangle, y up.
struct Rect {
    Vec2 Min{0};
    Vec2 Max{0};

    static Rect Around(Vec2 centre, Vec2 size) { return {centre - size / 2.0f, centre + size / 2.0f}; }

    Vec2 Size() const { return Max - Min; }
    Vec2 Centre() const { return (Min + Max) / 2.0f; }
    bool Contains(Vec2 p) const { return p.x >= Min.x && p.x <= Max.x && p.y >= Min.y && p.y <= Max.y; }
    bool Contains(const Rect& other) const { return Contains(other.Min) && Contains(other.Max); }
    bool Overlaps(const Rect& o) const
    {
        return Min.x < o.Max.x && o.Min.x < Max.x && Min.y < o.Max.y && o.Min.y < Max.y;
    }
    Rect Intersection(const Rect& other) const { return {glm::max(Min, other.Min), glm::min(Max, other.Max)}; }
    bool operator==(const Rect&) const = default;
};

/// A placement in the plane, with a depth that is only scaled and shifted.
struct Transform {
    Vec2 Right{1, 0};
    Vec2 Up{0, 1};
    Vec3 Origin{0};
    float DepthScale = 1;

    Vec2 Apply(Vec2 p) const { return {Origin.x + Right.x * p.x + Up.x * p.y, Origin.y + Right.y * p.x + Up.y * p.y}; }
    Vec3 Apply(Vec3 p) const { return {Apply(Vec2(p)), Origin.z + DepthScale * p.z}; }
    float Determinant() const { return Right.x * Up.y - Right.y * Up.x; }

    /// The inverse of Apply. An axis that is scaled to nothing gives 0.
    Vec3 Unapply(Vec3 p) const
    {
        const Vec3 d = p - Origin;
        const float det = Determinant();
        const Vec2 flat = det == 0 ? Vec2(0) : Vec2(d.x * Up.y - d.y * Up.x, d.y * Right.x - d.x * Right.y) / det;
        return {flat, DepthScale == 0 ? 0 : d.z / DepthScale};
    }
};

} // namespace Engine
