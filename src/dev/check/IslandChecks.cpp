/*
 * Loads the island stages from 0 to 50 in turn, lays each out as a Chart, and holds it against a
 * table of rules and against the stage before it. Each rule is a plain predicate on one chart,
 * paired with the words to print when it fails. Walking rules follow the exits of lanes from the
 * landing. The title screen's island is tested last, and only for its dock.
 */
#include "dev/check/Checks.h"
#include "foundation/Utils.h"
#include "island_catalogue/BuildSites.h"
#include "island_catalogue/HomeIslandDefinitions.h"
#include "island_catalogue/IslandStages.h"

#include <algorithm>
#include <cmath>
#include <ranges>
#include <set>

namespace Dev {

using namespace Island;
using namespace HomeIslandDefinitions;

namespace {

using Cell = HomeIslandTileDefinition;

constexpr int kLastStage = 50;
// Cells with a TypeID below this leave room for boats.
constexpr int kLand = 4;
constexpr Pair kDock{16, 15};
// The cell just west of the dock, from which walks are tried and distances measured.
constexpr Pair kLanding{15, 15};
/// Between a mission giver and the middle of any building's cell.
constexpr float kElbowRoom = 45;

constexpr TileDetail kHouses[] = {TileDetail::Residential1_1, TileDetail::Residential1_2, TileDetail::Residential1_3};
constexpr TileDetail kOtherItems[] = {TileDetail::None, TileDetail::Tree1, TileDetail::Tree3, TileDetail::Tree4,
                                      TileDetail::TreesMixed};

/// A stage's cells by place, with the sea beyond the grid's ends. Those that it does not list are open sea.
class Chart {
public:
    explicit Chart(const HomeIslandDefinition& stage) : Number(stage.StageNumber), Listed(stage.IslandTiles)
    {
        // Cells beyond the grid are entered second, so they win where both lists name the same
        // place. Listed keeps the grid's cells only.
        for (const auto* cells : {&stage.IslandTiles, &stage.SeaBeyondGrid}) {
            for (const Cell& cell : *cells)
                Cells[cell.Location] = cell;
        }
    }

    // Gives a default cell for a place that is not listed, so callers need no bounds test. Ask
    // Cells.contains where the difference matters, as CanBeWalked and Contains do.
    Cell At(Pair place) const { return Cells.contains(place) ? Cells.at(place) : Cell{.Location = place}; }

    template <class Predicate>
    bool All(Predicate holds) const
    {
        return std::ranges::all_of(Cells | std::views::values, holds);
    }

    std::vector<Pair> Of(TileType type) const
    {
        std::vector<Pair> places;
        for (const auto& [place, cell] : Cells) {
            if (cell.TileType == type)
                places.push_back(place);
        }
        return places;
    }

    // Reads the open sides from the letters in the path type's name, where north is Y + 1 and east
    // is X + 1. A path at (13,16) whose only side letter is S leads to (13,15). Renaming the
    // enum's values would change the result.
    std::vector<Pair> Exits(Pair from) const
    {
        const std::pair<char, Pair> sides[] = {{'N', {0, 1}}, {'E', {1, 0}}, {'S', {0, -1}}, {'W', {-1, 0}}};
        const PathType path = At(from).PathType;
        std::vector<Pair> exits;
        for (const auto& [letter, step] : sides) {
            // None must be ruled out first, because its own name contains an N and would open a
            // way north.
            if (path != PathType::None && EnumName(path).find(letter) != std::string::npos)
                exits.push_back({from.X + step.X, from.Y + step.Y});
        }
        return exits;
    }

    // Searches along exits from one cell until the other is seen. Exits count in one direction
    // only: a neighbour need not lead back, which is why CanBeWalked asks both ways.
    bool Leads(Pair from, Pair to) const
    {
        std::set seen{from};
        for (std::vector open{from}; !open.empty() && !seen.contains(to);) {
            const std::vector<Pair> exits = Exits(open.back());
            open.pop_back();
            // The insertion doubles as the test: it succeeds only for a place not yet seen, so the
            // search ends even where lanes form a loop.
            std::ranges::copy_if(exits, std::back_inserter(open), [&](Pair next) { return seen.insert(next).second; });
        }
        return seen.contains(to);
    }

