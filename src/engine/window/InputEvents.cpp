/*
 * Turns SDL's mouse, touch, wheel, key and text events into calls on Input's feed. FeedInput
 * chooses by event type and hands fingers to FeedFinger and keys to FeedKey. Both pointer paths
 * end in the same space: pixels of the Screen with y counted up from the bottom, whereas SDL
 * counts down from the top.
 */
#include "engine/window/InputEvents.h"

#include "engine/input/Input.h"
#include "engine/scene/Screen.h"

#include <SDL_events.h>

namespace Engine {
namespace {

namespace Feed = Input::Feed;

/// A run of SDL's key codes that stands for a run of keys.
struct KeyRun {
    SDL_Keycode Code;
    Key First;
    int Length = 1;
};

// A run longer than one needs consecutive values in Key as well as in SDL. SDLK_c lies 2 past
// SDLK_a, so it becomes Key::A + 2.
constexpr KeyRun kKeys[] = {
    {SDLK_ESCAPE, Key::Back},   {SDLK_AC_BACK, Key::Back},   {SDLK_SPACE, Key::Space},
    {SDLK_RETURN, Key::Enter},  {SDLK_KP_ENTER, Key::Enter}, {SDLK_TAB, Key::Tab},
    {SDLK_DELETE, Key::Delete}, {SDLK_LEFT, Key::Left},      {SDLK_RIGHT, Key::Right},
    {SDLK_UP, Key::Up},         {SDLK_DOWN, Key::Down},      {SDLK_HOME, Key::Home},
    {SDLK_END, Key::End},       {SDLK_LSHIFT, Key::Shift},   {SDLK_RSHIFT, Key::Shift},
    {SDLK_LCTRL, Key::Control}, {SDLK_RCTRL, Key::Control},  {SDLK_BACKSPACE, Key::Backspace},
    {SDLK_MINUS, Key::Minus},   {SDLK_EQUALS, Key::Equals},  {SDLK_0, Key::Digit0, 10},
    {SDLK_a, Key::A, 26},
};

void FeedKey(const SDL_KeyboardEvent& event)
{
    // A key held down is fed once, without the system's auto-repeat.
    if (event.repeat)
        return;
    for (const auto& [code, first, length] : kKeys) {
        const int offset = event.keysym.sym - code;
        if (offset < 0 || offset >= length)
            continue;
        const auto key = static_cast<Key>(static_cast<int>(first) + offset);
        return event.state == SDL_PRESSED ? Feed::KeyDown(key) : Feed::KeyUp(key);
    }
}

void FeedFinger(const SDL_TouchFingerEvent& event)
{
    // SDL's finger ids have 64 bits; the low 31 make an int that is never negative and stays the
    // same from down to up.
    const int id = static_cast<int>(event.fingerId & std::numeric_limits<int>::max());
    // SDL gives fingers as shares of the window: (0.25, 0.25) on a 540 by 960 screen becomes (135,
    // 720).
    const Vec2 position = Vec2(event.x, 1 - event.y) * Screen::Size();
    switch (event.type) {
    case SDL_FINGERDOWN: return Feed::TouchDown(id, position);
    case SDL_FINGERMOTION: return Feed::TouchMove(id, position);
    default: return Feed::TouchUp(id, position);
    }
}

} // namespace

void FeedInput(const SDL_Event& event, float pixelsPerPoint)
{
    // The mouse comes in window points. At 2 pixels a point and a height of 1920, y = 100 becomes
    // 1720.
    const auto onScreen = [pixelsPerPoint](const auto& mouse) {
        return Vec2(mouse.x * pixelsPerPoint, Screen::Height() - mouse.y * pixelsPerPoint);
    };
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
        if (event.button.button == SDL_BUTTON_LEFT)
            Feed::TouchDown(Feed::kMouse, onScreen(event.button));
        return;
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT)
            Feed::TouchUp(Feed::kMouse, onScreen(event.button));
        return;
    case SDL_MOUSEMOTION: return Feed::TouchMove(Feed::kMouse, onScreen(event.motion));
    case SDL_MOUSEWHEEL: return Feed::Wheel(event.wheel.preciseY);
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: return FeedFinger(event.tfinger);
    case SDL_KEYDOWN:
    case SDL_KEYUP: return FeedKey(event.key);
    case SDL_TEXTINPUT: return Feed::Text(event.text.text);
    }
}

} // namespace Engine
