#pragma once

#include "foundation/Prelude.h"

/// The idle hop of small figures: two hops along a short path, as a counter runs from 0 to 1.
namespace Island::Hopping {

inline constexpr float kHalfPath = 2;
/// Paths per second.
inline constexpr float kSpeed = 1.25f;

/// Rises from 0 to 1 and falls back, twice.
float GetSplitCounter(float counter);
Vec2 OffsetAt(float counter);
/// The counter after one more frame.
float Advance(float counter, bool forwards);
/// Seconds to stand at the end of the path: a moment, or a few seconds.
float DrawPause();

} // namespace Island::Hopping
