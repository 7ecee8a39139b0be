#pragma once

#include "engine/core/Color.h"
#include "engine/render/Texture.h"

#include <filesystem>

namespace Engine {

/// A picture in main memory: rows from the top down, four bytes a pixel.
struct Image {
    int Width = 0;
    int Height = 0;
    std::vector<std::uint8_t> Pixels;

    /// These throw when the file cannot be read or written.
    static Image Load(const std::filesystem::path& file);
    void SavePng(const std::filesystem::path& file) const;
    /// Three bytes a pixel: the alpha is left out.
    void SaveOpaquePng(const std::filesystem::path& file) const;

    Color At(int x, int y) const;
    Image Cropped(PixelRect area) const;
    void Premultiply();
    void FlipVertically();
};

} // namespace Engine
