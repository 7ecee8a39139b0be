#pragma once

#include "island_catalogue/TileDetail.h"

#include <span>
#include <vector>

/// How the island grows: rescued survivors raise it in stages, and recovered valuables unlock decorations.
namespace Common::HomeIslandDefinitions {

/// Entry i is the count at which stage i begins.
std::span<const int> populationMilestones();
std::span<const int> valuableMilestones();

int GetStageNumber(double survivorsRescued);
int GetStageNumber();
int GetStageNumber_Valuables(double valuablesRecovered);
int GetStageNumber_Valuables();
bool HomeIslandHasMayorsHouse();

/// The first milestone above the count, or the last one when all are passed.
int GetNextPopulationMilestone(double survivorsRescued);
int GetNextValuableMilestone(double valuablesRecovered);

/// The count at which a stage begins. Throws for a stage beyond the last.
int GetPopulationAdjustment(int stageNumber);
int GetValuableAdjustment(int stageNumber);

/// What the player's current valuables stage unlocks, without the items of earlier stages.
std::vector<TileDetail> GetDecorationUnlocks();
/// What the stages after `earlierStage` unlock, up to the current one.
std::vector<TileDetail> GetDecorationUnlocksSince(int earlierStage);

} // namespace Common::HomeIslandDefinitions
