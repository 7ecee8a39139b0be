/*
 * Turns the glyphs of a layout into textured quads, choosing for each the size and the sub-pixel
 * phase it is rasterised at. Paint first lets Observe compare the placement with that of the
 * previous call; the answer decides between an exact size on the pixel grid, an exact size off it,
 * and a coarser size that is scaled. That memory holds one placement per painter, so a painter
 * should serve one drawable, drawn once a frame.
 */
#include "engine/text/GlyphPainter.h"

#include "engine/core/Time.h"
#include "engine/render/QuadBatch.h"
#include "engine/text/GlyphCache.h"
#include "engine/text/TextLayout.h"

#include <utility>

namespace Engine {
namespace {

// Ems in pixels.
constexpr float kSmallestEm = 6;
constexpr float kLargestEm = 320;
constexpr float kExactSizesPerPixel = 8;
constexpr float kFixedSizesPerDoubling = 2;

constexpr float kPhasesPerPixel = 3;

// Rounding to eighths lets nearly equal sizes share cached glyphs: 17.3 becomes 138 / 8 = 17.25.
float ExactSize(float em)
{
    return Round(em * kExactSizesPerPixel) / kExactSizesPerPixel;
}

float NextFixedSize(float em)
{
    // Works in half steps of the logarithm: 20 has log2 4.32, doubled 8.64, raised to 9, which
    // gives 2^4.5 = 22.6.
    return std::exp2(std::ceil(std::log2(em) * kFixedSizesPerDoubling) / kFixedSizesPerDoubling);
}

/// Not turned, mirrored or stretched.
bool IsSquareToScreen(const Transform& toScreen)
{
    constexpr float kTolerance = 1e-4f;
    return toScreen.Right.x > 0 && std::abs(toScreen.Right.x - toScreen.Up.y) < kTolerance &&
           std::abs(toScreen.Right.y) < kTolerance && std::abs(toScreen.Up.x) < kTolerance;
}

/// Moves `origin` to a pixel's corner, and returns the part of a pixel that the glyph itself must make up for.
float SnapToPixel(Vec2& origin, const Transform& toScreen)
{
    const Vec2 exact = toScreen.Apply(origin);
    // With three phases, x = 10.4 becomes 10.33, so the corner is 10 and the phase a third; x =
    // 10.9 becomes 11 with phase 0.
    const float x = Round(exact.x * kPhasesPerPixel) / kPhasesPerPixel;
    const Vec2 corner(std::floor(x), std::floor(exact.y + 0.5f));
    // One divisor serves both axes only because the caller has checked IsSquareToScreen.
    origin += (corner - exact) / toScreen.Right.x;
    // Rounded again, since the subtraction leaves small errors and the phase is part of the
    // cache's key.
    return Round((x - corner.x) * kPhasesPerPixel) / kPhasesPerPixel;
}

} // namespace

GlyphPainter::Motion GlyphPainter::Observe(const Transform& toScreen)
{
    const Transform before = std::exchange(_lastPlacement, toScreen);
    // An empty _lastFrame equals no number, so a first draw, or one after a gap, counts as
    // resting.
    const bool drawnLastFrame = std::exchange(_lastFrame, Time::FrameCount()) == Time::FrameCount() - 1;
    if (!drawnLastFrame)
        return Motion::Resting;
    if (before.Right != toScreen.Right || before.Up != toScreen.Up)
        return Motion::Resizing;
    return Vec2(before.Origin) == Vec2(toScreen.Origin) ? Motion::Resting : Motion::Moving;
}

void GlyphPainter::Paint(QuadBatch& batch, const TextLayout& layout, Color colour, const TextLook& look)
{
    const Transform& toScreen = batch.ToScreen();
    const Motion motion = Observe(toScreen);
    const float pixelsPerUnit = batch.PixelsPerUnit();
    // Written as a negation so that NaN returns as well.
    if (!(pixelsPerUnit > 0))
        return;
    const bool onGrid = motion == Motion::Resting && IsSquareToScreen(toScreen);

    for (const PlacedGlyph& glyph : layout.Glyphs) {
        const float shownEm = glyph.Em * pixelsPerUnit;
        const float wantedEm = motion == Motion::Resizing ? NextFixedSize(shownEm) : ExactSize(shownEm);
        GlyphRaster raster;
        raster.Em = std::clamp(wantedEm, kSmallestEm, kLargestEm);
        raster.Stroke = look.Stroke * raster.Em;
        raster.Slanted = layout.Slanted;

        Vec2 origin = glyph.Origin;
        float unitsPerPixel = glyph.Em / raster.Em;
        // A clamped size no longer matches the screen pixel for pixel, so such a glyph is scaled
        // and stays off the grid.
        if (onGrid && raster.Em == wantedEm) {
            raster.Phase = SnapToPixel(origin, toScreen);
            // The em was rounded to an eighth, so glyph.Em / raster.Em would be slightly off; this
            // makes one raster pixel cover exactly one on screen.
            unitsPerPixel = 1 / pixelsPerUnit;
        }

        const GlyphCache::Entry& cached = GlyphCache::Shared().Get(*glyph.Face, glyph.Id, raster);
        if (!cached.Page)
            continue;
        const Color shown = glyph.Colour && look.Stroke == 0 ? *glyph.Colour * Color::Grey(1, colour.a) : colour;
        const auto add = [&](Vec2 offset) {
            const Vec2 at = origin + offset * glyph.Em;
            batch.Add(*cached.Page, Rect{at + cached.Area.Min * unitsPerPixel, at + cached.Area.Max * unitsPerPixel},
                      cached.Source, shown);
        };
        add(look.Offset);
        if (look.Lip > 0)
            add(look.Offset - Vec2(0, look.Lip));
    }
}

} // namespace Engine
