#pragma once

#include "engine/render/Image.h"

/// Turns the scene into a picture: every camera in its order, and what each sees from back to front.
namespace Engine::Renderer {

struct Statistics {
    int Drawables = 0;
    int Quads = 0;
    int DrawCalls = 0;
};

/// Culls, sorts and batches the present frame without drawing it. This needs no graphics.
Statistics Batch();

/// Draws the present frame to the window.
Statistics Draw();
/// Waits until the graphics have drawn the frame, as showing it in a window does.
void Finish();

/// The present frame at the screen's size. Without a window, the first call sets up graphics that need no display.
/// These throw when there are no graphics to be had.
Image ReadBack();
void Capture(const std::filesystem::path& png);
/// The same as it would look on a screen of another size.
void Capture(const std::filesystem::path& png, int width, int height);

} // namespace Engine::Renderer
