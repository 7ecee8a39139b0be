// The level editor's form: filling it from a level, reading a level back from it, and its fields' reactions.

#include "engine/core/Strings.h"
#include "level/rules/GameRules.h"
#include "tools/editor/LE_Tile.h"
#include "tools/editor/LevelEditor.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace Island {
namespace {

using namespace LevelEditorOptions;
using enum Utils::WinCondition;

/// Survivors on a mountain never need a shelter.
constexpr int kNoShelterNeeded = 999;
constexpr int kWhirlpoolCooldown = 5;

/// A field of the form that does not read as a number.
struct FormError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

int ReadInt(const std::string& text, std::string_view field)
{
    if (const auto number = Strings::ParseInt(text))
        return *number;
    throw FormError(fmt::format("{}: \"{}\" is not a whole number", field, text));
}

double ReadDecimal(const std::string& text, std::string_view field)
{
    if (const auto number = Strings::ParseDouble(text))
        return *number;
    throw FormError(fmt::format("{}: \"{}\" is not a number", field, text));
}

template <class E>
E ReadOption(std::span<const E> options, int place)
{
    return options[std::clamp(place, 0, static_cast<int>(options.size()) - 1)];
}

std::string Title(const LevelDefinition& level)
{
    return fmt::format("Level {}-{}", level.LevelGroup, level.LevelNumber);
}

double ToOneDecimal(double value)
{
    // The default rounding mode takes a half to the even neighbour.
    return std::nearbyint(value * 10) / 10;
}

} // namespace

bool LevelEditorForm::IsLandValueEditable() const
{
    const auto condition = ReadOption(WinConditionOptions(), WinCondition);
    return condition == GetSurvivorsToMountain || condition == GetSurvivorsToLayer;
}

void LevelEditor::LoadRules(LevelPtr level)
{
    // The form keeps a copy of its own, so that neither playing it nor rating it changes the catalogue behind it.
    rules = std::make_shared<LevelDefinition>(*level);
    const LevelDefinition& l = *rules;
    const auto text = [](auto number) {
        if constexpr (std::is_floating_point_v<decltype(number)>)
            return Strings::FormatNumber(number);
        else
            return std::to_string(number);
    };

    // Written straight into the widgets, so that no reaction of theirs clears a value that the level has.
    form.LevelGroup = text(l.LevelGroup);
    form.LevelNumber = text(l.LevelNumber);
    form.GameMode = PlaceOf(GameModeOptions(), l.GameMode);
    form.GameModeValue = text(l.GameModeValue);
    form.WinCondition = PlaceOf(WinConditionOptions(), l.WinCondition);
    form.WinConditionLandValue = text(l.WinConditionLandValue);
    form.WinConditionSurvivorValue = text(l.WinConditionSurvivorValue);
    form.TileDropInType = PlaceOf(TileDropInOptions(), l.TileDropInType);
    form.GrowthType = PlaceOf(GrowthTypeOptions(), l.GrowthType);
    form.MaxTileHeight = text(l.MaxIslandHeight);
    form.Special_HardMode = l.HardLevel;
    form.Special_UseDestructibles = l.IsIceLevel;
    form.Special_UseWhirlpools = l.Whirlpool_CoolDown > 0;
    form.Special_UseIcebergs = l.IsIcebergLevel;
    form.Special_TrappedSurvivors = l.TrappedSurvivors;
    form.Special_Turtles = l.Turtles;
    form.Special_Penguins = l.Penguins;
    form.Special_Orcas = l.Orcas;
    form.Survivors_NormalStartCount = text(l.Survivors_StartCount_Normal);
    form.Survivors_SpawnRate = PlaceOf(SurvivorSpawnRateOptions(), l.Survivors_SpawnRate);
    form.TutorialType = PlaceOf(TutorialTypeOptions(), l.TutorialType);
    form.Needs_LandTurns = text(l.Land_Turns);
    form.Needs_FireTurns = text(l.Fire_Turns);
    form.Needs_FoodTurns = text(l.Food_Turns);
    form.Needs_ShelterTurns = text(l.Shelter_Turns);
    form.Iceberg_Allow = l.Volcano_Allow;
    form.Iceberg_StartCount = text(l.Volcano_StartCount);
    form.Iceberg_FirstAppear = text(l.Volcano_FirstAppear);
    form.Iceberg_SpawnRate = text(l.Volcano_Cooldown);
    form.Pirates_Allow = l.Pirates_Allow;
    form.Pirates_StartCount = text(l.Pirates_StartCount);
    form.Pirates_FirstAppear = text(l.Pirates_FirstAppear);
    form.Pirates_TotalCount = text(l.Pirates_TotalCount);
    form.Pirates_SpawnRate = text(l.Pirates_Cooldown);
    form.MovingCrates_Allow = l.MovingCrates_Allow;
    form.MovingCrates_StartCount = text(l.MovingCrates_StartCount);
    form.MovingCrates_FirstAppear = text(l.MovingCrates_FirstAppear);
    form.MovingCrates_SpawnRate = text(l.MovingCrates_Cooldown);
    form.WinPercent = text(l.WinPercentage);
    form.WinPercentPlus1 = text(l.WinPercentagePlus1);
    form.WinPercentPlus2 = text(l.WinPercentagePlus2);
    form.WinPercentPlus3 = text(l.WinPercentagePlus3);
    form.AvgTurns = text(l.AverageTurns);
    form.AvgGoalDistance = text(l.AverageDistanceFromGoal);
    GameModeChanged();

    rules->SetupLayout();
    for (int x = 0; x < GameRules::MAX_GRID_SIZE; ++x)
        for (int y = 0; y < GameRules::MAX_GRID_SIZE; ++y)
            AllTiles[x][y]->ReadToken(rules->Layout[x][y]);
    quickLoadTitle = Title(*rules);
}

