#include "engine/text/GlyphCache.h"

#include "engine/core/Time.h"

#include <utility>

namespace Engine {
namespace {

constexpr int kPageSize = 1024;
constexpr std::size_t kPagesKept = 6;
/// Clear pixels around a glyph, so that filtering fades its edge out and reads no neighbour.
constexpr int kMargin = 1;

} // namespace

GlyphCache& GlyphCache::Shared()
{
    // Never destroyed: the renderer, to which a dying texture reports, may be gone first.
    static GlyphCache& cache = *new GlyphCache;
    return cache;
}

const GlyphCache::Entry& GlyphCache::Get(Font& font, std::uint32_t glyph, const GlyphRaster& raster)
{
    const bool frameIsNew = std::exchange(_lastFrame, Time::FrameCount()) != Time::FrameCount();
    if (frameIsNew && _pages.size() > kPagesKept) {
        _entries.clear();
        _pages.clear();
    }

    const auto [entry, isNew] = _entries.try_emplace({&font, glyph, raster});
    if (isNew)
        entry->second = Store(font.Rasterise(glyph, raster));
    return entry->second;
}

GlyphCache::Entry GlyphCache::Store(const GlyphBitmap& bitmap)
{
    const int width = bitmap.Width + 2 * kMargin;
    const int height = bitmap.Height + 2 * kMargin;
    if (bitmap.Pixels.empty() || width > kPageSize || height > kPageSize)
        return {};

    const PixelRect room = Reserve(width, height);
    _pages.back().Write({room.X + kMargin, room.Y + kMargin, bitmap.Width, bitmap.Height}, bitmap.Pixels);
    const Vec2 lowerLeft(bitmap.Left - kMargin, bitmap.Top + kMargin - height);
    return {&_pages.back(), room, {lowerLeft, lowerLeft + Vec2(width, height)}};
}

PixelRect GlyphCache::Reserve(int width, int height)
{
    if (_shelf.Width + width > kPageSize)
        _shelf = {0, _shelf.Y + _shelf.Height, 0, 0};
    if (_pages.empty() || _shelf.Y + height > kPageSize) {
        // A full page takes no more glyphs, so its pixels need stay only on the card.
        if (!_pages.empty())
            _pages.back().Seal();
        _pages.emplace_back(kPageSize, kPageSize, Texture::Format::Coverage);
        _shelf = {};
    }
    const PixelRect room{_shelf.Width, _shelf.Y, width, height};
    _shelf.Width += width;
    _shelf.Height = std::max(_shelf.Height, height);
    return room;
}

} // namespace Engine
