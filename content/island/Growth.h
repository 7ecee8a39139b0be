#pragma once

#include "foundation/Pair.h"

#include <map>
#include <optional>

/// The program that makes the island's stages from one drawn map.
namespace IslandMaker {

using Common::Pair;

/// What a cell of the map becomes, and when.
struct Plot {
    bool IsLane() const { return Mark == '+'; }
    bool IsBuilding() const { return Mark == 'S' || Mark == 'h'; }

    char Mark;
    int Stage;
    /// For a building, the lane at its door.
    std::optional<Pair> Door;
};

using Plots = std::map<Pair, Plot>;

inline constexpr int kLastStage = 50;
inline constexpr Pair kLanding{15, 15};

/// South first: a door there faces the player.
inline constexpr std::pair<char, Pair> kSides[] = {{'S', {0, -1}}, {'E', {1, 0}}, {'W', {-1, 0}}, {'N', {0, 1}}};

inline Pair operator+(Pair a, Pair b)
{
    return {a.X + b.X, a.Y + b.Y};
}

/// Reads the map. Each stage brings its build site, the lanes that lead there, and the houses and groves beside those.
Plots PlanGrowth();

} // namespace IslandMaker
