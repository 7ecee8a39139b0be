#include "level/rules/GameRules.h"

#include "level/rules/GameState.h"
#include "progress/PlayerSave.h"

namespace Island::GameRules {
namespace {

/// The two usual lengths of a need. A daily challenge picks between them by the player, not by the level.
struct NeedTurns {
    int Tight;
    int Generous;
};
constexpr NeedTurns kLandTurns{25, 30};
constexpr NeedTurns kShelterTurns{50, 55};

constexpr double kNever = 99999;
constexpr double kNormalSpawnTurns = 3;
constexpr double kSlowSpawnTurns = 6;
constexpr double kTouristSpawnTurns = 6;
/// Survivors come this many turns further apart at first, and reach their full pace over that many turns.
constexpr double kEarlySpawnDelay = 1.25;
constexpr double kTurnsToFullPace = 180;

int AdjustForDailyChallenge(int turns, NeedTurns usual)
{
    if (!IsDailyChallengeLevel || (turns != usual.Tight && turns != usual.Generous))
        return turns;
    return IsVeteranPlayer() ? usual.Tight : usual.Generous;
}

} // namespace

bool IsVeteranPlayer()
{
    return Utils::playerSave->GetCoreLevelProgress() > Utils::DAILY_CHALLENGE_EASIER_LEVEL_CAP;
}

bool DoesCurrentLevelHaveHighComboChance()
{
    return Rules->TileDropInType == Utils::TileDropInType::Tiles_1_3_Iceberg;
}

int GetLandTurns()
{
    return AdjustForDailyChallenge(Rules->Land_Turns, kLandTurns);
}

int GetShelterTurns()
{
    return AdjustForDailyChallenge(Rules->Shelter_Turns, kShelterTurns);
}

double GetTurnsUntilNextSurvivor()
{
    using enum LevelDefinitions::SurvivorSpawnRate;
    const double delay = kEarlySpawnDelay * std::max(0.0, 1 - GameState::TurnsCompleted() / kTurnsToFullPace);
    switch (Rules->Survivors_SpawnRate) {
    case Normal: return kNormalSpawnTurns + delay;
    case Slow: return kSlowSpawnTurns + delay;
    case Tourist: return kTouristSpawnTurns;
    default: return kNever;
    }
}

} // namespace Island::GameRules
