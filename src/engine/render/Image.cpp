/*
 * Loads, saves and edits pictures held as packed rows of red, green, blue and alpha bytes. Reading
 * goes through libpng and writing through SDL_image, and a failure of either is thrown with the
 * file's name and the library's message. Cropping yields a new picture, while premultiplying and
 * flipping change the bytes in place. Nothing here records whether a picture has been
 * premultiplied, so the caller must keep track.
 */
#include "engine/render/Image.h"

#include <SDL_image.h>
#include <fmt/format.h>
#include <png.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

namespace Engine {
namespace {

constexpr int kChannels = 4;

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// The pitch is the distance in bytes between the starts of two source rows, so a part of a wider
// picture can be copied; the result has no gaps.
Image CopyOf(const std::uint8_t* firstRow, int width, int height, std::ptrdiff_t pitch)
{
    Image image{width, height};
    image.Pixels.reserve(static_cast<std::size_t>(width) * height * kChannels);
    for (int row = 0; row < height; ++row)
        image.Pixels.insert(image.Pixels.end(), firstRow + row * pitch,
                            firstRow + row * pitch + static_cast<std::ptrdiff_t>(width) * kChannels);
    return image;
}

} // namespace

Image Image::Load(const std::filesystem::path& file)
{
    // Straight into the pixels that are kept: a picture of a page is many megabytes, and each copy costs time.
    png_image png{.version = PNG_IMAGE_VERSION};
    // Copies the message out, then frees what libpng still holds for the unfinished read.
    const auto fail = [&] {
        const std::string reason = png.message;
        png_image_free(&png);
        return std::runtime_error(fmt::format("cannot read {}: {}", file.string(), reason));
    };
    if (!png_image_begin_read_from_file(&png, file.c_str()))
        throw fail();
    // Makes libpng convert whatever the file holds to four bytes a pixel. PNG_IMAGE_SIZE depends
    // on the format, so this must come before the resize.
    png.format = PNG_FORMAT_RGBA;
    Image image{static_cast<int>(png.width), static_cast<int>(png.height)};
    image.Pixels.resize(PNG_IMAGE_SIZE(png));
    if (!png_image_finish_read(&png, nullptr, image.Pixels.data(), 0, nullptr))
        throw fail();
    return image;
}

void Image::SavePng(const std::filesystem::path& file) const
{
    // The surface borrows Pixels and does not free them. SDL asks for a mutable pointer, but
    // saving only reads.
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(Pixels.data()), Width, Height,
                                                             8 * kChannels, Width * kChannels, SDL_PIXELFORMAT_RGBA32),
                          SDL_FreeSurface);
    if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0)
        throw std::runtime_error(fmt::format("cannot write {}: {}", file.string(), SDL_GetError()));
}

void Image::SaveOpaquePng(const std::filesystem::path& file) const
{
    // Must outlive the surface, which points into it. The colours are copied as they are, not
    // divided by the alpha that is dropped.
    std::vector<std::uint8_t> rgb;
    rgb.reserve(Pixels.size() / kChannels * 3);
    for (std::size_t i = 0; i < Pixels.size(); i += kChannels)
        rgb.insert(rgb.end(), Pixels.begin() + static_cast<std::ptrdiff_t>(i),
                   Pixels.begin() + static_cast<std::ptrdiff_t>(i) + 3);
    const Surface surface(
        SDL_CreateRGBSurfaceWithFormatFrom(rgb.data(), Width, Height, 24, Width * 3, SDL_PIXELFORMAT_RGB24),
        SDL_FreeSurface);
    if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0)
        throw std::runtime_error(fmt::format("cannot write {}: {}", file.string(), SDL_GetError()));
}

Color Image::At(int x, int y) const
{
    const std::uint8_t* pixel = &Pixels.at((static_cast<std::size_t>(y) * Width + x) * kChannels);
    return Color::Bytes(pixel[0], pixel[1], pixel[2], pixel[3]);
}

Image Image::Cropped(PixelRect area) const
{
    if (area.X < 0 || area.Y < 0 || area.X + area.Width > Width || area.Y + area.Height > Height)
        throw std::out_of_range("the area reaches beyond the picture");
    const std::ptrdiff_t pitch = static_cast<std::ptrdiff_t>(Width) * kChannels;
    // In a picture 100 pixels wide, an area at X 10, Y 2 begins at byte 2 * 400 + 10 * 4 = 840.
    return CopyOf(Pixels.data() + area.Y * pitch + static_cast<std::ptrdiff_t>(area.X) * kChannels, area.Width,
                  area.Height, pitch);
}

void Image::Premultiply()
{
    for (std::uint8_t *pixel = Pixels.data(), *end = pixel + Pixels.size(); pixel != end; pixel += kChannels) {
        const unsigned alpha = pixel[3];
        if (alpha == 255)
            continue;
        // Most of a page is empty, and this spares it the sums.
        if (alpha == 0) {
            pixel[0] = pixel[1] = pixel[2] = 0;
            continue;
        }
        // Adding 127 rounds to the nearest: 201 at alpha 128 gives 25855 / 255 = 101, where plain
        // division would give 100.
        for (int channel = 0; channel < 3; ++channel)
            pixel[channel] = (pixel[channel] * alpha + 127) / 255;
    }
}

void Image::FlipVertically()
{
    const auto row = [this](int y) { return Pixels.data() + static_cast<std::size_t>(y) * Width * kChannels; };
    // Stops at the middle, or the rows would be swapped back. Of five rows, 0 and 4 then 1 and 3
    // change places, and row 2 stays.
    for (int y = 0; y < Height / 2; ++y)
        std::swap_ranges(row(y), row(y + 1), row(Height - 1 - y));
}

} // namespace Engine
