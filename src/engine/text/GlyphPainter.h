#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"

#include <cstdint>
#include <optional>

namespace Engine {

class QuadBatch;
struct TextLayout;

/// How one layer of a text differs from its plain glyphs. Lengths are in ems, so they follow the font size.
struct TextLook {
    /// How far the glyphs are grown on every side.
    float Stroke = 0;
    Vec2 Offset{0};
    /// How far the layer reaches further down, like the lip of a button.
    float Lip = 0;
};

/// Draws the glyphs of one drawable, frame after frame.
///
/// Text at rest is rasterised at its exact size and set on the pixel grid. Text that moves glides between pixels, and
/// text that changes size is scaled down from the next of a few fixed sizes, so that a tween rasterises little.
class GlyphPainter {
public:
    /// Colour tags apply only to a layer that has no stroke.
    void Paint(QuadBatch& batch, const TextLayout& layout, Color colour, const TextLook& look = {});

private:
    enum class Motion { Resting, Moving, Resizing };

    Motion Observe(const Transform& toScreen);

    Transform _lastPlacement;
    std::optional<std::uint64_t> _lastFrame;
};

} // namespace Engine
