#pragma once

#include "engine/core/Color.h"
#include "engine/text/TextStyle.h"

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace Engine {

class Font;

/// A visible glyph of a laid-out text. Lengths are in units.
struct PlacedGlyph {
    Font* Face;
    std::uint32_t Id;
    /// On the baseline.
    Vec2 Origin;
    float Em;
    /// From a colour tag.
    std::optional<Color> Colour;
};

/// A text broken into lines, fitted to its box and aligned around the origin.
struct TextLayout {
    static TextLayout Of(std::string_view text, const TextStyle& style);
    /// Lays out another text, or the same one in another style, in the room that this one already has.
    void Redo(std::string_view text, const TextStyle& style);

    std::vector<PlacedGlyph> Glyphs;
    Rect Bounds;
    int LineCount = 0;
    /// After shrinking.
    float FontSize = 0;
    bool Slanted = false;
    /// Even at its smallest the text leaves its box, or a word had to be cut.
    bool Overflows = false;
};

} // namespace Engine
