// The level editor's form: filling it from a level, reading a level back from it, and its fields' reactions.

#include "engine/core/Strings.h"
#include "level/rules/GameRules.h"
#include "tools/editor/LE_Tile.h"
#include "tools/editor/LevelEditor.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace Island {
namespace {

using namespace LevelEditorOptions;
using enum Utils::WinCondition;

/// Survivors on a mountain never need a shelter.
constexpr int kNoShelterNeeded = 999;
// The form has only a switch for whirlpools, so this is the cooldown of a level built with the
// switch on. With it off the cooldown is 0, and LoadRules sets the switch from whether the
// cooldown is above 0.
constexpr int kWhirlpoolCooldown = 5;

/// A field of the form that does not read as a number, or holds one that no level can use.
struct FormError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The most that any count of the form may be; the tourist level's endless target is the highest in use.
constexpr std::int64_t kMostOfAnything = 9999;
/// Land stops at this height.
constexpr int kHighestLand = 9;

/// The numbers that a whole-number field takes.
struct Range {
    // Both ends are allowed values. They are 64-bit so that a number too big for an int can still
    // be compared with them before ReadInt narrows it.
    std::int64_t Least = 0;
    std::int64_t Most = kMostOfAnything;
};

// With both defaults this takes 0 to 9999.
constexpr Range kCount{};
constexpr Range kAtLeastOne{.Least = 1};
constexpr Range kHeight{.Most = kHighestLand};
/// The campaign runs past the other counts.
constexpr Range kLevelNumber{.Least = 1, .Most = std::numeric_limits<int>::max()};
/// The rating is written by automatic play, and is -1 before it.
constexpr Range kRating{.Least = std::numeric_limits<int>::min(), .Most = std::numeric_limits<int>::max()};

// Tells digits with an optional leading minus from other text, whatever the size of the number.
// ReadInt uses it to explain a failed parse: "99999999999999999999" is a whole number that is too
// large, while "12a", "-" and an empty text are not whole numbers.
bool IsWholeNumber(std::string_view text)
{
    const std::string_view digits = text.starts_with('-') ? text.substr(1) : text;
    return !digits.empty() && std::ranges::all_of(digits, [](char c) { return c >= '0' && c <= '9'; });
}

/// `field` is the field's name as the form shows it.
int ReadInt(const std::string& text, std::string_view field, Range range)
{
    // The checks run from unreadable to out of range, so the first that fails gives the designer
    // the most exact reason. With kHeight, "9" passes, "10" is too large, "-1" is too small and
    // "4.5" is not a whole number.
    const auto number = Strings::ParseLong(text);
    if (!number && IsWholeNumber(text))
        throw FormError(fmt::format("{}: \"{}\" is too large, the most is {}", field, text, range.Most));
    if (!number)
        throw FormError(fmt::format("{}: \"{}\" is not a whole number", field, text));
    if (*number < range.Least)
        throw FormError(fmt::format("{}: {} is too small, the least is {}", field, text, range.Least));
    if (*number > range.Most)
        throw FormError(fmt::format("{}: {} is too large, the most is {}", field, text, range.Most));
    // The cast loses nothing as long as the range lies within int, which holds for the ranges
    // defined here. A wider Range would need another return type.
    return static_cast<int>(*number);
}

// Works like ReadInt but keeps the fraction: with kCount, "2.5" gives 2.5 and "9999.5" is refused.
// The limits fit a double exactly, so the comparisons are exact too.
double ReadDecimal(const std::string& text, std::string_view field, Range range)
{
    const auto number = Strings::ParseDouble(text);
    if (!number)
        throw FormError(fmt::format("{}: \"{}\" is not a number", field, text));
    if (*number < static_cast<double>(range.Least))
        throw FormError(fmt::format("{}: {} is too small, the least is {}", field, text, range.Least));
    if (*number > static_cast<double>(range.Most))
        throw FormError(fmt::format("{}: {} is too large, the most is {}", field, text, range.Most));
    return *number;
}

/// The limit's field is named after the limit that the form shows: "Turns", "Seconds" or "Lives".
std::string LimitName(const LevelEditorForm& form)
{
    // "Turns: " is trimmed to "Turns:" and then loses its colon, so that the message reads "Turns:
    // 0 is too small" with a single colon. The label comes from GameModeChanged, which has to run
    // whenever the mode changes for the name to match.
    std::string_view label = Strings::TrimView(form.GameModeValueLabel);
    if (label.ends_with(':'))
        label.remove_suffix(1);
    return std::string(label);
}

// A limit of 0 is refused in each mode. 5 is accepted for turns or seconds but refused for lives.
Range LimitRange(Utils::GameMode mode)
{
    // The heads-up display has room for four lives.
    constexpr int kMostLives = 4;
    return mode == Utils::GameMode::Lives ? Range{.Least = 1, .Most = kMostLives} : kAtLeastOne;
}

/// A target of 0 for these would be met before the first move.
bool NeedsTarget(Utils::WinCondition condition)
{
    // CopyToLevelRules asks for a target of at least 1 with these conditions and accepts 0 with
    // the others. A new win condition that counts towards a target belongs in this list.
    constexpr Utils::WinCondition kWithTarget[] = {RescueSurvivors, GetSurvivorsToLayer, AllFloatingSurvivorsRescued,
                                                   CollectClues, GetSurvivorsToMountain};
    return std::ranges::find(kWithTarget, condition) != std::end(kWithTarget);
}

template <class E>
E ReadOption(std::span<const E> options, int place)
{
    // A place outside the list falls back to the nearest end: with three options, -1 gives the
    // first and 7 gives the last. The list must hold at least one option, as clamp needs its lower
    // bound not to exceed its upper one.
    return options[std::clamp(place, 0, static_cast<int>(options.size()) - 1)];
}

/// Survivors on whales are a feature that the level turns on; one painted on a level without it is a slip.
void RefuseStrandedExtras(const LevelDefinition& level)
{
    if (level.TrappedSurvivors)
        return;
    // A cell's token begins with the layer's number, and an S straight after it stands for the
    // survivor. If the whale's number were 12, "12S" and any longer token beginning with it would
    // match, but a plain "12" would not.
    const std::string whale = std::to_string(GameRules::LAYERID_WHALE) + "S";
    for (int x = 0; x < GameRules::MAX_GRID_SIZE; ++x)
        for (int y = 0; y < GameRules::MAX_GRID_SIZE; ++y)
            if (level.Layout[x][y].starts_with(whale))
                throw FormError(fmt::format("The survivor on the whale at {},{} needs \"Survivors on whales\"", x, y));
}

std::string Title(const LevelDefinition& level)
{
    return fmt::format("Level {}-{}", level.LevelGroup, level.LevelNumber);
}

// 12.34 becomes 123.4, then 123, then 12.3. An exact half goes either way: 0.25 gives 0.2, while
// 0.75 gives 0.8.
double ToOneDecimal(double value)
{
    // The default rounding mode takes a half to the even neighbour.
    return std::nearbyint(value * 10) / 10;
}

} // namespace

