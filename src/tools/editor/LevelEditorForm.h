#pragma once

#include "level/rules/LevelDefinition.h"

#include <span>

namespace Island {

/// What each widget of the level editor's form holds. Text fields hold the text as typed; a drop-down holds the
/// position of its option.
struct LevelEditorForm {
    std::string LevelGroup;
    std::string LevelNumber;
    int GameMode = 0;
    std::string GameModeValue;
    std::string GameModeValueLabel;
    int WinCondition = 0;
    std::string WinConditionLandValue;
    std::string WinConditionSurvivorValue;
    int TileDropInType = 0;
    int GrowthType = 0;
    std::string MaxTileHeight;
    bool Special_HardMode = false;
    bool Special_UseDestructibles = false;
    bool Special_UseWhirlpools = false;
    bool Special_UseIcebergs = false;
    bool Special_TrappedSurvivors = false;
    bool Special_Turtles = false;
    bool Special_Penguins = false;
    bool Special_Orcas = false;
    std::string Survivors_NormalStartCount;
    int Survivors_SpawnRate = 0;
    int TutorialType = 0;
    std::string Needs_LandTurns;
    std::string Needs_FireTurns;
    std::string Needs_FoodTurns;
    std::string Needs_ShelterTurns;
    // These edit the volcanoes.
    bool Iceberg_Allow = false;
    std::string Iceberg_StartCount;
    std::string Iceberg_FirstAppear;
    std::string Iceberg_SpawnRate;
    bool Pirates_Allow = false;
    std::string Pirates_StartCount;
    std::string Pirates_FirstAppear;
    std::string Pirates_TotalCount;
    /// A decimal number.
    std::string Pirates_SpawnRate;
    bool MovingCrates_Allow = false;
    std::string MovingCrates_StartCount;
    std::string MovingCrates_FirstAppear;
    std::string MovingCrates_SpawnRate;
    // Only automatic play writes these; a save reads them back.
    std::string WinPercent;
    std::string WinPercentPlus1;
    std::string WinPercentPlus2;
    std::string WinPercentPlus3;
    std::string AvgTurns;
    std::string AvgGoalDistance;

    // The load panel.
    std::string LoadLevelGroup;
    std::string LoadLevelNumber;
    std::string LoadErrorMessage;

    /// Editable only for the objectives that name a height.
    bool IsLandValueEditable() const;

    bool operator==(const LevelEditorForm&) const = default;
};

/// The options of each drop-down, in their order. An option's text is its value's name.
namespace LevelEditorOptions {

std::span<const Utils::GameMode> GameModeOptions();
std::span<const Utils::WinCondition> WinConditionOptions();
std::span<const Utils::TileDropInType> TileDropInOptions();
std::span<const LevelDefinitions::GrowthType> GrowthTypeOptions();
std::span<const LevelDefinitions::SurvivorSpawnRate> SurvivorSpawnRateOptions();
std::span<const GameState::TutorialType> TutorialTypeOptions();

/// The value's place among the options, or 0 when it is not offered.
template <class E>
int PlaceOf(std::span<const E> options, E value)
{
    const auto found = std::ranges::find(options, value);
    return found == options.end() ? 0 : static_cast<int>(found - options.begin());
}

} // namespace LevelEditorOptions

} // namespace Island
