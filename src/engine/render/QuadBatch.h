#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/render/Texture.h"
#include "engine/render/Tint.h"

#include <array>
#include <optional>

namespace Engine {

/// Gathers a frame's quads, in drawing order and in screen pixels, into as few draw calls as their textures allow.
class QuadBatch {
public:
    static constexpr int kTexturesPerCall = 8;
    /// What 16-bit indices can reach.
    static constexpr int kQuadsPerCall = 16384;

    /// Lower left, lower right, upper right, upper left.
    using Corners = std::array<Vec2, 4>;

    struct Vertex {
        Vec2 Position;
        Vec2 Uv;
        std::array<std::uint8_t, 4> Multiply;
        /// The colour to add, then which of the call's textures to read.
        std::array<std::uint8_t, 4> AddAndSlot;
    };

    struct Call {
        int FirstQuad = 0;
        int QuadCount = 0;
        int TextureCount = 0;
        std::array<Texture*, kTexturesPerCall> Textures{};
    };

    /// Shows `source` of `texture` in `area`. An area whose Min is beyond its Max is mirrored.
    void Add(Texture& texture, const Rect& area, PixelRect source, Color color, Tint tint = Tint::Multiply)
    {
        Add(texture, Corners{area.Min, {area.Max.x, area.Min.y}, area.Max, {area.Min.x, area.Max.y}}, source, color,
            tint);
    }
    /// The same for a turned or slanted quad.
    void Add(Texture& texture, const Corners& corners, PixelRect source, Color color, Tint tint = Tint::Multiply);

    /// A triangle already in screen pixels, with texture coordinates and colours of its own, cut to `clip` (pixels).
    /// The colours are multiplied by alpha.
    void AddTriangle(Texture& texture, const std::array<Vertex, 3>& corners, const Rect& clip);

    /// How many screen pixels one unit of the drawable's own space covers.
    float PixelsPerUnit() const;
    /// From the drawable's own space to screen pixels.
    Transform ToScreen() const { return {_toWorld.Right * _zoom, _toWorld.Up * _zoom, {OnScreen(_toWorld.Origin), 0}}; }

    // For the renderer.

    void Clear();
    /// Begins the quads of a camera.
    void SetView(Vec2 centre, float pixelsPerUnit, Vec2 screenSize);
    /// Begins the quads of a drawable.
    void SetPlacement(const Transform& toWorld) { _toWorld = toWorld; }
    /// Cuts off what follows at the edges of a rectangle of the world.
    void SetClip(const std::optional<Rect>& worldArea);

    std::span<const Vertex> Vertices() const { return _vertices; }
    std::span<const Call> Calls() const { return _calls; }

private:
    using Quad = std::array<Vertex, 4>;

    Vec2 OnScreen(Vec2 world) const { return (world - _viewCentre) * _zoom + _screenCentre; }
    std::uint8_t SlotOf(Texture& texture);
    void Append(Texture& texture, Quad& quad);
    void AppendClipped(Texture& texture, Quad& quad);

    std::vector<Vertex> _vertices;
    std::vector<Call> _calls;
    Vec2 _viewCentre{0};
    Vec2 _screenCentre{0};
    float _zoom = 1;
    Transform _toWorld;
    std::optional<Rect> _clip;
};

} // namespace Engine
