#pragma once

#include "level/rules/LevelDefinition.h"

#include <span>

/// The bookkeeping of automatic play: it continues, replays and moves on from level to level by itself.
namespace Island::AutoPlay {

/// What a number of plays say about a level.
struct Rating {
    /// The percentage of plays won with no continue, and with at most one, two and three.
    std::array<int, 4> WinPercentages{};
    /// Of the plays won without a continue.
    double AverageTurns = 0;
    /// Of all the others, when they were first lost.
    double AverageDistanceFromGoal = 0;
};

Rating Rate(std::span<const LevelDefinitionAutoTestResults> runs);

/// In place of the screens that a player gets.
void RunEnded(Game& game, bool won, bool mayContinue);

} // namespace Island::AutoPlay
