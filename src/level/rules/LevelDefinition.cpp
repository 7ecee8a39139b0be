/*
 * Splits a level's comma-separated layout string into its grid, joins it again, and builds a short
 * label from the level's objective and obstacles. Both directions go column by column, so a joined
 * string splits back into the same cells.
 */
#include "level/rules/LevelDefinition.h"

namespace Island {
namespace {

std::string ObjectiveName(const LevelDefinition& level)
{
    using enum Utils::WinCondition;
    switch (level.WinCondition) {
    case RescueSurvivors: return "RESCUE";
    case GetSurvivorsToLayer: return "BEACH";
    case AllFloatingSurvivorsRescued: return "FLOATING";
    case CollectClues: return level.MovingCrates_Allow ? "VALUABLE (M)" : "VALUABLE";
    case DefeatPirates: return "PIRATES";
    case GetSurvivorsToMountain: return "MOUNTAIN";
    default: return level.IsWhirlpoolLevel ? "WHIRLPOOL" : "UNKNOWN";
    }
}

} // namespace

void LevelDefinition::SetupLayout()
{
    std::string_view rest = LayoutString;
    for (auto& column : Layout) {
        for (std::string& cell : column) {
            cell = rest.substr(0, rest.find(','));
            // The extra 1 skips the comma, and the minimum stops at the end, where a last token
            // may have none. "3,,5" gives "3", "" and "5", then only empty cells.
            rest.remove_prefix(std::min(cell.size() + 1, rest.size()));
        }
    }
}

// No cell may contain a comma, or those after it shift when the string is split.
void LevelDefinition::SetLayout(const Grid<std::string>& cells)
{
    Layout = cells;
    LayoutString.clear();
    for (const auto& column : Layout)
        for (const std::string& cell : column)
            LayoutString += cell + ',';
}

std::string LevelDefinition::GetLevelTypeName() const
{
    const std::pair<bool, const char*> marks[] = {
        {TrappedSurvivors, " (W)"}, {Turtles, " (T)"}, {Orcas, " (O)"}, {Volcano_Allow, " (V)"}};
    std::string name = ObjectiveName(*this);
    for (const auto& [present, mark] : marks)
        if (present)
            name += mark;
    return name;
}

} // namespace Island
