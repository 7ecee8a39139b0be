#pragma once

union SDL_Event;

namespace Engine {

/// Passes an event of the mouse, a finger or a key on to Input, and ignores any other.
void FeedInput(const SDL_Event& event, float pixelsPerPoint);

} // namespace Engine
