/*
 * Builds the text of a building's figures: a basic building gets its share of the rescued
 * survivors, a mayor building four figures drawn mainly from core level progress, any other an
 * empty string. Nothing is cached, so each call reads the current state.
 */
#include "island/choosers/BuildingStats.h"

#include "engine/text/Culture.h"
#include "engine/text/Localisation.h"
#include "foundation/Utils.h"
#include "island/MapTile.h"
#include "island/WorldScreen.h"
#include "island_catalogue/HomeIslandDefinitions.h"
#include "progress/PlayerSave.h"
#include "progress/RescuedSurvivors.h"

namespace Island {

using namespace HomeIslandDefinitions;

namespace {

constexpr std::size_t kLongestShortValue = 4;

/// A short value stays on one line with the last word of its name.
std::string FormatStat(const std::string& keyName, int value, bool includeNewLine)
{
    std::string name = Localisation::Get("BuildingStat/" + keyName);
    std::string figure = Culture::Grouped(value);
    // One branch must open the tag that the return closes. In a name without spaces, npos + 1
    // wraps to 0, so the tag goes before the whole name.
    if (figure.size() > kLongestShortValue)
        figure.insert(0, "<nobr>");
    else
        name.insert(name.rfind(' ') + 1, "<nobr>");
    return fmt::format("{}{}</nobr>", includeNewLine ? "\n" : "",
                       Localisation::Get("BuildingStat/NameAndValue", name, figure));
}

float GetResidenceUnitValue(TileDetail house)
{
    return house == TileDetail::Residential1_3 ? 2 : house == TileDetail::Residential1_2 ? 1.5f : 1;
}

int Residents(TileDetail house)
{
    float units = 0;
    for (const auto& tile : Utils::worldScreen->AllBasicBuildings)
        units += GetResidenceUnitValue(tile->TileDetail());
    // With 90 survivors, houses weighing 1, 1.5 and 2 show 20, 30 and 40. Each share is rounded
    // alone, so the sum can miss the total.
    return units > 0 ? RoundToInt(Utils::GetRescuedSurvivorCount() * GetResidenceUnitValue(house) / units) : 0;
}

} // namespace

std::string DescribeBuilding(TileDetail building)
{
    if (IsBasicBuilding(building))
        return FormatStat("Residents", Residents(building), false);
    if (!IsMayorBuilding(building))
        return {};

    const int levels = Utils::playerSave->GetCoreLevelProgress();
    // Integer division drops remainders: 44 levels give 5 meetings, 2 parties and 1 parade.
    return FormatStat("TownMeetings", levels / 9 + 1, false) + FormatStat("CommunityParties", levels / 15, true) +
           FormatStat("IslandParades", levels / 40, true) +
           FormatStat("FanLetters", levels + Utils::GetRescuedSurvivorCount() / 13, true);
}

} // namespace Island
