/*
 * Fills in the rules of a level for each kind. NewLevel first sets a limit of 25 turns with no
 * needs and no survivors, then the switch applies a shared helper or the kind's own changes on
 * top. Helpers and cases write to the same fields, so the lines after a helper call are the ones
 * that hold. The layout is left to the callers, who may also change fields afterwards.
 */
#include "Kinds.h"

namespace Campaign {
namespace {

using enum Utils::WinCondition;
using Drops = Utils::TileDropInType;
using Spawning = LevelDefinitions::SurvivorSpawnRate;

constexpr int kBeachHeight = 4;
constexpr int kHighlandsHeight = 6;
constexpr int kMountainHeight = 8;

/// Survivors keep arriving, and need a raft and then a shelter. Each one lost costs a life.
void MakeCastaways(LevelDefinition& level, Utils::WinCondition objective)
{
    level.WinCondition = objective;
    level.GameMode = Utils::GameMode::Lives;
    level.GameModeValue = 3;
    level.Land_Turns = 25;
    level.Shelter_Turns = 50;
    level.Survivors_SpawnRate = Spawning::Normal;
    // Half of the count, kept within 2 to 4: a count of 3 gives 2, 7 gives 3 and 12 gives 4.
    level.Survivors_StartCount_Normal = std::clamp(level.WinConditionSurvivorValue / 2, 2, 4);
}

void MakeClimb(LevelDefinition& level, int height)
{
    level.WinCondition = GetSurvivorsToLayer;
    level.WinConditionLandValue = height;
    // NewLevel has set the spawn rate to None, so the whole count must be there at the start.
    level.Survivors_StartCount_Normal = level.WinConditionSurvivorValue;
}

/// The open sea, where water freezes and no land rises.
void MakeOpenSea(LevelDefinition& level, Utils::WinCondition objective)
{
    level.WinCondition = objective;
    level.TileDropInType = Drops::Tiles_1_3_Iceberg;
    level.IsIcebergLevel = true;
}

void AddPirates(LevelDefinition& level, Utils::WinCondition objective)
{
    MakeOpenSea(level, objective);
    level.Pirates_Allow = true;
    level.Pirates_StartCount = 1;
    level.Pirates_FirstAppear = 4;
    level.Pirates_Cooldown = 5;
    // A total of zero is also how the generator tells a siege from an ordinary pirate level.
    level.Pirates_TotalCount = objective == DefeatPirates ? 4 : 0;
}

} // namespace

LevelDefinition NewLevel(Kind kind, int count)
{
    LevelDefinition level;
    level.GameMode = Utils::GameMode::Turns;
    level.GameModeValue = 25;
    level.WinConditionSurvivorValue = count;
    level.Land_Turns = level.Food_Turns = level.Shelter_Turns = 0;
    level.Survivors_StartCount_Normal = 0;
    level.Survivors_SpawnRate = Spawning::None;

    switch (kind) {
    case Kind::Rescue: MakeCastaways(level, RescueSurvivors); break;
    case Kind::Mountain:
        MakeCastaways(level, GetSurvivorsToMountain);
        // Climbers need no shelter and hardly ever drown, so lives would be no limit.
        level.GameMode = Utils::GameMode::Turns;
        // The height to reach is also the greatest that the island may have.
        level.WinConditionLandValue = level.MaxIslandHeight = kMountainHeight;
        level.TileDropInType = Drops::Tiles_3_6;
        break;
    case Kind::Beach: MakeClimb(level, kBeachHeight); break;
    case Kind::Highlands:
        MakeClimb(level, kHighlandsHeight);
        level.TileDropInType = Drops::Tiles_3_6;
        break;
    case Kind::Valuables: level.WinCondition = CollectClues; break;
    case Kind::Convoy:
        MakeOpenSea(level, CollectClues);
        level.MovingCrates_Allow = true;
        level.MovingCrates_StartCount = 3;
        level.MovingCrates_FirstAppear = level.MovingCrates_Cooldown = 2;
        break;
    case Kind::Floating:
        MakeOpenSea(level, AllFloatingSurvivorsRescued);
        // Up to four are there from the start and need no arrivals; a count of 6 starts with 4 and
        // leaves the rest to spawning.
        level.Survivors_StartCount_Normal = std::min(count, 4);
        level.Survivors_SpawnRate = count > 4 ? Spawning::Normal : Spawning::None;
        break;
    case Kind::Pirates: AddPirates(level, DefeatPirates); break;
    case Kind::Siege: AddPirates(level, SurvivePirates); break;
    case Kind::Tourists:
        // None is the win condition here, not the spawn rate. MakeCastaways sets the spawn rate to
        // Normal, so Tourist must come after it.
        MakeCastaways(level, None);
        level.Survivors_SpawnRate = Spawning::Tourist;
        level.GrowthType = LevelDefinitions::GrowthType::Grow_Tourist;
        break;
    case Kind::Crates: MakeOpenSea(level, EndlessCrates); break;
    case Kind::Penguins:
        MakeClimb(level, kBeachHeight);
        level.Penguins = true;
        // This and the spawn rate replace what MakeClimb and the defaults left, whatever the
        // count.
        level.Survivors_StartCount_Normal = 5;
        level.Survivors_SpawnRate = Spawning::Normal;
        break;
    }
    return level;
}

} // namespace Campaign
