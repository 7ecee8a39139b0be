#pragma once

#include "engine/core/Event.h"
#include "engine/core/Math.h"

/// The surface that the game is drawn on, in pixels, with its origin at the lower left.
namespace Engine::Screen {

int Width();
int Height();
inline Vec2 Size()
{
    return {Width(), Height()};
}

/// Raises Resized when the size is new. The safe area becomes the whole screen.
void SetSize(int width, int height);

/// The part that no notch or system bar covers.
Rect SafeArea();
void SetSafeArea(Rect area);

inline Event<> Resized;

} // namespace Engine::Screen
