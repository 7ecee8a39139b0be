#pragma once

#include "engine/core/DateTime.h"

/// The one source of the date and time. It follows the device's clock until it is told otherwise.
namespace Engine::Clock {

DateTime UtcNow();
/// Local time.
DateTime Now();

/// Jumps to `time` and runs on from there. A time that is not marked as UTC is local.
void Set(DateTime time);
/// Stops following the device: from now on only Set, Advance and the frames move the clock.
void MakeManual();
void Advance(double seconds);
/// Called by the frame loop: a manual clock keeps step with the frames.
void FramePassed(float realSeconds);
/// Back to the device's time.
void Reset();

} // namespace Engine::Clock
