#pragma once

#include "Drawing.h"
#include "dev/board/Rating.h"

namespace Campaign {

/// The share of games, in percent, that the auto-player should win.
struct Difficulty {
    bool Admits(int winPercentage) const { return winPercentage >= Lowest && winPercentage <= Highest; }

    int Aim;
    int Lowest;
    int Highest;
    bool IsHard = false;
};

/// The campaign's curve: gentle at first, then rising and falling, with a hard level and a breather about every ten.
Difficulty DifficultyOf(int levelNumber);

/// The measurement that is stored with a level.
Dev::RatedLevel Measure(const LevelPtr& level);

/// Sets the level's limit, or its survivors' patience, as near to that difficulty as can be had, and measures it.
Dev::RatedLevel Tune(const LevelPtr& level, Difficulty difficulty);

} // namespace Campaign
