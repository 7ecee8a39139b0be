#pragma once

#include "survivors/SurvivorDefinition.h"

#include <span>

/// The rules behind `SurvivorDefinitions`' choices, apart from the globals that they are applied to.
namespace Island::SurvivorDefinitions {

/// What the choice of looks and VIPs needs to know about the level in play.
struct LevelSituation {
    bool IsFirstLevel = false;
    bool IsEventLevel = false;
    bool IsPenguinLevel = false;
    bool IsTouristLevel = false;
    bool IsDailyChallengeLevel = false;
    bool IsPastVIPIntroduction = false; ///< The level's number is above that of the level which introduces VIPs.
    int SurvivorTarget = 0;
    int StartingSurvivors = 0;
    int TurnsCompleted = 0;
    int TotalSurvivors = 0; ///< Starting and spawned, without the one being chosen.
    int TotalSurvivorsIncludingDeadAndRescued = 0;
    bool AnyoneCallingForHelp = false;

    static LevelSituation Current();
};

/// The look of a board survivor who is no VIP.
SurvivorDefinition ChooseBoardLook(const LevelSituation& level);
/// The same for someone strolling on the island.
SurvivorDefinition ChooseIslandLook();

/// The kind that may turn up in a level that is starting, or `Normal`.
SurvivorType ChoosePendingVIP(const LevelSituation& level, std::span<const SurvivorType> available);

/// How likely the next survivor is to be the pending VIP, from 0 to 1.
double VIPSpawnChance(const LevelSituation& level);

} // namespace Island::SurvivorDefinitions