// The height to reach matters only for these two conditions. For any other, WinConditionChanged
// puts the field back to 0.
bool LevelEditorForm::IsLandValueEditable() const
{
    const auto condition = ReadOption(WinConditionOptions(), WinCondition);
    return condition == GetSurvivorsToMountain || condition == GetSurvivorsToLayer;
}

// The level must not be null, and the grid's cells must already exist, since both are used without
// a check. The form's fields are filled first, then the cells, and last the snapshot that later
// changes are measured against.
void LevelEditor::LoadRules(LevelPtr level)
{
    // The form keeps a copy of its own, so that neither playing it nor rating it changes the catalogue behind it.
    rules = std::make_shared<LevelDefinition>(*level);
    const LevelDefinition& l = *rules;
    // Whole numbers and decimals need different formatting: std::to_string would show an average
    // of 12.5 as "12.500000".
    const auto text = [](auto number) {
        if constexpr (std::is_floating_point_v<decltype(number)>)
            return Strings::FormatNumber(number);
        else
            return std::to_string(number);
    };

    // Written straight into the widgets, so that no reaction of theirs clears a value that the level has.
    form.LevelGroup = text(l.LevelGroup);
    form.LevelNumber = text(l.LevelNumber);
    // Drop-downs hold a place in their option list instead of the value itself. CopyToLevelRules
    // turns the place back with ReadOption, so both directions must use the same list.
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
    // The form's Iceberg_ fields hold the level's volcano settings, here and in CopyToLevelRules.
    // The level's own iceberg flag is Special_UseIcebergs above.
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
    // This reaction only sets the limit's label, so it can run on a loaded level.
    // WinConditionChanged and the Allow reactions are left out because they overwrite values.
    GameModeChanged();

    // Prepares the Layout grid that the loop below reads, so it has to come first. It works on the
    // form's copy, not on the level passed in.
    rules->SetupLayout();
    for (int x = 0; x < GameRules::MAX_GRID_SIZE; ++x)
        for (int y = 0; y < GameRules::MAX_GRID_SIZE; ++y)
            AllTiles[x][y]->ReadToken(rules->Layout[x][y]);
    quickLoadTitle = Title(*rules);
    // Has to follow the form and the cells, because the snapshot covers both. Taken earlier, it
    // would differ from what is shown, and a level just loaded would count as unsaved work.
    KeepAsStored();
}

