#pragma once

#include "engine/core/OrderedMap.h"
#include "foundation/Prelude.h"
#include "services/AchievementType.h"

namespace Common {

/// One tier of a family of achievements.
struct AchievementDefinition {
    AchievementDefinitions::AchievementType AchievementType;
    std::string LocalisationKey;
    /// Its ids at the games services of the two phone platforms.
    std::string GooglePlayID;
    std::string GameCenterID;
    int Requirement;
    AchievementDefinitions::AchievementType Prerequisite;
    bool StartsHidden;
    /// The term that says what to do, with "{0}" for the requirement.
    std::string GoalKey;
};

/// The achievements, and the pushes that hand the counts which the game keeps anyway to the games service.
namespace AchievementDefinitions {

const OrderedMap<AchievementType, AchievementDefinition>& AchievementDefinitionsList();

void UpdateMayorAchievement();
void UpdateSurvivorAchievements();
void UpdateVIPAchievements();
void UpdatePirateAchievement();
void UpdateWhaleAchievement();
void UpdateTurtleAchievement();
void UpdateOrcaAchievement();
void UpdateEventAchievements();
void UpdateDailyChallengeAchievements();
void CheckAllAchievements();

/// Completes the first one that is still open.
void TestOnly_UnlockAnyAchievement();

} // namespace AchievementDefinitions
} // namespace Common
