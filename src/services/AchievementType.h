#pragma once

#include "engine/core/Enum.h"

namespace Common::AchievementDefinitions {

/// Saves and analytics hold the names.
ENGINE_ENUM(AchievementType, None, Mayor, Survivor1, Survivor2, Survivor3, Survivor4, Survivor5, VIP1, VIP2, VIP3, VIP4,
            VIP5, Pirates, Whales, Turtles, Orcas, Events1, Events2, Events3, Events4, Events5, DailyChallenge1,
            DailyChallenge2, DailyChallenge3, DailyChallenge4, DailyChallenge5);

} // namespace Common::AchievementDefinitions
