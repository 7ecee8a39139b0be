#pragma once

#include "Image.h"
#include "Sprite.h"

namespace Atlas {

/// A sprite at one resolution, cut loose from the library: everything that decides its pixels.
class Picture {
public:
    /// The frame is stretched to whole pixels, so that a drawing that fills it has no faint edge.
    /// `margin` pixels of what lies outside the frame are shown on every side.
    Picture(const Library& library, const Sprite& sprite, double pixelsPerUnit, int margin = 0);

    int Width, Height;
    double AnchorX, AnchorY;

    /// Equal for pictures that are drawn from the same sources in the same way.
    std::string Key() const;

    /// With premultiplied alpha.
    Image Draw() const;

private:
    struct Pass {
        std::string Svg;
        std::vector<Colour> Tone;
    };

    std::string place;
    std::vector<Pass> passes;
    std::vector<Colour> tone;
};

} // namespace Atlas
