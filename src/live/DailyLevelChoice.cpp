#include "engine/core/Strings.h"
#include "level/rules/LevelDefinitions.h"
#include "live/DailyDefinitions.h"
#include "progress/PlayerSave.h"

namespace Island {
namespace {

constexpr int kLevelOfLastResort = 1;
constexpr std::string_view kVolcanoToken = "13";

} // namespace

int DailyDefinitions::GetProgressNeededFor(const LevelDefinition& level)
{
    const std::pair<bool, int> features[] = {
        {level.Orcas, LEVEL_MIN_ORCA},
        {level.Turtles, LEVEL_MIN_TURTLE},
        {level.TrappedSurvivors, LEVEL_MIN_WHALE},
        {level.WinCondition == Utils::WinCondition::GetSurvivorsToMountain, LEVEL_MIN_MOUNTAIN},
        {level.Volcano_Allow || Strings::Contains(level.LayoutString, kVolcanoToken), LEVEL_MIN_VOLCANO},
        {level.WinCondition == Utils::WinCondition::AllFloatingSurvivorsRescued, LEVEL_MIN_FLOATING},
    };
    int needed = 0;
    for (const auto& [present, progress] : features)
        needed = std::max(needed, present ? progress : 0);
    return needed;
}

int MonthlyLevelListDefinition::GetLevelNumber(int date, int progress) const
{
    const bool isListed = date >= 1 && date <= std::ssize(LevelList) && progress >= 0 && progress < LevelsPerDay;
    const int own = isListed ? LevelList[date - 1][progress] : -1;
    const int alternate = isListed ? LevelList[date - 1][progress + LevelsPerDay] : -1;

    const auto rules = LevelDefinitions::GetRules(LevelDefinitions::kCoreGroup, own);
    if (rules && Utils::playerSave->GetCoreLevelProgress() >= DailyDefinitions::GetProgressNeededFor(*rules))
        return own;

    const bool hasAlternate = LevelDefinitions::GetRules(LevelDefinitions::kCoreGroup, alternate) != nullptr;
    if (!rules || !hasAlternate)
        Utils::Log(fmt::format("Daily challenge {} of {}-{}-{} names a missing level", progress, Year, Month, date));
    if (hasAlternate)
        return alternate;
    return rules ? own : kLevelOfLastResort;
}

} // namespace Island
