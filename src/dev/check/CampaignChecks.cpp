#include "dev/board/Staging.h"
#include "dev/check/Checks.h"
#include "engine/storage/Documents.h"
#include "level/rules/LevelDefinitions.h"
#include "live/DailyDefinitions.h"

namespace Dev {
namespace {

using namespace Island;
using namespace DailyDefinitions;
using enum Utils::WinCondition;
using Level = const LevelDefinition&;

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

struct Feature {
    const char* Name;
    bool (*IsOn)(Level);
    /// The last level on which it may make its first appearance.
    int Latest;
};

// clang-format off
/// In the order in which the player meets them.
constexpr Feature kFeatures[] = {
    {"valuables",          [](Level l) { return l.WinCondition == CollectClues; }, kLastOfOpening},
    {"the clock",          [](Level l) { return l.GameMode == Utils::GameMode::Time; }, kLastOfApprenticeship},
    {"the whirlpool",      [](Level l) { return l.IsWhirlpoolLevel; }, 22},
    {"pirates",            [](Level l) { return l.Pirates_Allow; }, kLastOfApprenticeship},
    {"floating survivors", [](Level l) { return l.WinCondition == AllFloatingSurvivorsRescued; }, LEVEL_MIN_FLOATING},
    {"volcanoes",          [](Level l) { return l.Volcano_Allow; }, LEVEL_MIN_VOLCANO},
    {"mountains",          [](Level l) { return l.WinCondition == GetSurvivorsToMountain; }, LEVEL_MIN_MOUNTAIN},
    {"whales",             [](Level l) { return l.TrappedSurvivors; }, LEVEL_MIN_WHALE},
    {"turtles",            [](Level l) { return l.Turtles; }, LEVEL_MIN_TURTLE},
    {"orcas",              [](Level l) { return l.Orcas; }, LEVEL_MIN_ORCA},
};
// clang-format on

std::vector<LevelPtr> Campaign()
{
    return LevelsOfGroup(LevelDefinitions::kCoreGroup);
}

Band BandOf(Level level)
{
    if (level.LevelNumber <= kLastOfOpening)
        return {85, 100};
    if (level.LevelNumber <= kLastOfApprenticeship)
        return {55, 95};
    return level.HardLevel ? Band{15, 35} : Band{35, 85};
}

/// All that a player could tell a level by.
std::string Fingerprint(LevelDefinition level)
{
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
        if (first == levels.end() || number <= previous || number > feature.Latest)
            problems.Add("The first level with {} is not between {} and {}", feature.Name, previous + 1,
                         feature.Latest);
        previous = number;
    }
}

} // namespace

void CheckCurve(Problems& problems)
{
    const std::vector<LevelPtr> levels = Campaign();
    if (std::ssize(levels) != Utils::LEVEL_CAP)
        return problems.Add("The campaign has {} levels of {}", levels.size(), Utils::LEVEL_CAP);

    int hardLevels = 0;
    bool followsHardLevel = false;
    for (const LevelPtr& level : levels) {
        Band band = BandOf(*level);
        if (followsHardLevel)
            band.Lowest = kLowestBreather;
        if (!band.Holds(level->WinPercentage))
            problems.Add("Level {} is won {}% of the time, not {}-{}%", level->LevelNumber, level->WinPercentage,
                         band.Lowest, band.Highest);
        followsHardLevel = level->HardLevel;
        hardLevels += level->HardLevel;
    }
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
        if (const auto [twin, isNew] = seen.emplace(Fingerprint(*level), level->LevelNumber); !isNew)
            problems.Add("Level {} is level {} again", level->LevelNumber, twin->second);
        running = level->WinCondition == objective ? running + 1 : 1;
        objective = level->WinCondition;
        if (running >= 3 && level->LevelNumber > kLastWithFreeOrder)
            problems.Add("Level {} is the third in a row with {}", level->LevelNumber, objective);
    }
    CheckFirstAppearances(levels, problems);
}

void CheckCampaignYield(Problems& problems)
{
    int survivors = 0, valuables = 0;
    int lastStageAt = 1, lastDecorationAt = 1;
    for (const LevelPtr& level : Campaign()) {
        const bool isSalvage = level->WinCondition == CollectClues;
        (isSalvage ? valuables : survivors) += level->WinConditionSurvivorValue;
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

void CheckDailyList(Problems& problems)
{
    constexpr int kSlots = MonthlyLevelListDefinition::LevelsPerDay;
    if (!LoadDailyLevels() || std::ssize(DailyDefinitions::AllLevels()) != kDayListRows)
        return problems.Add("The daily list does not have {} rows of numbers", kDayListRows);

    int row = 0;
    for (const MonthlyLevelListDefinition::Day& day : DailyDefinitions::AllLevels()) {
        ++row;
        for (int slot = 0; slot < std::ssize(day); ++slot) {
            const LevelPtr level = LevelDefinitions::GetRules(LevelDefinitions::kCoreGroup, day[slot]);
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
