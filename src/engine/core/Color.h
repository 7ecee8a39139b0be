/*
 * A small value type for colours, built from bytes, packed hex or floats and combined channel by
 * channel, with alpha treated like the other three.
 */
#pragma once

#include <cstdint>

namespace Engine {

/// A colour with straight alpha. Channels run from 0 to 1 and are clamped only when drawn.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    static constexpr Color Hex(std::uint32_t rgb, float alpha = 1)
    {
        // Red sits in the highest of the three bytes: 0xFF8000 gives 255, 128 and 0. Bits above
        // the lowest 24 are masked away, so alpha comes only from the parameter.
        return Bytes(rgb >> 16 & 255, rgb >> 8 & 255, rgb & 255).WithAlpha(alpha);
    }
    static constexpr Color Bytes(int r, int g, int b, int a = 255)
    {
        return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    }
    static constexpr Color Grey(float value, float alpha = 1) { return {value, value, value, alpha}; }
    static constexpr Color White() { return Grey(1); }
    static constexpr Color Black() { return Grey(0); }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    // Alpha is scaled too; to change brightness alone, restore it with WithAlpha.
    constexpr Color operator*(float k) const { return {r * k, g * k, b * k, a * k}; }
    constexpr bool operator==(const Color&) const = default;
};

} // namespace Engine
