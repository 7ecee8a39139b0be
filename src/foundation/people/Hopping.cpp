/*
 * Turns a counter from 0 to 1 into a place on a two-hop path, and keeps no state.
 */
#include "foundation/people/Hopping.h"

#include "foundation/Utils.h"
#include "foundation/animation/Mathfx.h"

namespace Island::Hopping {

float GetSplitCounter(float counter)
{
    const float hopMiddle = counter <= 0.5f ? 0.25f : 0.75f;
    // Counter 0.25 gives 1, and 0.5 gives 0, where the figure lands between hops.
    return 1 - 4 * std::abs(counter - hopMiddle);
}

Vec2 OffsetAt(float counter)
{
    return {Lerp(-kHalfPath, kHalfPath, counter), Mathfx::EaseInAndOut(0, 1, GetSplitCounter(counter))};
}

float Advance(float counter, bool forwards)
{
    return Clamp01(counter + (forwards ? kSpeed : -kSpeed) * Time::Delta());
}

float DrawPause()
{
    constexpr float kLongest = 4;
    constexpr float kMoment = 0.1f;
    const float pause = Random::Shared().Range(0, kLongest);
    // A quarter of the draws fall below 1 and become 0.1 s.
    return pause < 1 ? kMoment : pause;
}

} // namespace Island::Hopping
