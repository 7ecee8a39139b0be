#pragma once

#include "foundation/Utils.h"
#include "island_catalogue/TileDetail.h"

namespace Island {

/// A prize of the daily challenges: diamonds, power-ups or a decoration.
struct PlayerReward {
    ENGINE_NESTED_ENUM(RewardType, Diamonds, PowerUp, PowerUpFullBundle, Decoration, None);

    RewardType Type = RewardType::None;
    Utils::SpecialPowerType PowerUpType = Utils::SpecialPowerType::None;
    int Count = 0;
    HomeIslandDefinitions::TileDetail Decoration = HomeIslandDefinitions::TileDetail::None;
    float XOffSet = 0; ///< Of the decoration's picture on its widget.
    float YOffSet = 0;

    static constexpr PlayerReward OfDiamonds(int count) { return {.Type = RewardType::Diamonds, .Count = count}; }

    static constexpr PlayerReward OfPowerUp(Utils::SpecialPowerType powerUp, int count = 1)
    {
        return {.Type = RewardType::PowerUp, .PowerUpType = powerUp, .Count = count};
    }

    static constexpr PlayerReward OfDecoration(HomeIslandDefinitions::TileDetail decoration, float xOffset = 0,
                                               float yOffset = 0)
    {
        return {.Type = RewardType::Decoration,
                .Count = 1,
                .Decoration = decoration,
                .XOffSet = xOffset,
                .YOffSet = yOffset};
    }

    /// Empty unless the reward is a power-up.
    std::string GetSmallPowerUpIconName() const;
};

} // namespace Island