// Everything is read into a new level, and `rules` is replaced only after the last check, so a
// refused field leaves the previous level and title as they were. Reading stops at the first bad
// field, so one problem is shown at a time. Whatever the form has no field for takes
// LevelDefinition's default, not the loaded level's value.
bool LevelEditor::CopyToLevelRules()
{
    try {
        auto level = std::make_shared<LevelDefinition>();
        LevelDefinition& l = *level;
        l.LevelGroup = ReadInt(form.LevelGroup, "Group", kCount);
        l.LevelNumber = ReadInt(form.LevelNumber, "Number", kLevelNumber);
        l.GameMode = ReadOption(GameModeOptions(), form.GameMode);
        // The mode has to be read before this line, since it decides the range. "5" in Lives mode
        // fails with "Lives: 5 is too large, the most is 4".
        l.GameModeValue = ReadInt(form.GameModeValue, LimitName(form), LimitRange(l.GameMode));
        l.WinCondition = ReadOption(WinConditionOptions(), form.WinCondition);
        l.WinConditionLandValue = ReadInt(form.WinConditionLandValue, "Height to reach", kHeight);
        // Depends on the win condition read above: a target of 0 is refused for the conditions in
        // NeedsTarget and accepted for the rest.
        l.WinConditionSurvivorValue =
            ReadInt(form.WinConditionSurvivorValue, "Target", NeedsTarget(l.WinCondition) ? kAtLeastOne : kCount);
        l.TileDropInType = ReadOption(TileDropInOptions(), form.TileDropInType);
        l.GrowthType = ReadOption(GrowthTypeOptions(), form.GrowthType);
        l.MaxIslandHeight = ReadInt(form.MaxTileHeight, "Highest land", kHeight);
        l.HardLevel = form.Special_HardMode;
        l.IsIceLevel = form.Special_UseDestructibles;
        l.IsWhirlpoolLevel = form.Special_UseWhirlpools;
        l.Whirlpool_CoolDown = form.Special_UseWhirlpools ? kWhirlpoolCooldown : 0;
        l.IsIcebergLevel = form.Special_UseIcebergs;
        l.TrappedSurvivors = form.Special_TrappedSurvivors;
        l.Turtles = form.Special_Turtles;
        l.Penguins = form.Special_Penguins;
        l.Orcas = form.Special_Orcas;
        l.Survivors_StartCount_Normal = ReadInt(form.Survivors_NormalStartCount, "Survivors at the start", kCount);
        l.Survivors_SpawnRate = ReadOption(SurvivorSpawnRateOptions(), form.Survivors_SpawnRate);
        l.TutorialType = ReadOption(TutorialTypeOptions(), form.TutorialType);
        l.Land_Turns = ReadInt(form.Needs_LandTurns, "Turns without land", kCount);
        l.Fire_Turns = ReadInt(form.Needs_FireTurns, "Turns without fire", kCount);
        l.Food_Turns = ReadInt(form.Needs_FoodTurns, "Turns without food", kCount);
        l.Shelter_Turns = ReadInt(form.Needs_ShelterTurns, "Turns without shelter", kCount);
        l.Volcano_Allow = form.Iceberg_Allow;
        l.Volcano_StartCount = ReadInt(form.Iceberg_StartCount, "Volcanoes at the start", kCount);
        l.Volcano_FirstAppear = ReadInt(form.Iceberg_FirstAppear, "Volcanoes' first turn", kCount);
        l.Volcano_Cooldown = ReadInt(form.Iceberg_SpawnRate, "Turns between volcanoes", kCount);
        l.Pirates_Allow = form.Pirates_Allow;
        l.Pirates_StartCount = ReadInt(form.Pirates_StartCount, "Pirates at the start", kCount);
        l.Pirates_FirstAppear = ReadInt(form.Pirates_FirstAppear, "Pirates' first turn", kCount);
        l.Pirates_TotalCount = ReadInt(form.Pirates_TotalCount, "Pirates in all", kCount);
        // Pirates are the one kind whose cooldown may have a fraction, such as 2.5. Those of
        // volcanoes and moving crates must be whole.
        l.Pirates_Cooldown = ReadDecimal(form.Pirates_SpawnRate, "Turns between pirates", kCount);
        l.MovingCrates_Allow = form.MovingCrates_Allow;
        l.MovingCrates_StartCount = ReadInt(form.MovingCrates_StartCount, "Moving crates at the start", kCount);
        l.MovingCrates_FirstAppear = ReadInt(form.MovingCrates_FirstAppear, "Moving crates' first turn", kCount);
        l.MovingCrates_Cooldown = ReadInt(form.MovingCrates_SpawnRate, "Turns between moving crates", kCount);
        // The ratings take negative numbers, so a level that has not been rated, with -1 in these
        // fields, can still be saved.
        l.WinPercentage = ReadInt(form.WinPercent, "Wins %", kRating);
        l.WinPercentagePlus1 = ReadInt(form.WinPercentPlus1, "Wins % with 1 continue", kRating);
        l.WinPercentagePlus2 = ReadInt(form.WinPercentPlus2, "Wins % with 2 continues", kRating);
        l.WinPercentagePlus3 = ReadInt(form.WinPercentPlus3, "Wins % with 3 continues", kRating);
        l.AverageTurns = ReadDecimal(form.AvgTurns, "Turns to win", kRating);
        l.AverageDistanceFromGoal = ReadDecimal(form.AvgGoalDistance, "Distance from goal", kRating);

        // Replaces whatever was typed, though that text must still have read as a number above.
        // The form gets the same value, so that it shows what the level holds.
        if (l.WinCondition == GetSurvivorsToMountain) {
            l.Shelter_Turns = kNoShelterNeeded;
            form.Needs_ShelterTurns = std::to_string(kNoShelterNeeded);
        }
        l.IsTestLevel = false;
        Grid<std::string> cells;
        for (int x = 0; x < GameRules::MAX_GRID_SIZE; ++x)
            for (int y = 0; y < GameRules::MAX_GRID_SIZE; ++y)
                cells[x][y] = AllTiles[x][y]->SavableType();
        // The layout must be set before the whale check, which reads the level's Layout, and
        // before the log checks below, which search its LayoutString.
        l.SetLayout(cells);
        RefuseStrandedExtras(l);

        rules = level;
        quickLoadTitle = Title(l);
        // This and the orca check only write to the log, and the level is still accepted. The
        // whale check above refuses the level instead.
        if (!l.Volcano_Allow && Strings::Contains(l.LayoutString, std::to_string(GameRules::LAYERID_VOLCANO)))
            Log(fmt::format("Volcanoes found in level but the volcano flag is not turned on: {}", l.LevelNumber));
        if (!l.Orcas && Strings::Contains(l.LayoutString, std::to_string(GameRules::LAYERID_ORCA)))
            Log(fmt::format("Orcas found in level but the orca flag is not turned on: {}", l.LevelNumber));
        return true;
    } catch (const FormError& error) {
        // Only FormError is turned into a message for the designer. Any other exception passes
        // through to the caller.
        ShowMessage(error.what(), true);
        return false;
    }
}

