/*
 * Lets cairo paint straight into the pixel buffer of an image, with no copy made, so that image
 * must outlive the canvas and its `Pixels` must not be reallocated meanwhile.
 */
#pragma once

#include "Image.h"

#include <cairo.h>

#include <memory>

namespace Atlas {

/// A cairo context that draws into an image, with premultiplied alpha.
class Canvas {
public:
    explicit Canvas(Image& image) : surface(Wrap(image)), context(cairo_create(surface.get()), cairo_destroy) {}

    operator cairo_t*() const { return context.get(); }

    void Draw(Image& image, int x, int y) const
    {
        cairo_set_source_surface(*this, Wrap(image).get(), x, y);
        cairo_paint(*this);
    }

private:
    using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;

    static Surface Wrap(Image& image)
    {
        auto* bytes = reinterpret_cast<unsigned char*>(image.Pixels.data());
        return {cairo_image_surface_create_for_data(bytes, CAIRO_FORMAT_ARGB32, image.Width, image.Height,
                                                    image.Width * sizeof(uint32_t)),
                cairo_surface_destroy};
    }

    // Declared before `context`, which is created from it; members are destroyed in reverse order,
    // so the context goes first.
    Surface surface;
    std::unique_ptr<cairo_t, decltype(&cairo_destroy)> context;
};

} // namespace Atlas
