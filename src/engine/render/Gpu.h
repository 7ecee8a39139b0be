#pragma once

#include "engine/render/Image.h"
#include "engine/render/QuadBatch.h"

namespace Engine {

/// The one place that speaks OpenGL ES: it uploads textures and draws a batch.
class Gpu {
public:
    /// Uses the window's context or, when there is no window, makes one that needs no display.
    static Gpu& Get();

    void Draw(const QuadBatch& batch, Color background, int width, int height);
    Image DrawToImage(const QuadBatch& batch, Color background, int width, int height);
    /// Waits until what was drawn is done.
    void Finish();
    /// Copies what is new of the texture to the card now, as its first draw would.
    void Upload(Texture& texture) { Bind(0, texture); }

private:
    Gpu();

    void Bind(int unit, Texture& texture);
    void DrawTogether(const QuadBatch::Call& call);
    void DrawByTexture(const QuadBatch::Call& call, std::span<const QuadBatch::Vertex> vertices);

    /// A software renderer is quicker with many calls than with a shader that chooses between textures.
    bool _isSoftware;
    int _pixelToClip;
};

} // namespace Engine
