#pragma once

/// What follows from the finished core levels.
namespace Campaign {

/// assets/levels/Levels_DailyChallenge.txt
void WriteDailyList();
/// docs/curve.svg
void WriteCurve();

} // namespace Campaign
