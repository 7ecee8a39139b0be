/*
 * Holds the size of the surface and its safe area, which is the whole screen until one is set.
 */
#include "engine/scene/Screen.h"

#include <optional>

namespace Engine::Screen {
namespace {

int currentWidth = 540;
int currentHeight = 960;
std::optional<Rect> safeArea;

} // namespace

int Width()
{
    return currentWidth;
}

int Height()
{
    return currentHeight;
}

void SetSize(int width, int height)
{
    if (width == currentWidth && height == currentHeight)
        return;
    currentWidth = width;
    currentHeight = height;
    safeArea.reset();
    // Raised last, so that listeners already read the new size and the reset safe area.
    Resized.Raise();
}

Rect SafeArea()
{
    return safeArea.value_or(Rect{Vec2(0), Size()});
}

void SetSafeArea(Rect area)
{
    safeArea = area;
}

} // namespace Engine::Screen
