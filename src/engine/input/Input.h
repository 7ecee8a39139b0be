#pragma once

#include "engine/core/Enum.h"
#include "engine/core/Math.h"

#include <span>
#include <string_view>

namespace Engine {

/// `Back` is the phone's back key, and Escape on a desktop.
ENGINE_ENUM(Key, Back, Space, Enter, Tab, Backspace, Delete, Left, Right, Up, Down, Home, End, Shift, Control, Minus,
            Equals, Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9, A, B, C, D, E, F, G,
            H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z);

/// A finger on the screen. The mouse with its button held counts as one.
struct Touch {
    int Id;
    Vec2 Position;
    /// Since the previous frame.
    Vec2 Delta;
};

/// The state of pointer and keys in this frame. Positions are pixels from the lower left.
namespace Input {

/// The pointer is the mouse, or the finger that came down first.
Vec2 PointerPosition();
bool PointerPressed();
bool PointerHeld();
bool PointerReleased();

/// At most two.
std::span<const Touch> Touches();
/// Positive away from the player.
float WheelDelta();

bool KeyPressed(Key key);
bool KeyHeld(Key key);
/// UTF-8.
std::string_view TypedText();

/// The window and the driver report what happens through these; it shows from the next frame on.
namespace Feed {

inline constexpr int kMouse = -1;

void TouchDown(int id, Vec2 position);
void TouchMove(int id, Vec2 position);
void TouchUp(int id, Vec2 position);
void Wheel(float delta);
void KeyDown(Key key);
void KeyUp(Key key);
void Text(std::string_view text);

} // namespace Feed

/// Called by the frame loop. A press and its release never fall into one frame: the later waits for the next.
void BeginFrame();

/// Forgets all that is held and queued.
void Reset();

} // namespace Input
} // namespace Engine
