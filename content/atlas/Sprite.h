#pragma once

#include "Colour.h"
#include "Library.h"

namespace Atlas {

inline constexpr double kPixelsPerUnit = 2;

/// The colours that a variant changes in a drawing.
struct Paint {
    std::map<std::string, std::string> Fills;
    std::map<Colour, Colour> Swaps;
};

/// One symbol placed in a sprite. A negative scale mirrors.
struct Layer {
    std::string Symbol;
    double X = 0, Y = 0;
    double ScaleX = 1, ScaleY = 1;
    Paint Colours;
    std::vector<Colour> Tone;
};

/// How to draw one sprite. Scale, mirror and anchor are worked in: all lengths are final, and (0, 0) is the anchor.
struct Sprite {
    std::string Name;
    std::string File;
    std::vector<Layer> Layers;
    std::vector<Colour> Tone;
    Box Frame;
    std::optional<Border> Edges;
    bool IsCropped = false;

    /// How messages name the sprite.
    std::string Place() const { return File + ": " + Name; }
};

/// The sprites of each collection: those of the sheets, then those of the manifests, in the order written.
using Collections = std::map<std::string, std::vector<Sprite>>;

Collections ListSprites(const Library& library, const fs::path& art);

} // namespace Atlas
