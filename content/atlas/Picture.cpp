/*
 * Turns a sprite into SVG text and that text into pixels. The constructor fixes the size and
 * anchor and writes one complete SVG document per layer, so that Key and Draw need neither the
 * library nor the sprite afterwards. Draw renders the documents in order, tones each layer by
 * itself, lays them over one another and then tones the whole.
 */
#include "Picture.h"

#include "Canvas.h"
#include "Document.h"

#include <fmt/ranges.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <cmath>

namespace Atlas {
namespace {

/// The longest side of a cairo image.
constexpr double kLongestSide = 32767;

int WholePixels(double length)
{
    // The result is at least 1, so a length of 0.3 still gives one pixel.
    return static_cast<int>(std::clamp(std::round(length), 1.0, kLongestSide));
}

Image DrawSvg(const std::string& svg, int width, int height)
{
    Image image(width, height);
    const RsvgRectangle viewport{0, 0, static_cast<double>(width), static_cast<double>(height)};
    g_autoptr(GError) error = nullptr;
    const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> handle(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error), g_object_unref);
    // A null handle stops the test before rendering. In both failures the library has set the
    // error, whose first line becomes the message.
    if (!handle || !rsvg_handle_render_document(handle.get(), Canvas(image), &viewport, &error))
        Fail("{}", Split(error->message, "\n").at(0));
    return image;
}

/// Replaces each pixel by the colour that its brightness picks along `tone`.
void ApplyTone(Image& image, const std::vector<Colour>& tone)
{
    if (tone.empty())
        return;
    for (uint32_t& pixel : image.Pixels) {
        const uint32_t alpha = pixel >> 24;
        // A clear pixel has no brightness to look up, and the division below would be by zero.
        if (alpha == 0)
            continue;
        // The channels are premultiplied, so dividing by alpha gives the brightness of the colour
        // itself, from 0 to 1: white at alpha 128 is 128 / 128 = 1.
        const double brightness =
            (0.299 * (pixel >> 16 & 255) + 0.587 * (pixel >> 8 & 255) + 0.114 * (pixel & 255)) / alpha;
        // With three colours, a brightness of 0.75 gives position 1.5, halfway between the second
        // and the third. Rounding can push the brightness slightly above 1, hence the min.
        const double position = std::min(brightness, 1.0) * (tone.size() - 1);
        const auto below = static_cast<size_t>(position);
        // At the last colour there is none above it, so the index is held and both ends are the
        // same.
        const Colour dark = tone[below], light = tone[std::min(below + 1, tone.size() - 1)];
        // Mixes one channel and premultiplies it again. The pixel keeps its own alpha; only the
        // lower 24 bits of the tone colours are used.
        const auto channel = [&](int shift) {
            const double value = std::lerp(dark >> shift & 255, light >> shift & 255, position - below);
            // What is cast is positive, so adding a half rounds it.
            return static_cast<uint32_t>(value * alpha / 255 + 0.5) << shift; // NOLINT(bugprone-incorrect-roundings)
        };
        pixel = alpha << 24 | channel(16) | channel(8) | channel(0);
    }
}

} // namespace

Picture::Picture(const Library& library, const Sprite& sprite, double pixelsPerUnit, int margin)
    : place(sprite.Place()), tone(sprite.Tone)
{
    const Box& frame = sprite.Frame;
    const int innerWidth = WholePixels(frame.Width * pixelsPerUnit);
    const int innerHeight = WholePixels(frame.Height * pixelsPerUnit);
    // Rounding makes the two scales differ slightly from pixelsPerUnit. A frame 10.3 wide at 2
    // pixels a unit becomes 21 pixels, a scale of about 2.04. The frame must not be empty, as it
    // divides here.
    const double scaleX = innerWidth / frame.Width, scaleY = innerHeight / frame.Height;
    Width = innerWidth + 2 * margin;
    Height = innerHeight + 2 * margin;
    // The anchor is the origin of the sprite's units. A frame that starts at -5, with scale 2 and
    // no margin, puts it 10 pixels from the left.
    AnchorX = margin - frame.X * scaleX;
    AnchorY = margin - frame.Y * scaleY;

    for (const Layer& layer : sprite.Layers) {
        const auto drawing = Within(place, [&] { return ComposeDrawing(library, layer.Symbol, layer.Colours); });
        passes.push_back({fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{}" height="{}">)"
                                      R"svg(<g transform="matrix({} 0 0 {} {} {})">{}</g></svg>)svg",
                                      Width, Height, layer.ScaleX * scaleX, layer.ScaleY * scaleY,
                                      AnchorX + layer.X * scaleX, AnchorY + layer.Y * scaleY, drawing),
                          layer.Tone});
    }
}

std::string Picture::Key() const
{
    // The SVG text already holds size, placement and paint, so only the tones are added. The place
    // is left out, which lets a renamed sprite keep its key.
    std::string sources = fmt::format("{}", tone);
    for (const Pass& pass : passes)
        sources += fmt::format("{}{}", Digest(pass.Svg), pass.Tone);
    return Digest(sources);
}

Image Picture::Draw() const
{
    Image image;
    for (const Pass& pass : passes) {
        Image layer = Within(place, [&] { return DrawSvg(pass.Svg, Width, Height); });
        ApplyTone(layer, pass.Tone);
        // The first layer becomes the image; later ones are drawn on top of it.
        if (image.Pixels.empty())
            image = std::move(layer);
        else
            Canvas(image).Draw(layer, 0, 0);
    }
    ApplyTone(image, tone);
    return image;
}

} // namespace Atlas
