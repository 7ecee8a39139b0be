/*
 * Checks the level catalogue as data, without playing it: how hard the campaign's levels are, in
 * what order features appear, how much the levels yield, how varied they are, and which of them
 * the daily list uses. The checks add what they find to Problems and mostly carry on, so one run
 * can report many. Difficulty is judged by the win percentages stored in the levels, while novelty
 * comes from comparing the text that AspectsOf makes of a level with that of the levels before it.
 */
#include "dev/board/Staging.h"
#include "dev/check/Checks.h"
#include "engine/core/Strings.h"
#include "engine/storage/Documents.h"
#include "level/rules/CellToken.h"
#include "level/rules/GameRules.h"
#include "level/rules/LevelDefinitions.h"
#include "level/rules/TestLevels.h"
#include "live/DailyDefinitions.h"

#include <set>

namespace Dev {
namespace {

using namespace Island;
using namespace DailyDefinitions;
using enum Utils::WinCondition;
using Level = const LevelDefinition&;

// Both ends count: {8, 12} holds 8 and 12.
struct Band {
    bool Holds(int value) const { return value >= Lowest && value <= Highest; }

    int Lowest;
    int Highest;
};

constexpr int kLastOfOpening = 10;
constexpr int kLastOfApprenticeship = 50;
constexpr int kLastWithFreeOrder = 20;
constexpr int kLowestBreather = 65;
constexpr Band kHardLevelsInAHundred{8, 12};

constexpr int kMostValuables = 14;
constexpr int kSurvivorsOfOpening = 12;
constexpr int kSurvivorsOfLastStage = 12850;
constexpr int kValuablesOfLastDecoration = 5305;
constexpr Band kFinale{1900, Utils::LEVEL_CAP};

// CheckFirstAppearances uses the order of the table and Latest; CheckNovelties uses Brings, whose
// entries must match the text from AspectsOf to the letter.
struct Feature {
    const char* Name;
    bool (*IsOn)(Level);
    /// The last level on which it may make its first appearance.
    int Latest;
    /// What else its first level may bring that is new, besides a lesson: what comes with it on every such level.
    std::array<std::string_view, 5> Brings;
};

// clang-format off
/// In the order in which the player meets them.
constexpr Feature kFeatures[] = {
    {"valuables",          [](Level l) { return l.WinCondition == CollectClues; }, kLastOfOpening,
                           {"objective CollectClues", "limit Turns", "tile -2"}},
    {"the clock",          [](Level l) { return l.GameMode == Utils::GameMode::Time; }, kLastOfApprenticeship,
                           {"limit Time"}},
    {"the whirlpool",      [](Level l) { return l.IsWhirlpoolLevel; }, 22, {"whirlpool"}},
    {"pirates",            [](Level l) { return l.Pirates_Allow; }, kLastOfApprenticeship,
                           {"pirates", "objective DefeatPirates", "objective SurvivePirates", "open sea", "drops Tiles_1_3_Iceberg"}},
    {"floating survivors", [](Level l) { return l.WinCondition == AllFloatingSurvivorsRescued; }, LEVEL_MIN_FLOATING,
                           {"objective AllFloatingSurvivorsRescued", "open sea", "drops Tiles_1_3_Iceberg", "tile 11"}},
    {"volcanoes",          [](Level l) { return l.Volcano_Allow; }, LEVEL_MIN_VOLCANO, {"volcanoes", "tile 13"}},
    {"mountains",          [](Level l) { return l.WinCondition == GetSurvivorsToMountain; }, LEVEL_MIN_MOUNTAIN,
                           {"objective GetSurvivorsToMountain", "drops Tiles_3_6"}},
    {"whales",             [](Level l) { return l.TrappedSurvivors; }, LEVEL_MIN_WHALE, {"whales", "tile 14"}},
    {"turtles",            [](Level l) { return l.Turtles; }, LEVEL_MIN_TURTLE, {"turtles", "tile 15"}},
    {"orcas",              [](Level l) { return l.Orcas; }, LEVEL_MIN_ORCA, {"orcas", "tile 16"}},
};
// clang-format on

/// In the first hundred levels something new comes at least this often.
constexpr int kMostLevelsWithoutNovelty = 10;
constexpr int kLastOfIntroductions = 100;

/// All that a player may meet for the first time on a level.
std::set<std::string> AspectsOf(Level level)
{
    // Settings are written as name and value, such as "limit Time", so that each value counts as a
    // thing of its own. Every level has these three, so the first level always has something new.
    std::set<std::string> aspects{fmt::format("objective {}", level.WinCondition),
                                  fmt::format("limit {}", level.GameMode),
                                  fmt::format("drops {}", level.TileDropInType)};
    const std::pair<bool, const char*> features[] = {
        {level.IsWhirlpoolLevel, "whirlpool"},
        {level.Pirates_Allow, "pirates"},
        {level.IsIcebergLevel, "open sea"},
        {level.Volcano_Allow, "volcanoes"},
        {level.TrappedSurvivors, "whales"},
        {level.Turtles, "turtles"},
        {level.Orcas, "orcas"},
        {level.IsIceLevel, "ice"},
        {level.MovingCrates_Allow, "convoys"},
        {level.Penguins, "penguins"},
        {level.Fire_Turns > 0, "fire"},
        {level.Food_Turns > 0, "food"},
        {level.GrowthType != LevelDefinitions::GrowthType::None, "growth"}};
    for (const auto& [isOn, name] : features) {
        if (isOn)
            aspects.insert(name);
    }
    // CheckNovelties knows lessons by this prefix and lets them through.
    if (level.TutorialType != GameState::TutorialType::None)
        aspects.insert(fmt::format("lesson {}", level.TutorialType));
    for (const std::string& text : Strings::Split(level.LayoutString, ',')) {
        const std::optional<CellToken> cell = CellToken::TryParse(text);
        if (!cell)
            continue;
        // A cell without a type is taken as LAYERID_MINWATERLEVEL. The types from there up to, but
        // not including, LAYERID_ICEBERG are ordinary and do not count as new.
        const int type = cell->TypeID.value_or(GameRules::LAYERID_MINWATERLEVEL);
        if (type < GameRules::LAYERID_MINWATERLEVEL || type >= GameRules::LAYERID_ICEBERG)
            aspects.insert(fmt::format("tile {}", type));
        const std::pair<bool, const char*> extras[] = {
            {cell->CoverHealth > 0, "cover"}, {cell->MineCount > 0, "mines"}, {cell->HasShelter, "shelter"}};
        for (const auto& [isOn, name] : extras) {
            if (isOn)
                aspects.insert(name);
        }
    }
    return aspects;
}

/// For each level, what no level before it had.
std::vector<std::set<std::string>> NoveltiesOf(const std::vector<LevelPtr>& levels)
{
    std::set<std::string> seen;
    std::vector<std::set<std::string>> novelties;
    for (const LevelPtr& level : levels) {
        // Added even if it stays empty, so that novelties[i] belongs to levels[i].
        std::set<std::string>& novel = novelties.emplace_back();
        for (const std::string& aspect : AspectsOf(*level)) {
            // `second` is true only if the aspect was not in the set yet, so the first level that
            // has it gets it.
            if (seen.insert(aspect).second)
                novel.insert(aspect);
        }
    }
    return novelties;
}

void CheckNovelties(const std::vector<LevelPtr>& levels, Problems& problems)
{
    const std::vector<std::set<std::string>> novelties = NoveltiesOf(levels);
    int lastNovelty = 0;
    for (int number = 1; number <= std::min<int>(kLastOfIntroductions, std::ssize(levels)); ++number) {
        if (novelties[number - 1].empty())
            continue;
        // After something new at level 12 the next may come at 22, but 23 is reported.
        if (number - lastNovelty > kMostLevelsWithoutNovelty)
            problems.Add("Nothing new comes between levels {} and {}", lastNovelty, number);
        lastNovelty = number;
    }
    for (const Feature& feature : kFeatures) {
        const auto first = std::ranges::find_if(levels, [&](const LevelPtr& level) { return feature.IsOn(*level); });
        // CheckFirstAppearances reports a feature that no level has.
        if (first == levels.end())
            continue;
        for (const std::string& novel : novelties[first - levels.begin()]) {
            if (!novel.starts_with("lesson ") && std::ranges::find(feature.Brings, novel) == feature.Brings.end())
                problems.Add("Level {} brings {} besides {}", (*first)->LevelNumber, novel, feature.Name);
        }
    }
}

std::vector<LevelPtr> Campaign()
{
    // LevelsOfGroup starts at level 1 and stops at a gap, so a level's number is its index plus
    // one; the checks on first appearances and yield count on that.
    return LevelsOfGroup(LevelDefinitions::kCoreGroup);
}

Band BandOf(Level level)
{
    // The first match wins, so HardLevel changes the band only from level 51: level 10 gets
    // 85-100, level 11 gets 55-95, and a later one 15-35 or 35-85.
    if (level.LevelNumber <= kLastOfOpening)
        return {85, 100};
    if (level.LevelNumber <= kLastOfApprenticeship)
        return {55, 95};
    return level.HardLevel ? Band{15, 35} : Band{35, 85};
}

/// All that a player could tell a level by.
std::string Fingerprint(LevelDefinition level)
{
    // `level` is a copy, so the catalogue keeps its values. With the number, the hard flag and the
    // measurements cleared, two levels that play the same give the same text.
    level.LevelNumber = 0;
    level.HardLevel = false;
    level.WinPercentage = level.WinPercentagePlus1 = level.WinPercentagePlus2 = level.WinPercentagePlus3 = 0;
    level.AverageTurns = level.AverageDistanceFromGoal = 0;
    return ToJson(level);
}

void CheckFirstAppearances(const std::vector<LevelPtr>& levels, Problems& problems)
{
    int previous = 0;
    for (const Feature& feature : kFeatures) {
        const auto first = std::ranges::find_if(levels, [&](const LevelPtr& level) { return feature.IsOn(*level); });
        const int number = first - levels.begin() + 1;
        // Two features cannot start on one level: after the clock at 12, the whirlpool must come
        // from 13 to 22. The table's order therefore matters.
        if (first == levels.end() || number <= previous || number > feature.Latest)
            problems.Add("The first level with {} is not between {} and {}", feature.Name, previous + 1,
                         feature.Latest);
        previous = number;
    }
}

/// `played` holds the setting's name and value, as "limit Turns".
template <class Setting>
void RequireEvery(const std::set<std::string>& played, std::string_view name, Problems& problems)
{
    // A value added to the enum is reported until some level uses it.
    for (const Setting value : EnumValues<Setting>()) {
        if (!played.contains(fmt::format("{} {}", name, value)))
            problems.Add("No level has the {} {}", name, value);
    }
}

} // namespace

void CheckCurve(Problems& problems)
{
    const std::vector<LevelPtr> levels = Campaign();
    // The share of hard levels below is divided by LEVEL_CAP, so it means something only for a
    // full campaign.
    if (std::ssize(levels) != Utils::LEVEL_CAP)
        return problems.Add("The campaign has {} levels of {}", levels.size(), Utils::LEVEL_CAP);

    int hardLevels = 0;
    bool followsHardLevel = false;
    for (const LevelPtr& level : levels) {
        Band band = BandOf(*level);
        // A hard level must be followed by an easier one: an ordinary level 60 then needs 65-85. A
        // hard one would need 65-35, which no value meets, so past level 50 two in a row are
        // always reported.
        if (followsHardLevel)
            band.Lowest = kLowestBreather;
        if (!band.Holds(level->WinPercentage))
            problems.Add("Level {} is won {}% of the time, not {}-{}%", level->LevelNumber, level->WinPercentage,
                         band.Lowest, band.Highest);
        followsHardLevel = level->HardLevel;
        hardLevels += level->HardLevel;
    }
    // Whole-number division drops the fraction: 12.9% passes as 12, 7.9% fails as 7.
    if (!kHardLevelsInAHundred.Holds(hardLevels * 100 / Utils::LEVEL_CAP))
        problems.Add("{} levels are hard, which is not about one in ten", hardLevels);
}

void CheckCampaignOrder(Problems& problems)
{
    const std::vector<LevelPtr> levels = Campaign();
    std::map<std::string, int> seen;
    Utils::WinCondition objective = None;
    int running = 0;
    for (const LevelPtr& level : levels) {
        // emplace leaves an existing entry alone, so `twin` is the first level with this
        // fingerprint.
        if (const auto [twin, isNew] = seen.emplace(Fingerprint(*level), level->LevelNumber); !isNew)
            problems.Add("Level {} is level {} again", level->LevelNumber, twin->second);
        running = level->WinCondition == objective ? running + 1 : 1;
        objective = level->WinCondition;
        // Levels up to 20 are exempt but still counted: with one objective on 19, 20 and 21, level
        // 21 is reported. A fourth in a row is reported as well.
        if (running >= 3 && level->LevelNumber > kLastWithFreeOrder)
            problems.Add("Level {} is the third in a row with {}", level->LevelNumber, objective);
    }
    CheckFirstAppearances(levels, problems);
    CheckNovelties(levels, problems);
}

void CheckCampaignYield(Problems& problems)
{
    int survivors = 0, valuables = 0;
    int lastStageAt = 1, lastDecorationAt = 1;
    for (const LevelPtr& level : Campaign()) {
        const bool isSalvage = level->WinCondition == CollectClues;
        (isSalvage ? valuables : survivors) += level->WinConditionSurvivorValue;
        // Adds 1 for each level after which the total is still short, so it ends as the number of
        // the level that reaches the goal. With a goal of 10 and totals of 5, 9 and 14, two are
        // short and 1 + 2 gives 3. A goal that is not reached gives one more than the number of
        // levels.
        lastStageAt += survivors < kSurvivorsOfLastStage;
        lastDecorationAt += valuables < kValuablesOfLastDecoration;
        if (isSalvage && level->WinConditionSurvivorValue > kMostValuables)
            problems.Add("Level {} yields more than {} valuables", level->LevelNumber, kMostValuables);
        if (level->LevelNumber == kLastOfOpening && survivors < kSurvivorsOfOpening)
            problems.Add("Only {} survivors are home by level {}", survivors, kLastOfOpening);
    }
    if (!kFinale.Holds(lastStageAt))
        problems.Add("The island's last stage comes at level {}", lastStageAt);
    if (!kFinale.Holds(lastDecorationAt))
        problems.Add("The last decoration comes at level {}", lastDecorationAt);
}

void CheckLevelVariety(Problems& problems)
{
    std::set<std::string> played;
    for (const auto& pack : LevelDefinitions::AllLevelPacks()) {
        // FindLevel may put the test levels into this same catalogue, where they would hide a
        // value that no other level uses.
        if (pack->LevelGroup == LevelDefinitions::kTestGroup)
            continue;
        for (const LevelPtr& level : pack->Levels()) {
            // These texts must have the form and the words that RequireEvery looks up.
            played.insert({fmt::format("objective {}", level->WinCondition), fmt::format("limit {}", level->GameMode),
                           fmt::format("drops {}", level->TileDropInType),
                           fmt::format("growth {}", level->GrowthType)});
        }
    }
    RequireEvery<Utils::WinCondition>(played, "objective", problems);
    RequireEvery<Utils::GameMode>(played, "limit", problems);
    RequireEvery<Utils::TileDropInType>(played, "drops", problems);
    RequireEvery<LevelDefinitions::GrowthType>(played, "growth", problems);
}

void CheckDailyList(Problems& problems)
{
    constexpr int kSlots = MonthlyLevelListDefinition::LevelsPerDay;
    // The list is loaded first, and its rows are counted only if that worked.
    if (!LoadDailyLevels() || std::ssize(DailyDefinitions::AllLevels()) != kDayListRows)
        return problems.Add("The daily list does not have {} rows of numbers", kDayListRows);

    int row = 0;
    for (const MonthlyLevelListDefinition::Day& day : DailyDefinitions::AllLevels()) {
        ++row;
        // The first kSlots entries are the day's own levels, the rest are alternates.
        for (int slot = 0; slot < std::ssize(day); ++slot) {
            const LevelPtr level = LevelDefinitions::GetRules(LevelDefinitions::kCoreGroup, day[slot]);
            // The missing level is tested first because the other branches read from it. An entry
            // adds one problem at most, and only an alternate has to be free of needed progress.
            if (!level)
                problems.Add("Row {}: there is no level {}", row, day[slot]);
            else if (level->HardLevel || level->TutorialType != GameState::TutorialType::None)
                problems.Add("Row {}: level {} is hard, or a tutorial", row, day[slot]);
            else if (slot >= kSlots && GetProgressNeededFor(*level) > 0)
                problems.Add("Row {}: the alternate {} is not open to every player", row, day[slot]);
        }
    }
}

} // namespace Dev
