#pragma once

#include "engine/storage/Record.h"
#include "foundation/Utils.h"
#include "level/rules/TutorialType.h"

#include <array>
#include <map>

namespace Island {

namespace LevelDefinitions {

/// The order in which the board gains rows (V) and columns (H).
ENGINE_ENUM(GrowthType, None, Grow_H, Grow_V, Grow_HH, Grow_VV, Grow_HV, Grow_VH, Grow_HHH, Grow_HVH, Grow_VVV,
            Grow_VHV, Grow_VHVH, Grow_VHVHV, Grow_HVHV_Slow, Grow_VHVHVH, Grow_Tourist);
ENGINE_ENUM(SurvivorSpawnRate, None, Normal, Slow, Tourist);

/// The values of a LevelGroup. Daily challenges reuse core levels.
inline constexpr int kCoreGroup = 0;
inline constexpr int kTouristGroup = 1;
inline constexpr int kEventGroup = 2;

} // namespace LevelDefinitions

namespace GameRules {
/// The columns, and the rows, of the grid.
inline constexpr int MAX_GRID_SIZE = 9;
} // namespace GameRules

/// One value for each cell: first the column from the left, then the row from the bottom.
template <class T>
using Grid = std::array<std::array<T, GameRules::MAX_GRID_SIZE>, GameRules::MAX_GRID_SIZE>;

/// From a number of completed turns to the way the board then grows: true is upwards, false sideways.
using GrowthSchedule = std::map<int, bool>;

/// One level: its limit, its objective, its survivors' needs, its obstacles and its opening board.
struct LevelDefinition {
    int LevelGroup = 0;
    /// From 1 within the group. 0 or less marks an empty slot of a pack.
    int LevelNumber = 0;
    bool HardLevel = false;

    // Measured by automatic play; -1 until then. The win rates are without a continue, and with one to three.
    int WinPercentage = -1;
    int WinPercentagePlus1 = -1;
    int WinPercentagePlus2 = -1;
    int WinPercentagePlus3 = -1;
    double AverageTurns = -1;
    double AverageDistanceFromGoal = -1;

    Utils::GameMode GameMode = Utils::GameMode::Lives;
    /// Turns, seconds or lives.
    int GameModeValue = 3;
    Utils::WinCondition WinCondition = Utils::WinCondition::None;
    /// The height that survivors must reach.
    int WinConditionLandValue = 0;
    /// Survivors to rescue, valuables to collect or, against pirates, survivors waiting in the boat.
    int WinConditionSurvivorValue = 0;

    LevelDefinitions::GrowthType GrowthType = LevelDefinitions::GrowthType::None;
    Utils::TileDropInType TileDropInType = Utils::TileDropInType::Tiles_1_4;
    int MaxIslandHeight = 7;

    // How many turns a survivor lasts without each. 0 switches the need off.
    int Land_Turns = 18;
    int Fire_Turns = 0;
    int Food_Turns = 30;
    int Shelter_Turns = 60;

    int Survivors_StartCount_Normal = 3;
    LevelDefinitions::SurvivorSpawnRate Survivors_SpawnRate = LevelDefinitions::SurvivorSpawnRate::Normal;

    /// The highest water turns into icebergs and not into land.
    bool IsIcebergLevel = false;

    // A FirstAppear and a Cooldown are in turns, and a Cooldown of 0 means that no more arrive.
    bool Volcano_Allow = false;
    int Volcano_StartCount = 0;
    int Volcano_FirstAppear = 0;
    int Volcano_Cooldown = 0;
    bool Pirates_Allow = false;
    int Pirates_StartCount = 0;
    int Pirates_FirstAppear = 0;
    double Pirates_Cooldown = 0;
    int Pirates_TotalCount = 0;
    bool MovingCrates_Allow = false;
    int MovingCrates_StartCount = 0;
    int MovingCrates_FirstAppear = 0;
    int MovingCrates_Cooldown = 0;

    /// New survivors arrive on whales.
    bool TrappedSurvivors = false;
    bool Turtles = false;
    bool Penguins = false;
    bool Orcas = false;
    /// Some new tiles are coral.
    bool IsIceLevel = false;
    bool IsWhirlpoolLevel = false;
    int Whirlpool_CoolDown = 0;

    GameState::TutorialType TutorialType = GameState::TutorialType::None;
    /// A match of four or more leaves a raft, a fire, food or a shelter.
    bool NeedsAre4Match = true;
    /// Started from the editor.
    bool IsTestLevel = false;
    /// A CellToken and a comma for each cell, column by column from the bottom left. An empty one is off the board.
    std::string LayoutString;

    // Made anew for each start, and never stored.
    Grid<std::string> Layout;
    GrowthSchedule IslandGrowth;
    /// The layout's tokens, then those that a tutorial drops in.
    std::vector<std::string> TileQueue;

    /// Splits LayoutString into Layout. Cells that it does not reach are empty.
    void SetupLayout();
    /// The reverse: sets LayoutString and Layout.
    void SetLayout(const Grid<std::string>& cells);

    bool IsPirateLevel() const
    {
        return WinCondition == Utils::WinCondition::SurvivePirates ||
               WinCondition == Utils::WinCondition::DefeatPirates;
    }
    bool HasVerticallyMovingTiles() const { return IsPirateLevel() || MovingCrates_Allow; }
    bool HasHorizontallyMovingTiles() const { return Turtles; }
    bool IsMovingCrateLevel() const { return MovingCrates_Allow; }
    /// A short label for lists: "PIRATES (W) (V)".
    std::string GetLevelTypeName() const;

    ENGINE_RECORD(LevelDefinition, LevelGroup, LevelNumber, HardLevel, WinPercentage, WinPercentagePlus1,
                  WinPercentagePlus2, WinPercentagePlus3, AverageTurns, AverageDistanceFromGoal, GameMode,
                  GameModeValue, WinCondition, WinConditionLandValue, WinConditionSurvivorValue, GrowthType,
                  TileDropInType, MaxIslandHeight, Land_Turns, Fire_Turns, Food_Turns, Shelter_Turns,
                  Survivors_StartCount_Normal, Survivors_SpawnRate, IsIcebergLevel, Volcano_Allow, Volcano_StartCount,
                  Volcano_FirstAppear, Volcano_Cooldown, Pirates_Allow, Pirates_StartCount, Pirates_FirstAppear,
                  Pirates_Cooldown, Pirates_TotalCount, MovingCrates_Allow, MovingCrates_StartCount,
                  MovingCrates_FirstAppear, MovingCrates_Cooldown, TrappedSurvivors, Turtles, Penguins, Orcas,
                  IsIceLevel, IsWhirlpoolLevel, Whirlpool_CoolDown, TutorialType, NeedsAre4Match, IsTestLevel,
                  LayoutString);
};

using LevelPtr = std::shared_ptr<LevelDefinition>;

/// How one automatic play of a level went.
struct LevelDefinitionAutoTestResults {
    bool Won = false;
    bool WonAfter1Continue = false;
    bool WonAfter2Continues = false;
    bool WonAfter3Continues = false;
    int TurnsTaken = 0;
    int DistanceFromGoalOnFirstFail = 0;
    int SurvivorsRescued = 0;
    int ValuablesCollected = 0;
    int DiamondsCollected = 0;
};

} // namespace Island