bool LevelEditor::CopyToLevelRules()
{
    try {
        auto level = std::make_shared<LevelDefinition>();
        LevelDefinition& l = *level;
        l.LevelGroup = ReadInt(form.LevelGroup, "LevelGroup");
        l.LevelNumber = ReadInt(form.LevelNumber, "LevelNumber");
        // A level under number 1 would be stored in no slot, and a negative group in no pack.
        if (l.LevelNumber < 1 || l.LevelGroup < 0)
            throw FormError(fmt::format("There is no level {}-{}: the group starts at 0 and the number at 1",
                                        l.LevelGroup, l.LevelNumber));
        l.GameMode = ReadOption(GameModeOptions(), form.GameMode);
        l.GameModeValue = ReadInt(form.GameModeValue, "GameModeValue");
        l.WinCondition = ReadOption(WinConditionOptions(), form.WinCondition);
        l.WinConditionLandValue = ReadInt(form.WinConditionLandValue, "WinConditionLandValue");
        l.WinConditionSurvivorValue = ReadInt(form.WinConditionSurvivorValue, "WinConditionSurvivorValue");
        l.TileDropInType = ReadOption(TileDropInOptions(), form.TileDropInType);
        l.GrowthType = ReadOption(GrowthTypeOptions(), form.GrowthType);
        l.MaxIslandHeight = ReadInt(form.MaxTileHeight, "MaxTileHeight");
        l.HardLevel = form.Special_HardMode;
        l.IsIceLevel = form.Special_UseDestructibles;
        l.IsWhirlpoolLevel = form.Special_UseWhirlpools;
        l.Whirlpool_CoolDown = form.Special_UseWhirlpools ? kWhirlpoolCooldown : 0;
        l.IsIcebergLevel = form.Special_UseIcebergs;
        l.TrappedSurvivors = form.Special_TrappedSurvivors;
        l.Turtles = form.Special_Turtles;
        l.Penguins = form.Special_Penguins;
        l.Orcas = form.Special_Orcas;
        l.Survivors_StartCount_Normal = ReadInt(form.Survivors_NormalStartCount, "Survivors_NormalStartCount");
        l.Survivors_SpawnRate = ReadOption(SurvivorSpawnRateOptions(), form.Survivors_SpawnRate);
        l.TutorialType = ReadOption(TutorialTypeOptions(), form.TutorialType);
        l.Land_Turns = ReadInt(form.Needs_LandTurns, "Needs_LandTurns");
        l.Fire_Turns = ReadInt(form.Needs_FireTurns, "Needs_FireTurns");
        l.Food_Turns = ReadInt(form.Needs_FoodTurns, "Needs_FoodTurns");
        l.Shelter_Turns = ReadInt(form.Needs_ShelterTurns, "Needs_ShelterTurns");
        l.Volcano_Allow = form.Iceberg_Allow;
        l.Volcano_StartCount = ReadInt(form.Iceberg_StartCount, "Iceberg_StartCount");
        l.Volcano_FirstAppear = ReadInt(form.Iceberg_FirstAppear, "Iceberg_FirstAppear");
        l.Volcano_Cooldown = ReadInt(form.Iceberg_SpawnRate, "Iceberg_SpawnRate");
        l.Pirates_Allow = form.Pirates_Allow;
        l.Pirates_StartCount = ReadInt(form.Pirates_StartCount, "Pirates_StartCount");
        l.Pirates_FirstAppear = ReadInt(form.Pirates_FirstAppear, "Pirates_FirstAppear");
        l.Pirates_TotalCount = ReadInt(form.Pirates_TotalCount, "Pirates_TotalCount");
        l.Pirates_Cooldown = ReadDecimal(form.Pirates_SpawnRate, "Pirates_SpawnRate");
        l.MovingCrates_Allow = form.MovingCrates_Allow;
        l.MovingCrates_StartCount = ReadInt(form.MovingCrates_StartCount, "MovingCrates_StartCount");
        l.MovingCrates_FirstAppear = ReadInt(form.MovingCrates_FirstAppear, "MovingCrates_FirstAppear");
        l.MovingCrates_Cooldown = ReadInt(form.MovingCrates_SpawnRate, "MovingCrates_SpawnRate");
        l.WinPercentage = ReadInt(form.WinPercent, "WinPercent");
        l.WinPercentagePlus1 = ReadInt(form.WinPercentPlus1, "WinPercentPlus1");
        l.WinPercentagePlus2 = ReadInt(form.WinPercentPlus2, "WinPercentPlus2");
        l.WinPercentagePlus3 = ReadInt(form.WinPercentPlus3, "WinPercentPlus3");
        l.AverageTurns = ReadDecimal(form.AvgTurns, "AvgTurns");
        l.AverageDistanceFromGoal = ReadDecimal(form.AvgGoalDistance, "AvgGoalDistance");

        if (l.WinCondition == GetSurvivorsToMountain) {
            l.Shelter_Turns = kNoShelterNeeded;
            form.Needs_ShelterTurns = std::to_string(kNoShelterNeeded);
        }
        l.IsTestLevel = false;
        Grid<std::string> cells;
        for (int x = 0; x < GameRules::MAX_GRID_SIZE; ++x)
            for (int y = 0; y < GameRules::MAX_GRID_SIZE; ++y)
                cells[x][y] = AllTiles[x][y]->SavableType();
        l.SetLayout(cells);

        rules = level;
        quickLoadTitle = Title(l);
        if (!l.Volcano_Allow && Strings::Contains(l.LayoutString, std::to_string(GameRules::LAYERID_VOLCANO)))
            Log(fmt::format("Volcanoes found in level but the volcano flag is not turned on: {}", l.LevelNumber));
        if (!l.Orcas && Strings::Contains(l.LayoutString, std::to_string(GameRules::LAYERID_ORCA)))
            Log(fmt::format("Orcas found in level but the orca flag is not turned on: {}", l.LevelNumber));
        return true;
    } catch (const FormError& error) {
        ShowMessage(error.what(), true);
        return false;
    }
}

