#pragma once

#include "engine/core/Enum.h"

namespace Island::GameState {

/// What a level teaches. Packs hold the numbers.
ENGINE_ENUM(TutorialType, None, Core, FreeShelter, Food, Diamonds, Search, VIPs, Special_Dynamite, Special_Shuffle,
            Special_Magnet, Special_Rocket, Special_Rocket_OLD, Mountains, Whales, Turtles, Orcas);

} // namespace Island::GameState
