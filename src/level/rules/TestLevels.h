#pragma once

#include "level/rules/LevelDefinition.h"

/// Small levels that each show one objective, limit or feature. They are kept with the tests, and players never get
/// them.
namespace Island::LevelDefinitions {

inline constexpr int kTestGroup = 9;

/// Their numbers within the group.
ENGINE_ENUM(TestLevel, Rescue = 1, Beach, Valuables, Floating, DefeatPirates, SurvivePirates, Timed, Mountain,
            Volcanoes, Whirlpool, Whales, Turtles, Orcas, MovingDebris, Obstacles, Coral, FireAndFood, Growth,
            Highlands, Tourists, EndlessCrates, Penguins);

/// Adds them to the catalogue, once. False where there are no tests, as beside an installed game.
bool AddTestLevels();
/// Adds them first if need be.
LevelPtr GetTestLevel(TestLevel level);

} // namespace Island::LevelDefinitions
