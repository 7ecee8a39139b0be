#include "survivors/LevelSituation.h"

namespace Island::SurvivorDefinitions {

LevelSituation LevelSituation::Current()
{
    // TODO(level): return {
    //     .IsFirstLevel = GameRules::IsFirstLevel(),
    //     .IsEventLevel = GameRules::IsEventLevel(),
    //     .IsPenguinLevel = GameRules::IsPenguinLevel(),
    //     .IsTouristLevel = GameRules::IsTouristLevel(),
    //     .IsDailyChallengeLevel = GameRules::IsDailyChallengeLevel(),
    //     .IsPastVIPIntroduction = GameRules::Rules->LevelNumber > LevelDefinitions::LevelVIPsUnlocked,
    //     .SurvivorTarget = GameRules::Rules->WinConditionSurvivorValue,
    //     .StartingSurvivors = GameRules::Rules->Survivors_StartCount_Normal,
    //     .TurnsCompleted = GameState::TurnsCompleted,
    //     .TotalSurvivors = GameState::TotalSurvivors(),
    //     .TotalSurvivorsIncludingDeadAndRescued = GameState::TotalSurvivorsIncludingDeadAndRescued(),
    //     .AnyoneCallingForHelp = Utils::game && Utils::game->gb.AreAnySurvivorsCallingForHelp(),
    // };
    return {};
}

} // namespace Island::SurvivorDefinitions
