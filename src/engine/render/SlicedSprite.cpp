/*
 * Draws a picture as a grid of three by three pieces, so that it takes any size while its borders
 * keep their thickness. Draw takes the cuts of the target from PixelArea and those of the source
 * from the frame's borders, then passes each piece to DrawPiece, which skips empty ones and
 * applies clip, scale and tint.
 */
#include "engine/render/SlicedSprite.h"

#include <array>

namespace Engine {
namespace {

/// Where the three slices of one axis begin and end.
std::array<float, 4> Cuts(float from, float to, int firstBorder, int lastBorder)
{
    const float borders = firstBorder + lastBorder;
    if (to - from >= borders)
        return {from, from + firstBorder, to - lastBorder, to};
    // With no room for both borders they share the length in proportion, and the middle slice
    // vanishes: 0 to 30 with borders of 30 and 10 meets at 22.5.
    const float meeting = Lerp(from, to, firstBorder / borders);
    return {from, meeting, meeting, to};
}

/// The first pixel and the pixel count of each slice. Borders that touch stretch the pixel between them.
std::array<std::pair<int, int>, 3> Spans(int start, int length, int firstBorder, int lastBorder)
{
    return {{{start, firstBorder},
             {start + std::min(firstBorder, length - 1), std::max(length - firstBorder - lastBorder, 1)},
             {start + length - lastBorder, lastBorder}}};
}

} // namespace

SlicedSprite::SlicedSprite(SpriteCollection collection, std::string_view name, Vec2 size, Tint tint)
    : Sprite(collection, name, tint)
{
    SetSize(size);
}

Vec2 SlicedSprite::Dimensions() const
{
    return _dimensions.value_or(CurrentFrame() ? CurrentFrame()->Size() : Vec2(0));
}

void SlicedSprite::SetSize(Vec2 units)
{
    // A scale of zero cannot be divided by, so the dimensions then stay as they were. The absolute
    // value keeps a mirrored sprite from asking for a negative size, which SetDimensions would
    // turn into zero.
    if (Scale().x != 0 && Scale().y != 0)
        SetDimensions(units / glm::abs(Scale()));
}

Rect SlicedSprite::PixelArea() const
{
    // The fallback is worked out even when a pivot is set, so there must be a current frame either
    // way. A frame 40 wide with its anchor at 10 gives 0.25.
    const Vec2 pivot = _pivot.value_or(-CurrentFrame()->Area().Min / CurrentFrame()->Size());
    const Vec2 size = Dimensions();
    return {-pivot * size, (1.0f - pivot) * size};
}

void SlicedSprite::Draw(QuadBatch& batch)
{
    if (!CurrentFrame())
        return;
    const Rect area = PixelArea();
    const PixelRect source = CurrentFrame()->Source;
    const SpriteFrame::Edges border = CurrentFrame()->Border;
    const auto xs = Cuts(area.Min.x, area.Max.x, border.Left, border.Right);
    const auto ys = Cuts(area.Min.y, area.Max.y, border.Bottom, border.Top);
    const auto columns = Spans(source.X, source.Width, border.Left, border.Right);
    const auto rows = Spans(source.Y, source.Height, border.Top, border.Bottom);

    for (int y = 0; y < 3; ++y) {
        // Source rows count from the top down but ys rises, so the lowest piece takes the last
        // row.
        const auto [top, height] = rows[2 - y];
        for (int x = 0; x < 3; ++x) {
            const auto [left, width] = columns[x];
            DrawPiece(batch, {{xs[x], ys[y]}, {xs[x + 1], ys[y + 1]}}, {left, top, width, height});
        }
    }
}

} // namespace Engine
