#include "engine/render/QuadBatch.h"

namespace Engine {
namespace {

using Vertex = QuadBatch::Vertex;

std::uint8_t ToByte(float channel)
{
    // Written so that a value that is no number gives 0. What is cast is positive, so adding a half rounds it.
    // NOLINTNEXTLINE(bugprone-incorrect-roundings)
    return channel > 0 ? static_cast<std::uint8_t>((channel < 1 ? channel : 1) * 255 + 0.5f) : 0;
}

/// A vertex with only its colours set.
Vertex Painted(Color color, Tint tint)
{
    const float alpha = color.a < 1 ? color.a : 1;
    const std::uint8_t a = ToByte(alpha);
    if (tint == Tint::Additive)
        return {{}, {}, {a, a, a, a}, {ToByte(color.r), ToByte(color.g), ToByte(color.b), 0}};
    const auto scaled = [alpha](float channel) { return ToByte((channel < 1 ? channel : 1) * alpha); };
    return {{}, {}, {scaled(color.r), scaled(color.g), scaled(color.b), tint == Tint::Glow ? std::uint8_t{0} : a}, {}};
}

/// A convex outline: a quad from which up to four corners have been cut.
struct Polygon {
    std::array<Vertex, 8> Points;
    std::size_t Count = 0;

    void Add(const Vertex& point)
    {
        if (Count < Points.size())
            Points[Count++] = point;
    }

    /// The part where `side * (position[axis] - limit)` is not negative.
    Polygon Cut(int axis, float limit, float side) const
    {
        Polygon kept;
        for (std::size_t i = 0; i < Count; ++i) {
            const Vertex& from = Points[i];
            const Vertex& to = Points[(i + 1) % Count];
            const float fromInside = side * (from.Position[axis] - limit);
            const float toInside = side * (to.Position[axis] - limit);
            if (fromInside >= 0)
                kept.Add(from);
            if (fromInside * toInside < 0) {
                const float t = fromInside / (fromInside - toInside);
                kept.Add(
                    {Lerp(from.Position, to.Position, t), Lerp(from.Uv, to.Uv, t), from.Multiply, from.AddAndSlot});
            }
        }
        return kept;
    }
};

} // namespace

void QuadBatch::Add(Texture& texture, const Corners& corners, PixelRect source, Color color, Tint tint)
{
    const float perColumn = 1.0f / texture.Width();
    const float perRow = 1.0f / texture.Height();
    const float left = source.X * perColumn;
    const float right = (source.X + source.Width) * perColumn;
    const float top = source.Y * perRow;
    const float bottom = (source.Y + source.Height) * perRow;

    const Vertex paint = Painted(color, tint);
    // Corners go through the world, so that pieces which meet there meet to the last bit on screen, at any zoom.
    const auto at = [&](Vec2 corner, Vec2 uv) {
        return Vertex{OnScreen(_toWorld.Apply(corner)), uv, paint.Multiply, paint.AddAndSlot};
    };
    Quad quad{at(corners[0], {left, bottom}), at(corners[1], {right, bottom}), at(corners[2], {right, top}),
              at(corners[3], {left, top})};
    _clip ? AppendClipped(texture, quad) : Append(texture, quad);
}

void QuadBatch::AddTriangle(Texture& texture, const std::array<Vertex, 3>& corners, const Rect& clip)
{
    Polygon shape{{corners[0], corners[1], corners[2]}, corners.size()};
    for (int axis : {0, 1})
        shape = shape.Cut(axis, clip.Min[axis], 1).Cut(axis, clip.Max[axis], -1);
    // The outline is convex, so a fan of quads covers it; the last quad of an odd fan repeats a corner.
    for (std::size_t i = 1; i + 1 < shape.Count; i += 2) {
        Quad fan{shape.Points[0], shape.Points[i], shape.Points[i + 1], shape.Points[std::min(i + 2, shape.Count - 1)]};
        Append(texture, fan);
    }
}

float QuadBatch::PixelsPerUnit() const
{
    return std::max(glm::length(_toWorld.Right), glm::length(_toWorld.Up)) * _zoom;
}

void QuadBatch::Clear()
{
    _vertices.clear();
    _calls.clear();
}

void QuadBatch::SetView(Vec2 centre, float pixelsPerUnit, Vec2 screenSize)
{
    _viewCentre = centre;
    _zoom = pixelsPerUnit;
    _screenCentre = screenSize / 2.0f;
}

void QuadBatch::SetClip(const std::optional<Rect>& worldArea)
{
    _clip = worldArea ? std::optional(Rect{OnScreen(worldArea->Min), OnScreen(worldArea->Max)}) : std::nullopt;
}

std::uint8_t QuadBatch::SlotOf(Texture& texture)
{
    if (!_calls.empty() && _calls.back().QuadCount < kQuadsPerCall) {
        Call& call = _calls.back();
        for (int slot = 0; slot < call.TextureCount; ++slot) {
            if (call.Textures[slot] == &texture)
                return slot;
        }
        if (call.TextureCount < kTexturesPerCall) {
            call.Textures[call.TextureCount] = &texture;
            return call.TextureCount++;
        }
    }
    _calls.push_back({.FirstQuad = static_cast<int>(_vertices.size() / 4), .TextureCount = 1, .Textures = {&texture}});
    return 0;
}

void QuadBatch::Append(Texture& texture, Quad& quad)
{
    const std::uint8_t slot = SlotOf(texture);
    for (Vertex& vertex : quad)
        vertex.AddAndSlot[3] = slot;
    _vertices.insert(_vertices.end(), quad.begin(), quad.end());
    ++_calls.back().QuadCount;
}

// Clipping here, and not with the card's scissor, keeps a scrolling list in the same draw call as its frame.
void QuadBatch::AppendClipped(Texture& texture, Quad& quad)
{
    if (std::ranges::all_of(quad, [this](const Vertex& vertex) { return _clip->Contains(vertex.Position); }))
        return Append(texture, quad);

    Polygon shape{{quad[0], quad[1], quad[2], quad[3]}, quad.size()};
    for (int axis : {0, 1})
        shape = shape.Cut(axis, _clip->Min[axis], 1).Cut(axis, _clip->Max[axis], -1);
    for (std::size_t i = 1; i + 1 < shape.Count; i += 2) {
        Quad fan{shape.Points[0], shape.Points[i], shape.Points[i + 1], shape.Points[std::min(i + 2, shape.Count - 1)]};
        Append(texture, fan);
    }
}

} // namespace Engine
