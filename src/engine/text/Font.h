#pragma once

#include "engine/text/TextStyle.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

namespace Engine {

/// A glyph as a font places it in a run of text. Lengths are in ems.
struct ShapedGlyph {
    std::uint32_t Id;
    /// The index of its first character in the run.
    std::uint32_t Character;
    float Advance;
    Vec2 Offset;
};

/// How one glyph is turned into pixels. Lengths are in pixels.
struct GlyphRaster {
    float Em = 0;
    /// How far the shape is grown on every side, with round corners.
    float Stroke = 0;
    /// The origin's distance from the pixel's left edge.
    float Phase = 0;
    bool Slanted = false;

    // NOLINTNEXTLINE(modernize-use-nullptr): the check takes the 0 of the comparisons made from it for a pointer.
    auto operator<=>(const GlyphRaster&) const = default;
};

/// A glyph's coverage, top row first. `Left` and `Top` lead from the glyph's origin to its corner, y up.
struct GlyphBitmap {
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;
    std::vector<std::uint8_t> Pixels;
};

/// One installed typeface, opened when it is first asked something.
class Font {
public:
    /// The game's own face where it has the character, else the fallback.
    static Font& For(char32_t character, FontWeight weight);
    /// Whether every character can be drawn. Line ends count as drawable.
    static bool HasGlyphs(std::string_view utf8);
    /// The file of the game's own face of that weight.
    static std::filesystem::path FileOf(FontWeight weight);

    /// `thickening`, in ems, makes up for a face that is lighter than the one it stands in for.
    explicit Font(std::string_view file, float thickening = 0);
    ~Font();

    bool Has(char32_t character);
    /// Replaces what `shaped` held.
    void Shape(std::u32string_view run, std::vector<ShapedGlyph>& shaped);
    GlyphBitmap Rasterise(std::uint32_t glyph, const GlyphRaster& raster);

private:
    struct Faces;
    Faces& Opened();

    std::string_view _file;
    float _thickening;
    std::unique_ptr<Faces> _faces;
};

} // namespace Engine