// Gives nothing when either field does not parse, and shows no message, so the caller has to
// handle that case. The ranges that CopyToLevelRules enforces are not applied here.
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
    // Rounded once, before anything is written, so that the level in play, `rules` and the form
    // all get the same figures.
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
    // The level in play can be a different object from `rules` even when it has the same group and
    // number, so each is written on its own. If they are the same object, the second write just
    // repeats the first.
    const LevelPtr played = GameRules::Rules;
    if (played)
        write(*played);
    // A run that goes on to the following levels rates them too; the form only takes its own level's rating.
    const bool isFormsLevel =
        !played || (rules && played->LevelGroup == rules->LevelGroup && played->LevelNumber == rules->LevelNumber);
    // With no level in play, the rating is taken to be for the form's level. If the form holds 0-3
    // and the run has gone on to 0-4, only the level in play is rated and the form stays as it is.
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
    // LimitName builds the field's name in error messages from these labels, so a new wording here
    // changes those messages as well.
    switch (ReadOption(GameModeOptions(), form.GameMode)) {
    case Lives: form.GameModeValueLabel = "Lives: "; break;
    case Turns: form.GameModeValueLabel = "Turns: "; break;
    case Time: form.GameModeValueLabel = "Seconds: "; break;
    }
}

// Moving to a condition without a height clears the height. Choosing the mountain also fills in
// the shelter turns, as CopyToLevelRules does when it builds the level. GetSurvivorsToLayer
// changes neither field.
void LevelEditor::WinConditionChanged()
{
    if (!form.IsLandValueEditable())
        form.WinConditionLandValue = "0";
    else if (ReadOption(WinConditionOptions(), form.WinCondition) == GetSurvivorsToMountain)
        form.Needs_ShelterTurns = std::to_string(kNoShelterNeeded);
}

// The switch and its fields are the volcano settings. Turning it off writes "0" and not an empty
// text, because CopyToLevelRules reads these fields even when the switch is off and needs a number
// in each. Turning it on changes nothing, so the designer starts from the zeros.
void LevelEditor::AllowIcebergChanged()
{
    if (!form.Iceberg_Allow)
        form.Iceberg_StartCount = form.Iceberg_FirstAppear = form.Iceberg_SpawnRate = "0";
}

void LevelEditor::AllowPiratesChanged()
{
    // Clears the total as well, a field that volcanoes and moving crates do not have. The earlier
    // numbers are not kept, so switching off and on again leaves zeros.
    if (!form.Pirates_Allow)
        form.Pirates_StartCount = form.Pirates_FirstAppear = form.Pirates_TotalCount = form.Pirates_SpawnRate = "0";
}

void LevelEditor::AllowMovingCratesChanged()
{
    if (!form.MovingCrates_Allow)
        form.MovingCrates_StartCount = form.MovingCrates_FirstAppear = form.MovingCrates_SpawnRate = "0";
}

} // namespace Island
