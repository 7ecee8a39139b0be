#pragma once

#include "level/rules/LevelDefinition.h"

namespace Island::LevelDefinitions {

/// Three levels, easiest first, and then the backup of each. A slot that could not be filled is null.
using PlannedDay = std::array<LevelPtr, 6>;

/// Proposes half a year of daily challenges from the core levels, and writes the proposal to the debug log.
/// It draws from Utils::random and changes no level.
std::vector<PlannedDay> ExportListOfDailyChallenegeLevels();

} // namespace Island::LevelDefinitions
