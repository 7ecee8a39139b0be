#pragma once

#include "engine/core/Enum.h"
#include "engine/core/Math.h"

namespace Engine {

/// A font size of 240 makes an em of 24 units.
inline constexpr float kFontSizePerUnit = 10;

/// Named as the localisation data names them (Label::SetFontTerm).
ENGINE_ENUM(FontWeight, Bold, ExtraBold, Black);

/// `Bold` is one weight heavier than the label's own.
enum class FontStyle { Normal, Bold, Italic, BoldItalic };

enum class HorizontalAlign { Left, Centre, Right };
enum class VerticalAlign { Top, Middle, Bottom };

/// Everything that decides where a text's glyphs go.
struct TextStyle {
    float FontSize = 240;
    FontWeight Weight = FontWeight::ExtraBold;
    FontStyle Face = FontStyle::Normal;
    /// Which point of the text, and of its box, lies at the origin.
    HorizontalAlign Horizontal = HorizontalAlign::Centre;
    VerticalAlign Vertical = VerticalAlign::Middle;
    /// The room for the text in units; 0 is no limit.
    Vec2 Box{0};
    bool Wrap = false;
    /// The share of FontSize down to which the text shrinks to fit its box; 1 never shrinks.
    float SmallestScale = 1;
    float LineSpacing = 1;
    bool UpperCase = false;
    /// A wrapped text takes the narrowest width that keeps its number of lines, so that its lines come out even and
    /// its last line holds more than a lone word where the box allows.
    bool Balanced = false;

    bool operator==(const TextStyle&) const = default;
};

} // namespace Engine
