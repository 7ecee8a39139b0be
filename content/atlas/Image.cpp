/*
 * Holds the pixel work on images and their passage to and from PNG files. Both directions go
 * through libpng's simplified interface with one pixel format, and decode or encode in memory, so
 * file access is left to `ReadFile` and `WriteFile`.
 */
#include "Image.h"

#include <png.h>

#include <algorithm>
#include <bit>

namespace Atlas {
namespace {

// libpng names formats by byte order in memory, and a little-endian 0xAARRGGBB lies there as B, G,
// R, A.
constexpr png_uint_32 kPixelFormat = std::endian::native == std::endian::little ? PNG_FORMAT_BGRA : PNG_FORMAT_ARGB;

} // namespace

Image Image::Cut(const Rect& rect) const
{
    if (rect.X < 0 || rect.Y < 0 || rect.X + rect.Width > Width || rect.Y + rect.Height > Height)
        Fail("a rectangle lies outside its image");
    Image part(rect.Width, rect.Height);
    for (int row = 0; row < rect.Height; ++row)
        std::copy_n(&Pixels[(rect.Y + row) * Width + rect.X], rect.Width, &part.At(0, row));
    return part;
}

void Image::PasteExtruded(const Image& picture, int x, int y, int margin)
{
    // Rows outside the picture repeat its first or last one. The picture needs at least one pixel,
    // and the target needs room for `margin` pixels around it, as `At` checks no bounds.
    for (int row = -margin; row < picture.Height + margin; ++row) {
        const uint32_t* from =
            &picture.Pixels[static_cast<std::size_t>(std::clamp(row, 0, picture.Height - 1)) * picture.Width];
        uint32_t* to = std::fill_n(&At(x - margin, y + row), margin, from[0]);
        std::fill_n(std::copy_n(from, picture.Width, to), margin, from[picture.Width - 1]);
    }
}

void Image::Unpremultiply()
{
    for (uint32_t& pixel : Pixels) {
        const uint32_t alpha = pixel >> 24;
        if (alpha == 0 || alpha == 255)
            continue;
        // Adding half of alpha rounds to nearest: with alpha 128, a channel of 64 gives (16320 +
        // 64) / 128 = 128.
        const auto channel = [&](int shift) {
            return std::min(255u, ((pixel >> shift & 255) * 255 + alpha / 2) / alpha) << shift;
        };
        pixel = alpha << 24 | channel(16) | channel(8) | channel(0);
    }
}

Image ReadPng(const fs::path& file)
{
    const std::string bytes = ReadFile(file);
    png_image png{.version = PNG_IMAGE_VERSION};
    if (png_image_begin_read_from_memory(&png, bytes.data(), bytes.size())) {
        png.format = kPixelFormat;
        Image image(png.width, png.height);
        if (png_image_finish_read(&png, nullptr, image.Pixels.data(), 0, nullptr))
            return image;
    }
    Fail("{}: {}", file.string(), std::string_view(png.message));
}

void WritePng(const fs::path& file, const Image& image)
{
    png_image png{.version = PNG_IMAGE_VERSION, .format = kPixelFormat, .flags = PNG_IMAGE_FLAG_FAST};
    png.width = image.Width;
    png.height = image.Height;
    // An upper bound, which the write replaces with the true length.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(png);
    const auto bytes = std::make_unique_for_overwrite<char[]>(size);
    if (!png_image_write_to_memory(&png, bytes.get(), &size, 0, image.Pixels.data(), 0, nullptr))
        Fail("{}: {}", file.string(), std::string_view(png.message));
    WriteFile(file, {bytes.get(), size});
}

} // namespace Atlas
