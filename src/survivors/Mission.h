#pragma once

#include "engine/core/DateTime.h"
#include "foundation/Utils.h"
#include "survivors/SurvivorVariation.h"

namespace Island {

namespace MissionDefinitions {

/// What a mission asks for. Saves and analytics hold the names.
ENGINE_ENUM(MissionType, None, CreateRafts, CreateShelters, CreateMountains, BreakDiamondCrates, RescueSurvivors,
            RecoverValuables, CompleteLevels);

} // namespace MissionDefinitions

/// A task that a VIP on the island has given the player, with its deadline and reward.
struct Mission {
    static constexpr int kDays = 3;

    MissionDefinitions::MissionType MissionType = MissionDefinitions::MissionType::None;
    int Requirement = 0;
    int Progress = 0;
    int PreviousProgress = 0; ///< What the island has shown so far; the rest is still to be animated.
    int LocationIndex = 0;    ///< The spot where the giver stands.
    DateTime EndTime = DateTime::UtcNow().AddDays(kDays);
    int DiamondReward = 0;
    Utils::SpecialPowerType ItemReward = Utils::SpecialPowerType::None;
    int ItemRewardCount = 0;
    Island::SurvivorVariation SurvivorVariation; ///< The giver.

    bool IsComplete() const { return Progress >= Requirement; }
    bool WasPreviouslyComplete() const { return PreviousProgress >= Requirement; }
    bool IsActive() const { return DateTime::UtcNow() < EndTime; }
    bool HasMoreThan10SecondsRemaining() const { return DateTime::UtcNow().AddSeconds(10) < EndTime; }

    /// Counts towards a mission that is still running, and reports the one that this completes.
    void AddProgress(int amount);

    ENGINE_RECORD(Mission, MissionType, Requirement, Progress, PreviousProgress, LocationIndex, EndTime, DiamondReward,
                  ItemReward, ItemRewardCount, SurvivorVariation);
};

} // namespace Island