    int Number;
    std::map<Pair, Cell> Cells;
    /// In the order of the stage's document.
    std::vector<Cell> Listed;
};

bool IsBuilding(const Cell& cell)
{
    return cell.TileType == TileType::BasicBuilding || cell.TileType == TileType::SpecialBuilding;
}

/// The view stops at the middle of the grid's first and last columns, so what lies beside them is never seen.
bool ShoresStep(const Chart& chart)
{
    return chart.All([&](const Cell& cell) {
        // The nine values cover the cell and its neighbours: 0 is (-1,-1), 4 is the cell itself
        // and 8 is (1,1). A cell of TypeID 4 needs neighbours of at least 3. Unlisted neighbours
        // count with the default cell's TypeID.
        for (int around = 0; around < 9; ++around) {
            const Pair next{cell.Location.X + around % 3 - 1, cell.Location.Y + around / 3 - 1};
            if (next.X >= 0 && next.X < kIslandGridSize && chart.At(next).TypeID < cell.TypeID - 1)
                return false;
        }
        return true;
    });
}

bool LeavesWaterForBoats(const Chart& chart)
{
    // These three places and (17,9) to (17,17) must all stay below kLand.
    std::vector<Pair> fairway{{18, 16}, {18, 17}, {15, 14}};
    for (int y = 9; y <= 17; ++y)
        fairway.push_back({17, y});
    return std::ranges::all_of(fairway, [&](Pair place) { return chart.At(place).TypeID < kLand; });
}

bool HasTheFirstStreet(const Chart& chart)
{
    const auto isLane = [&](int x) { return chart.At({x, 15}).TileType == TileType::Path; };
    // The house must have a single exit, south onto the lane at (13,15); a second exit fails the
    // comparison.
    const bool hasHouse =
        chart.At({13, 16}).TileType == TileType::BasicBuilding && chart.Exits({13, 16}) == std::vector<Pair>{{13, 15}};
    // The decorations lesson has Tree2 put at (14,15).
    const bool takesTheLessonsTree = IsDetailCorrectType(chart.At({14, 15}).TileType, TileDetail::Tree2);
    // Stage 0 passes as it is. The house, the three lanes and the room for the tree are needed
    // from stage 1, and the way from the landing to (15,17) from stage 3.
    return chart.Number < 1 || (hasHouse && isLane(13) && isLane(14) && isLane(15) && takesTheLessonsTree &&
                                (chart.Number < 3 || chart.Leads(kLanding, {15, 17})));
}

bool HasItsSites(const Chart& chart)
{
    std::set<std::string> sites, expected;
    // A site that already holds something adds "built on" instead of its place, which matches no
    // coordinates and so fails the rule.
    for (const Pair place : chart.Of(TileType::SpecialBuilding))
        sites.insert(chart.At(place).TileDetail == TileDetail::None ? place.ToString() : "built on");
    int opensAt = 0;
    for (const auto& [coords, options] : BuildSiteOptions()) {
        // The first row opens at stage 1, the second at stage 2, and so on, so stage 3 expects the
        // first three. A row without coordinates still uses up its number, as the count rises
        // before that test.
        if (++opensAt <= chart.Number && !coords.empty())
            expected.insert(coords);
    }
    return sites == expected;
}

bool CanBeWalked(const Chart& chart)
{
    // No exit may lead to a place missing from the chart, whatever the cell holds. Buildings must
    // also be reachable from the landing and lead back to it.
    return chart.All([&](const Cell& cell) {
        const bool staysOnTheChart =
            std::ranges::all_of(chart.Exits(cell.Location), [&](Pair exit) { return chart.Cells.contains(exit); });
        return staysOnTheChart &&
               (!IsBuilding(cell) || (chart.Leads(kLanding, cell.Location) && chart.Leads(cell.Location, kLanding)));
    });
}

bool LeavesRoomForGivers(const Chart& chart)
{
    return chart.All([](const Cell& cell) {
        const Vec2 middle = Vec2(cell.Location.X, cell.Location.Y) * Utils::TileSize;
        // A distance of exactly kElbowRoom still passes, and cells without a building are not
        // measured.
        return !IsBuilding(cell) || std::ranges::all_of(MissionGiverLocations, [&](Vec2 spot) {
            return glm::distance(spot, middle) >= kElbowRoom;
        });
    });
}

bool PlacesOnlyStarterItems(const Chart& chart)
{
    // Some cell holds the house if not all cells hold something else.
    const auto isPlaced = [&](TileDetail house) {
        return !chart.All([&](const Cell& cell) { return cell.TileDetail != house; });
    };
    // Each cell's item must be in one of the two lists; None is in the second, so empty cells
    // pass. Only the last stage must show all three houses.
    return chart.All([](const Cell& cell) {
        return std::ranges::count(kHouses, cell.TileDetail) + std::ranges::count(kOtherItems, cell.TileDetail) > 0;
    }) && (chart.Number < kLastStage || std::ranges::all_of(kHouses, isPlaced));
}

/// A stage's items drop in in the order of its list, which is meant to spread from the landing outwards.
bool ListsFromTheLandingOutwards(const Chart& chart)
{
    // Compares straight-line distances in the listed order, which the map of cells does not keep.
    // (16,15) at 1 must come before (14,14) at about 1.41, while cells equally far away may come
    // in any order.
    return std::ranges::is_sorted(chart.Listed, {}, [](const Cell& cell) {
        return std::hypot(cell.Location.X - kLanding.X, cell.Location.Y - kLanding.Y);
    });
}

bool HasOneDock(const Chart& chart)
{
    return chart.Of(TileType::Dock) == std::vector{kDock};
}

constexpr std::pair<bool (*)(const Chart&), const char*> kRules[] = {
    {ShoresStep, "the shore falls by more than a step"},
    {HasOneDock, "the dock is missing or misplaced"},
    {LeavesWaterForBoats, "land lies in a boat's way"},
    {HasTheFirstStreet, "the first street is not as the guide needs it"},
    {HasItsSites, "its empty build sites are not those of the catalogue"},
    {CanBeWalked, "a building cannot be reached and left, or a lane leads nowhere"},
    {LeavesRoomForGivers, "a building crowds a mission giver"},
    {PlacesOnlyStarterItems, "it gives away an item, or never introduces a house"},
    {ListsFromTheLandingOutwards,
     "its cells are not listed from the landing outwards, the order in which they drop in"},
};

// Islands only grow: each earlier cell must still be listed, with a TypeID no lower than before,
// so 3 may become 4 but not 2. A cell that had a tile type keeps both its type and its item; one
// without may take on anything.
bool Contains(const Chart& chart, const Chart& earlier)
{
    return earlier.All([&](const Cell& before) {
        const Cell now = chart.At(before.Location);
        const bool keepsItsUse = before.TileType == TileType::None ||
                                 (now.TileType == before.TileType && now.TileDetail == before.TileDetail);
        return chart.Cells.contains(before.Location) && now.TypeID >= before.TypeID && keepsItsUse;
    });
}

} // namespace

void CheckIslandStages(Problems& problems)
{
    std::optional<Chart> earlier;
    for (int number = 0; number <= kLastStage; ++number) {
        const auto stage = LoadStageFromJson(fmt::format("Island_Stage_{}", number));
        // A stage whose own number differs from its file's counts as unreadable. The check ends
        // here, leaving later stages and the title untested.
        if (!stage || stage->StageNumber != number)
            return problems.Add("stage {} cannot be read", number);
        const Chart chart(*stage);
        for (const auto& [holds, fault] : kRules) {
            if (!holds(chart))
                problems.Add("stage {}: {}", number, fault);
        }
        if (earlier && !Contains(chart, *earlier))
            problems.Add("stage {} lacks something of the one before", number);
        // Kept for the next pass; stage 0 finds it empty and is compared with nothing.
        earlier = chart;
    }

    const auto title = LoadFromJson("IslandTitleScreen_Json");
    if (!title || title->empty() || !HasOneDock(Chart(title->front())))
        problems.Add("the title's island cannot be read, or has no dock");
}

} // namespace Dev
