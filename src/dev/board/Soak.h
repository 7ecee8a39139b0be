#pragma once

#include "app/Options.h"
#include "level/rules/LevelDefinition.h"

namespace Dev {

/// Auto-plays the level with a BoardAudit before every move. On even seeds power-ups and blind swaps are mixed in.
/// A Failure names the level and the seed.
void SoakGame(const Island::LevelPtr& level, std::uint64_t seed);

/// Soaks each level of the group so many times, and prints `number plays turns` for it. Gives the exit code.
int RunSoak(const App::Options& options, int group, int plays, int jobs);

} // namespace Dev
