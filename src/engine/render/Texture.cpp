/*
 * Keeps a texture's pixels in main memory and notes the changed rows as a single range. A
 * destroyed texture leaves its card handle in a shared list rather than freeing it itself.
 */
#include "engine/render/Texture.h"

#include <algorithm>
#include <stdexcept>

namespace Engine {

Texture::Texture(int width, int height, Format format) : Texture(width, height, format, {}) {}

Texture::Texture(int width, int height, Format format, std::vector<std::uint8_t> pixels)
    : _width(width), _height(height), _format(format), _pixels(std::move(pixels))
{
    // Missing pixels become zero and surplus ones are dropped, so the buffer matches the
    // dimensions that Write checks against.
    _pixels.resize(static_cast<std::size_t>(width) * height * BytesPerPixel());
}

Texture::~Texture()
{
    if (_handle)
        Abandoned().push_back(_handle);
}

std::vector<unsigned>& Texture::Abandoned()
{
    // Never destroyed, because textures in static storage may end after it would.
    static auto* handles = new std::vector<unsigned>;
    return *handles;
}

void Texture::Write(PixelRect area, std::span<const std::uint8_t> pixels)
{
    const std::size_t rowBytes = static_cast<std::size_t>(area.Width) * BytesPerPixel();
    const bool inside = area.X >= 0 && area.Y >= 0 && area.Width >= 0 && area.Height >= 0 &&
                        area.X + area.Width <= _width && area.Y + area.Height <= _height;
    // Checked before anything is copied, so a throw leaves the texture unchanged.
    if (!inside || pixels.size() < rowBytes * area.Height)
        throw std::out_of_range("the pixels do not fit the texture");

    for (int row = 0; row < area.Height; ++row) {
        const std::size_t start = (static_cast<std::size_t>(area.Y + row) * _width + area.X) * BytesPerPixel();
        std::ranges::copy(pixels.subspan(row * rowBytes, rowBytes), _pixels.begin() + start);
    }
    const bool clean = _changed.First == _changed.End;
    // Writing rows 2 to 5 and then 10 to 12 marks 2 to 12. A clean range starts at the area
    // itself, since the minimum with a First of 0 would mark every row above it too.
    _changed = {clean ? area.Y : std::min(_changed.First, area.Y), std::max(_changed.End, area.Y + area.Height)};
}

void Texture::Clear()
{
    std::ranges::fill(_pixels, 0);
    _changed = {0, _height};
}

} // namespace Engine
