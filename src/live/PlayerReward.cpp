/*
 * Picks the icon from PowerUpType alone, without a look at Type; rewards made by OfDiamonds or
 * OfDecoration leave that field at None and so reach the default.
 */
#include "live/PlayerReward.h"

namespace Island {

std::string PlayerReward::GetSmallPowerUpIconName() const
{
    switch (PowerUpType) {
    case Utils::SpecialPowerType::Dynamite: return "icon_iap_powerup_red_dynamite";
    case Utils::SpecialPowerType::Shuffle: return "icon_iap_powerup_blue_tornado";
    case Utils::SpecialPowerType::Rocket: return "icon_iap_powerup_orange_missile";
    case Utils::SpecialPowerType::Magnet: return "icon_iap_powerup_green_magnet";
    default: return {};
    }
}

} // namespace Island
