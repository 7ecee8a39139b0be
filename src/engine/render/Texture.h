#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace Engine {

/// A rectangle of a picture, in pixels from its upper left corner.
struct PixelRect {
    int X = 0;
    int Y = 0;
    int Width = 0;
    int Height = 0;
};

/// Pixels that quads are cut from. They live in main memory, and reach the graphics card when they are next drawn.
class Texture {
public:
    enum class Format {
        /// Four bytes a pixel, with the colours multiplied by alpha.
        Rgba,
        /// One byte a pixel: how opaque a white pixel is.
        Coverage,
    };

    /// The rows that were written since the last upload.
    struct Rows {
        int First = 0;
        int End = 0;
    };

    /// Transparent throughout.
    Texture(int width, int height, Format format);
    Texture(int width, int height, Format format, std::vector<std::uint8_t> pixels);
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    ~Texture();

    int Width() const { return _width; }
    int Height() const { return _height; }
    Format PixelFormat() const { return _format; }
    int BytesPerPixel() const { return _format == Format::Rgba ? 4 : 1; }
    std::span<const std::uint8_t> Pixels() const { return _pixels; }
    /// Whether the graphics card holds a copy, which happens when the texture is first drawn or uploaded.
    bool IsOnCard() const { return _handle != 0; }

    /// Replaces `area` by `pixels`: rows from the top down, with no gaps between them.
    void Write(PixelRect area, std::span<const std::uint8_t> pixels);
    void Clear();
    /// Promises that nothing more is written or read, so that main memory is freed after the upload.
    void Seal() { _sealed = true; }

private:
    friend class Gpu;

    /// The card's copies of destroyed textures, which the renderer frees.
    static std::vector<unsigned>& Abandoned();

    int _width;
    int _height;
    Format _format;
    std::vector<std::uint8_t> _pixels;
    Rows _changed;
    bool _sealed = false;
    unsigned _handle = 0;
};

} // namespace Engine
