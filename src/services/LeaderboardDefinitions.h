#pragma once

#include "engine/core/Enum.h"

#include <string_view>

namespace Common {

/// A leaderboard of the games service.
struct LeaderboardDefinition {
    std::string_view Name;
    std::string_view LeaderboardID;
};

namespace LeaderboardDefinitions {

ENGINE_ENUM(LeaderboardType, Highscore);

/// In the order of LeaderboardType.
inline constexpr LeaderboardDefinition LeaderboardList[] = {{"Highscore", "leaderboard_total_rescues"}};

constexpr const LeaderboardDefinition& GetDefinition(LeaderboardType type)
{
    return LeaderboardList[static_cast<int>(type)];
}

} // namespace LeaderboardDefinitions
} // namespace Common
