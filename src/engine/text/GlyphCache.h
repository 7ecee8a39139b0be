#pragma once

#include "engine/render/Texture.h"
#include "engine/text/Font.h"

#include <deque>
#include <map>

namespace Engine {

/// The glyphs that have been drawn, packed into textures. When they grow too many it starts afresh, between frames.
class GlyphCache {
public:
    struct Entry {
        /// Null for a glyph that draws nothing.
        Texture* Page = nullptr;
        PixelRect Source;
        /// Where those pixels lie around the glyph's origin.
        Rect Area;
    };

    static GlyphCache& Shared();

    /// Holds until the frame's end.
    const Entry& Get(Font& font, std::uint32_t glyph, const GlyphRaster& raster);

    std::size_t PageCount() const { return _pages.size(); }

private:
    Entry Store(const GlyphBitmap& bitmap);
    /// Finds room on the last page, or on a new one.
    PixelRect Reserve(int width, int height);

    std::map<std::tuple<Font*, std::uint32_t, GlyphRaster>, Entry> _entries;
    std::deque<Texture> _pages;
    /// The filled part of the row of glyphs that is being filled.
    PixelRect _shelf;
    std::uint64_t _lastFrame = 0;
};

} // namespace Engine
