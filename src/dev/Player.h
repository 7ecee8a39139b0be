#pragma once

#include "engine/input/Input.h"

#include <functional>
#include <stdexcept>
#include <string>

namespace Dev {

/// A script line that cannot be carried out, or an expectation that is not met.
class Failure : public std::runtime_error {
    using runtime_error::runtime_error;
};

/// Stands in for the player's hands and patience. Everything steps frames and goes through the real input.
/// Pixels count from the lower left, as in Input.
namespace Player {

inline constexpr float kPatienceSeconds = 30;

/// Throws a Failure when the game has reported one.
void StepFrame();
/// From now on StepFrame calls `step` in place of stepping the frame itself, so that a benchmark may time or draw
/// every frame; `step` must step it. Empty for the usual.
void SetFrameStepper(std::function<void()> step);
/// From now on StepFrame calls `look` after each frame, as the layout survey does while a script watches. Empty for
/// none.
void SetWatcher(std::function<void()> look);
void Wait(float seconds);
/// Steps until `condition` holds; false if it does not within so many seconds.
bool WaitUntil(const std::function<bool()>& condition, float seconds = kPatienceSeconds);

void Tap(Engine::Vec2 pixel);
void Drag(Engine::Vec2 from, Engine::Vec2 to);
void PressKey(Engine::Key key);
/// Waits until a button of that name can be pressed and has stopped moving, and taps it.
void Press(const std::string& buttonName);
/// Sends the game to the background for so long.
void GoAway(double seconds);

} // namespace Player

/// From here on, what the game reports is written to the log and fails the run.
void CollectReportedFailures();
/// Throws a Failure if there were any since the last call.
void ThrowIfFailureWasReported();

} // namespace Dev
