#pragma once

#include "Support.h"

#include <cstdint>

namespace Atlas {

/// A rectangle in pixels, y down.
struct Rect {
    int X = 0, Y = 0, Width = 0, Height = 0;

    bool operator==(const Rect&) const = default;
};

/// Rows of 0xAARRGGBB pixels from the top down.
struct Image {
    int Width = 0, Height = 0;
    std::vector<uint32_t> Pixels;

    Image() = default;
    Image(int width, int height) : Width(width), Height(height), Pixels(static_cast<size_t>(width) * height) {}

    uint32_t& At(int x, int y) { return Pixels[y * Width + x]; }
    uint32_t At(int x, int y) const { return Pixels[y * Width + x]; }
    bool operator==(const Image&) const = default;

    Image Cut(const Rect& rect) const;

    /// Copies `picture` to (x, y) and repeats its edge pixels `margin` times on every side.
    void PasteExtruded(const Image& picture, int x, int y, int margin);

    /// From the premultiplied alpha of drawing to the straight alpha of files.
    void Unpremultiply();
};

Image ReadPng(const fs::path& file);
void WritePng(const fs::path& file, const Image& image);

} // namespace Atlas
