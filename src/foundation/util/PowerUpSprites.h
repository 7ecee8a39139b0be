#pragma once

#include "foundation/Utils.h"

/// The pictures of a power-up in SC_UI. What is no power-up of the game gets those of the dynamite.
namespace Island::Utils {

inline const char* GetSpecialSpriteNameLarge(SpecialPowerType type)
{
    switch (type) {
    case SpecialPowerType::Shuffle: return "powerup_icon_tornado_lg";
    case SpecialPowerType::Rocket: return "powerup_icon_rocketblast_lg";
    case SpecialPowerType::Magnet: return "powerup_icon_magnet_lg";
    default: return "powerup_icon_dynamite_lg";
    }
}

inline const char* GetSpecialCardBackgroundSpriteName(SpecialPowerType type)
{
    switch (type) {
    case SpecialPowerType::Shuffle: return "powerup_card_blue";
    case SpecialPowerType::Rocket: return "powerup_card_orange";
    case SpecialPowerType::Magnet: return "powerup_card_green";
    default: return "powerup_card_red";
    }
}

} // namespace Island::Utils
