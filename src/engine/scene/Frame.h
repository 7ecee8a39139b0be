#pragma once

/// The frame loop's one step. Drawing is apart from it, so the game can run without a picture.
namespace Engine::Frame {

inline constexpr float kFixedStep = 1.0f / 60;

/// Advances the game by so many real seconds: posted work, input and buttons, starts, updates, routines, tweens, and
/// routines that wait for the frame's end.
void Step(float realSeconds = kFixedStep);

} // namespace Engine::Frame
