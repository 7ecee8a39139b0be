#pragma once

#include "level/rules/LevelDefinition.h"

namespace Island {

/// What keeps the level from being played as it was meant, one sentence each. Empty for a sound level.
/// It reads LayoutString, and judges a tutorial level both as it is first shown and as it is replayed.
std::vector<std::string> FindLevelFaults(const LevelDefinition& level);

} // namespace Island