std::optional<std::pair<int, int>> LevelEditor::FormGroupAndNumber() const
{
    const auto group = Strings::ParseInt(form.LevelGroup);
    const auto number = Strings::ParseInt(form.LevelNumber);
    if (!group || !number)
        return std::nullopt;
    return std::pair(*group, *number);
}

void LevelEditor::UpdateDifficultyRating(int winRating, int winPlus1Rating, int winPlus2Rating, int winPlus3Rating,
                                         double averageTurns, double averageDistanceFromGoal)
{
    averageTurns = ToOneDecimal(averageTurns);
    averageDistanceFromGoal = ToOneDecimal(averageDistanceFromGoal);
    const auto write = [&](LevelDefinition& level) {
        level.WinPercentage = winRating;
        level.WinPercentagePlus1 = winPlus1Rating;
        level.WinPercentagePlus2 = winPlus2Rating;
        level.WinPercentagePlus3 = winPlus3Rating;
        level.AverageTurns = averageTurns;
        level.AverageDistanceFromGoal = averageDistanceFromGoal;
    };
    const LevelPtr played = GameRules::Rules;
    if (played)
        write(*played);
    // A run that goes on to the following levels rates them too; the form only takes its own level's rating.
    const bool isFormsLevel =
        !played || (rules && played->LevelGroup == rules->LevelGroup && played->LevelNumber == rules->LevelNumber);
    if (!rules || !isFormsLevel)
        return;
    write(*rules);
    form.WinPercent = std::to_string(winRating);
    form.WinPercentPlus1 = std::to_string(winPlus1Rating);
    form.WinPercentPlus2 = std::to_string(winPlus2Rating);
    form.WinPercentPlus3 = std::to_string(winPlus3Rating);
    form.AvgTurns = Strings::FormatNumber(averageTurns);
    form.AvgGoalDistance = Strings::FormatNumber(averageDistanceFromGoal);
}

// The form's reactions

void LevelEditor::GameModeChanged()
{
    using enum Utils::GameMode;
    switch (ReadOption(GameModeOptions(), form.GameMode)) {
    case Lives: form.GameModeValueLabel = "Lives: "; break;
    case Turns: form.GameModeValueLabel = "Turns: "; break;
    case Time: form.GameModeValueLabel = "Seconds: "; break;
    }
}

void LevelEditor::WinConditionChanged()
{
    if (!form.IsLandValueEditable())
        form.WinConditionLandValue = "0";
    else if (ReadOption(WinConditionOptions(), form.WinCondition) == GetSurvivorsToMountain)
        form.Needs_ShelterTurns = std::to_string(kNoShelterNeeded);
}

void LevelEditor::AllowIcebergChanged()
{
    if (!form.Iceberg_Allow)
        form.Iceberg_StartCount = form.Iceberg_FirstAppear = form.Iceberg_SpawnRate = "0";
}

void LevelEditor::AllowPiratesChanged()
{
    if (!form.Pirates_Allow)
        form.Pirates_StartCount = form.Pirates_FirstAppear = form.Pirates_TotalCount = form.Pirates_SpawnRate = "0";
}

void LevelEditor::AllowMovingCratesChanged()
{
    if (!form.MovingCrates_Allow)
        form.MovingCrates_StartCount = form.MovingCrates_FirstAppear = form.MovingCrates_SpawnRate = "0";
}

} // namespace Island
