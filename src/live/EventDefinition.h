#pragma once

#include "engine/core/DateTime.h"
#include "foundation/Utils.h"
#include "island_catalogue/TileDetail.h"
#include "live/EventType.h"

#include <span>

namespace Island {

/// One prize of an event's tier: diamonds, one power-up or a decoration.
struct EventReward {
    int Requirement = 0; ///< The event points, in all, at which the tier is reached.
    int Diamonds = 0;
    Utils::SpecialPowerType Powerup = Utils::SpecialPowerType::None;
    HomeIslandDefinitions::TileDetail TileDetail = HomeIslandDefinitions::TileDetail::None;
    float YOffset = 0; ///< Of the decoration's picture on reward icons.
};

/// A three-day contest with its own levels and tiers of rewards.
struct EventDefinition {
    /// A decoration that a tier may give.
    struct Decoration {
        HomeIslandDefinitions::TileDetail Detail = HomeIslandDefinitions::TileDetail::None;
        float YOffset = 0;
    };

    /// A decoration that is worth giving only while the player lacks another.
    struct ConditionalDecoration {
        Decoration Reward;
        HomeIslandDefinitions::TileDetail WhileLocked;
    };

    int EventID = 0;
    std::string DeepLinkEventID;
    EventDefinitions::EventType EventType = EventDefinitions::EventType::None;
    EventDefinitions::EventSubType EventSubType = EventDefinitions::EventSubType::None;
    DateTime StartDate; ///< UTC.
    DateTime EndDate;   ///< UTC: the first moment after the event.
    std::vector<int> LevelNumberPool;
    std::vector<std::vector<EventReward>> Rewards; ///< For each tier, its alternatives in order of preference.
    int HoursToShowComingSoonUI = 48;

    /// Each of these appends a tier. Decorations are followed by a backup for the player who owns them all: the
    /// diamonds if there are any, else the power-up if there is one, else the usual diamonds.
    void AddDiamondReward(int requirement, int diamonds);
    void AddPowerupReward(int requirement, Utils::SpecialPowerType powerup);
    void AddTileDetailReward(int requirement, std::span<const Decoration> decorations, int diamondBackup,
                             Utils::SpecialPowerType powerupBackup = Utils::SpecialPowerType::None);
    /// A decoration without a backup.
    void AddTileDetailReward_Test(int requirement, Decoration decoration);
    /// Offers the first decoration whose condition holds for the save of this moment.
    void AddConidtionalTileDetailReward(int requirement, std::span<const ConditionalDecoration> decorations,
                                        int diamondBackup,
                                        Utils::SpecialPowerType powerupBackup = Utils::SpecialPowerType::None);

    int RewardCount() const { return static_cast<int>(Rewards.size()); }
    bool EventHasDecorationRewards() const;
    /// The first alternative that the player does not own yet. The save remembers the choice, so that it does not
    /// change once it is won. Null when there is no such tier.
    const EventReward* GetReward(int tier) const;
    std::string GetEventRewardTierKey(int tier) const;

    /// Draws a level that was not played lately, and notes it in the save.
    int GetRandomLevelNumber() const;
};

} // namespace Island
