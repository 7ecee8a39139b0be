#pragma once

#include "app/Options.h"
#include "level/rules/LevelDefinition.h"

namespace Dev {

struct RatedLevel {
    Island::LevelPtr Level;
    /// Without a continue.
    int Wins = 0;

    ENGINE_RECORD(RatedLevel, Level, Wins);
};

/// Auto-plays the level so many times and stores the measurements in it. A game that does not end counts as lost.
RatedLevel RateLevel(const Island::LevelPtr& level, int plays, std::uint64_t seed);

/// Calls `work` with 0 up to `items`, on `jobs` cores and within a HeadlessSession. Throws if any call fails.
std::vector<RatedLevel> RateInParallel(const App::Options& options, int items, int jobs,
                                       const std::function<RatedLevel(int)>& work);

/// Puts the levels into the catalogue, and writes all of its packs to assets/levels.
void StoreLevels(const std::vector<RatedLevel>& levels);

} // namespace Dev
