/*
 * Copies the globals that describe the level in play into one plain value, so that the rules which
 * choose looks and VIPs can take it as an argument.
 */
#include "survivors/LevelSituation.h"

#include "level/board/GameBoard.h"
#include "level/rules/GameRules.h"
#include "level/rules/GameState.h"
#include "level/rules/LevelDefinitions.h"
#include "match/Game.h"

namespace Island::SurvivorDefinitions {

LevelSituation LevelSituation::Current()
{
    // `Rules` must be set before this is called. A missing game is allowed for, and counts as
    // nobody calling for help. Designated initialisers have to keep the order in which the struct
    // declares its fields.
    return {
        .IsFirstLevel = GameRules::IsFirstLevel(),
        .IsEventLevel = GameRules::IsEventLevel(),
        .IsPenguinLevel = GameRules::IsPenguinLevel(),
        .IsTouristLevel = GameRules::IsTouristLevel(),
        .IsDailyChallengeLevel = GameRules::IsDailyChallengeLevel,
        .IsPastVIPIntroduction = GameRules::Rules->LevelNumber > LevelDefinitions::LevelVIPsUnlocked(),
        .SurvivorTarget = GameRules::Rules->WinConditionSurvivorValue,
        .StartingSurvivors = GameRules::Rules->Survivors_StartCount_Normal,
        .TurnsCompleted = GameState::TurnsCompleted(),
        .TotalSurvivors = GameState::TotalSurvivors(),
        .TotalSurvivorsIncludingDeadAndRescued = GameState::TotalSurvivorsIncludingDeadAndRescued,
        .AnyoneCallingForHelp = Utils::game && Utils::game->gb->AreAnySurvivorsCallingForHelp(),
    };
}

} // namespace Island::SurvivorDefinitions
