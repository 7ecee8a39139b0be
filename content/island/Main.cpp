#include "Growth.h"
#include "app/Session.h"
#include "engine/core/Assets.h"
#include "engine/core/Strings.h"
#include "island_catalogue/IslandStages.h"

#include <ranges>
#include <set>

namespace IslandMaker {
namespace {

using namespace Engine;
using namespace Common::HomeIslandDefinitions;
using Cell = Common::HomeIslandTileDefinition;
using enum TileDetail;

constexpr int kLand = 4;
/// The sea is laid out past the grid's north and south ends as far as the view reaches, so that its bands run on
/// across them.
constexpr int kFirstRow = -kSeaRowsBeyondGrid;
constexpr int kLastRow = kIslandGridSize - 1 + kSeaRowsBeyondGrid;
constexpr int kRows = kLastRow - kFirstRow + 1;
constexpr int kTitleStage = 7;
/// The most cells along which an edge of the sea's bands may run straight.
constexpr int kLongestStraightEdge = 3;
/// About one cell in so many of the water that never becomes land has a wave.
constexpr int kCellsPerWave = 9;

unsigned Scatter(Pair cell)
{
    return (cell.X * 73856093u ^ cell.Y * 19349663u) / 7;
}

TileDetail GroveOf(char mark)
{
    return mark == '1' ? Tree1 : mark == '3' ? Tree3 : mark == '4' ? Tree4 : TreesMixed;
}

TileDetail HouseAt(Pair cell)
{
    constexpr TileDetail kHouses[] = {Residential1_1, Residential1_2, Residential1_3};
    return kHouses[(cell.X + 2 * cell.Y) % std::size(kHouses)];
}

/// Palms by the harbour, poplars in the middle and pines in the west.
TileDetail LaneTreesAt(Pair cell)
{
    return cell.X >= 12 ? Tree1 : cell.X >= 8 ? Tree4 : Tree3;
}

/// The island at one stage, which keeps all the water of the stage before it, so that no band of the sea draws back
/// as the island grows.
class Stage {
public:
    Stage(const Plots& plots, int number, const Stage* before) : plots(plots), number(number)
    {
        for (const auto& [cell, plot] : plots) {
            if (plot.Stage <= number && plot.Mark != 'D')
                land.insert(cell);
        }
        while (FillAGap()) {
        }
        Flood(before);
    }

    /// From the landing outwards, which is the order in which things drop in.
    std::vector<Cell> Cells() const
    {
        std::vector<Cell> cells;
        for (int x = 0; x < kIslandGridSize; ++x) {
            for (int y = 0; y < kIslandGridSize; ++y) {
                if (const Cell cell = Describe({x, y}); cell.TypeID > 0 || cell.TileType != TileType::None)
                    cells.push_back(cell);
            }
        }
        std::ranges::stable_sort(cells, {}, [](const Cell& cell) {
            return std::hypot(cell.Location.X - kLanding.X, cell.Location.Y - kLanding.Y);
        });
        return cells;
    }

    std::vector<Cell> SeaBeyondGrid() const
    {
        std::vector<Cell> cells;
        for (int x = 0; x < kIslandGridSize; ++x) {
            for (int y = kFirstRow; y <= kLastRow; ++y) {
                if (const Pair at{x, y}; IsBeyondGrid(at) && LevelAt(at) > 0)
                    cells.push_back({.Location = at, .TypeID = LevelAt(at)});
            }
        }
        return cells;
    }

private:
    /// Ponds, slits and land that meets only at a corner become meadow until their own stage.
    bool FillAGap()
    {
        for (const auto& [cell, plot] : plots) {
            const auto has = [&, at = cell](int x, int y) { return land.contains(at + Pair{x, y}); };
            bool isGap = (has(-1, 0) && has(1, 0)) || (has(0, -1) && has(0, 1));
            for (const int x : {-1, 1}) {
                for (const int y : {-1, 1})
                    isGap |= has(x, 0) && has(0, y) && !has(x, y);
            }
            if (isGap && plot.Mark != 'D' && land.insert(cell).second)
                return true;
        }
        return false;
    }

    /// Each band of the sea reaches at least a cell past the one inside it, and further in slow swells, so that no edge
    /// of the sea runs straight for long. A swell grows out of its band, never as a pond of its own.
    void Flood(const Stage* before)
    {
        for (int x = 0; x < kIslandGridSize; ++x) {
            for (int y = kFirstRow; y <= kLastRow; ++y)
                Level({x, y}) = land.contains({x, y}) ? kLand : before ? before->LevelAt({x, y}) : 0;
        }
        for (int level = kLand - 1; level > 0; --level) {
            std::vector<Pair> inside, open;
            for (int x = 0; x < kIslandGridSize; ++x) {
                for (int y = kFirstRow; y <= kLastRow; ++y)
                    (LevelAt({x, y}) > level ? inside : open).push_back({x, y});
            }
            std::vector<Pair> swells;
            for (const Pair cell : open) {
                if (LevelAt(cell) >= level || level > DeepestAllowed(cell))
                    continue;
                const auto [steps, distance] = Measure(cell, inside);
                if (steps <= 1)
                    Level(cell) = level;
                else if (distance <= 1 + Swell(cell, level) || IsOuterRowOfOpenSea(cell, level, steps))
                    swells.push_back(cell);
            }
            const auto joins = [&](Pair cell) {
                if (!Touches(cell, level))
                    return false;
                Level(cell) = level;
                return true;
            };
            while (std::erase_if(swells, joins) > 0) {
            }
            while (const auto bulge = MiddleOfALongEdge(level)) {
                for (const Pair cell : *bulge)
                    Level(cell) = level;
            }
        }
    }

    /// Where a band's edge still runs straight along a row or a column for longer than kLongestStraightEdge cells, the
    /// two cells just outside the middle of that stretch, into which the band may swell; the band beyond is laid round
    /// them afterwards.
    std::optional<std::array<Pair, 2>> MiddleOfALongEdge(int level) const
    {
        constexpr Pair kOutwards[] = {{0, 1}, {0, -1}, {1, 0}, {-1, 0}};
        for (const Pair out : kOutwards) {
            const Pair along{out.Y, out.X};
            const auto isEdge = [&](Pair cell) {
                const Pair beyond = cell + out;
                // A wave, once there, stays: the shallows, where none is drawn, swell round it.
                return IsInField(cell) && IsInField(beyond) && LevelAt(cell) >= level && LevelAt(beyond) < level &&
                       level <= DeepestAllowed(beyond) && (level < kLand - 1 || !MayHaveAWave(beyond));
            };
            for (int x = 0; x < kIslandGridSize; ++x) {
                for (int y = kFirstRow; y <= kLastRow; ++y) {
                    const Pair start{x, y};
                    if (!isEdge(start) || isEdge(start + Pair{-along.X, -along.Y}))
                        continue;
                    int length = 1;
                    while (isEdge(start + Pair{along.X * length, along.Y * length}))
                        ++length;
                    if (length <= kLongestStraightEdge)
                        continue;
                    const Pair middle = start + Pair{along.X * (length / 2), along.Y * (length / 2)} + out;
                    return std::array{middle, middle + Pair{-along.X, -along.Y}};
                }
            }
        }
        return std::nullopt;
    }

    static bool IsInField(Pair cell)
    {
        return cell.X >= 0 && cell.X < kIslandGridSize && cell.Y >= kFirstRow && cell.Y <= kLastRow;
    }

    /// The view stops at the middle of the field's first and last rows, where the open sea is deepest, so any band that
    /// came so far would come down to it a step a cell, across a corner too. The open sea begins a row or two beyond
    /// the field's end, so that the outer band, which reaches out to it wherever it may, does not end there in a
    /// straight edge. The view stops at the middle of the first and last columns, so the bands need not come down
    /// beside them.
    static int DeepestAllowed(Pair cell)
    {
        int steps = kRows;
        for (int x = 0; x < kIslandGridSize; ++x) {
            const int across = std::abs(x - cell.X);
            steps = std::min({steps, std::max(across, cell.Y - kFirstRow + OpenSeaBeyond(x, false)),
                              std::max(across, kLastRow - cell.Y + OpenSeaBeyond(x, true))});
        }
        return steps - 1;
    }

    /// In how many rows beyond the field's north or south end the open sea begins above or below a column: one or two,
    /// in turns a few columns wide.
    static int OpenSeaBeyond(int column, bool north)
    {
        const float x = static_cast<float>(column);
        const float end = north ? 1.0f : 0.0f;
        return std::sin(1.05f * x + 2.3f * end) + 0.35f * std::sin(0.37f * x + 1.1f + 1.7f * end) > -0.6f ? 2 : 1;
    }

    /// The outer band reaches out into the field's first and last rows wherever the open sea lets it, not only where it
    /// swells, so that the open sea's turns show there.
    static bool IsOuterRowOfOpenSea(Pair cell, int level, int steps)
    {
        return level == 1 && steps <= 2 && (cell.Y == kFirstRow || cell.Y == kLastRow) && DeepestAllowed(cell) >= 1;
    }

    /// The steps to the nearest of the cells, counting a diagonal as one, and the straight distance to the nearest.
    static std::pair<int, float> Measure(Pair cell, const std::vector<Pair>& cells)
    {
        int steps = kRows;
        float distance = kRows;
        for (const Pair other : cells) {
            steps = std::min(steps, std::max(std::abs(other.X - cell.X), std::abs(other.Y - cell.Y)));
            distance = std::min(distance,
                                std::hypot(static_cast<float>(other.X - cell.X), static_cast<float>(other.Y - cell.Y)));
        }
        return {steps, distance};
    }

    /// Whether a cell beside it, not across a corner, is of that level or higher.
    bool Touches(Pair cell, int level) const
    {
        constexpr Pair kBeside[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
        return std::ranges::any_of(kBeside, [&](Pair step) {
            const Pair next = cell + step;
            return next.X >= 0 && next.X < kIslandGridSize && next.Y >= kFirstRow && next.Y <= kLastRow &&
                   LevelAt(next) >= level;
        });
    }

    /// Up to about two cells, in swells some four to ten cells long that run differently for each band. The shallows,
    /// by the beach, swell half as far.
    static float Swell(Pair cell, int level)
    {
        const float x = static_cast<float>(cell.X);
        const float y = static_cast<float>(cell.Y);
        const float phase = static_cast<float>(level) * 2.1f;
        const float swell = 0.9f + 0.8f * std::sin(1.1f * x + 0.7f * y + phase) +
                            0.5f * std::sin(0.6f * x - 1.3f * y + 2 * phase) +
                            0.4f * std::sin(0.3f * x + 1.7f * y + 3 * phase);
        return level == kLand - 1 ? swell / 2 : swell;
    }

    int LevelAt(Pair cell) const { return levels[cell.X][cell.Y - kFirstRow]; }
    int& Level(Pair cell) { return levels[cell.X][cell.Y - kFirstRow]; }

    const Plot* BuiltAt(Pair cell) const
    {
        const auto plot = plots.find(cell);
        return plot != plots.end() && plot->second.Stage <= number ? &plot->second : nullptr;
    }

    PathType PathAt(Pair cell, const Plot& plot) const
    {
        std::string letters;
        for (const char letter : {'N', 'E', 'S', 'W'}) {
            const Pair next = cell + std::ranges::find(kSides, letter, &std::pair<char, Pair>::first)->second;
            const Plot* other = BuiltAt(next);
            if (plot.IsLane() ? other && (other->IsLane() || other->Mark == 'D' || other->Door == cell)
                              : plot.Door == next)
                letters += letter;
        }
        return ParseEnum<PathType>(letters.size() == 1 ? letters + "_B" : letters).value_or(PathType::None);
    }

    Cell Describe(Pair at) const
    {
        Cell cell{.Location = at, .TypeID = LevelAt(at)};
        const Plot* plot = BuiltAt(at);
        if (!plot) {
            if (cell.TypeID < kLand - 1 && MayHaveAWave(at))
                cell.TileType = TileType::Waves;
            return cell;
        }
        cell.PathType = PathAt(at, *plot);
        std::tie(cell.TileType, cell.TileDetail) = [&]() -> std::pair<TileType, TileDetail> {
            switch (plot->Mark) {
            case 'D': return {TileType::Dock, None};
            case 'S': return {TileType::SpecialBuilding, None};
            case 'h': return {TileType::BasicBuilding, HouseAt(at)};
            case '+': return {TileType::Path, LaneTreesAt(at)};
            default: return {TileType::Decoration, GroveOf(plot->Mark)};
            }
        }();
        return cell;
    }

    bool MayHaveAWave(Pair cell) const
    {
        return !plots.contains(cell) && Scatter(cell) % kCellsPerWave == 0 && IsOffshore(cell);
    }

    /// Clear of the beach at every stage.
    bool IsOffshore(Pair cell) const
    {
        return std::ranges::none_of(plots, [&](const auto& plot) {
            const Pair other = plot.first;
            return std::abs(other.X - cell.X) <= 2 && std::abs(other.Y - cell.Y) <= 1;
        });
    }

    const Plots& plots;
    int number;
    std::set<Pair> land;
    /// By column, then by row of the field from its south end.
    std::array<std::array<int, kRows>, kIslandGridSize> levels{};
};

/// One cell a line, without the values that a new one has anyway.
std::string ToList(const std::vector<Cell>& cells)
{
    std::vector<std::string> lines;
    for (const Cell& cell : cells) {
        std::string line = fmt::format(R"({{"Location":{{"X":{},"Y":{}}})", cell.Location.X, cell.Location.Y);
        const std::pair<const char*, int> fields[] = {{"TypeID", cell.TypeID},
                                                      {"PathType", static_cast<int>(cell.PathType)},
                                                      {"TileType", static_cast<int>(cell.TileType)},
                                                      {"TileDetail", static_cast<int>(cell.TileDetail)}};
        for (const auto& [name, value] : fields)
            line += value != 0 ? fmt::format(R"(,"{}":{})", name, value) : "";
        lines.push_back(line + "}");
    }
    return "[\n" + Strings::Join(lines, ",\n") + "\n]";
}

std::string ToDocument(const Stage& stage, int number, const std::vector<Cell>& cells)
{
    const std::vector<Cell> sea = stage.SeaBeyondGrid();
    return fmt::format(R"({{"GroupNumber":0,"StageNumber":{},"IslandTiles":{}{}}})", number, ToList(cells),
                       sea.empty() ? "" : ",\"SeaBeyondGrid\":" + ToList(sea));
}

int WriteStages()
{
    const Plots plots = PlanGrowth();
    std::vector<Stage> stages;
    // Each stage is built on the one before, which must not move meanwhile.
    stages.reserve(kLastStage + 1);
    for (int number = 0; number <= kLastStage; ++number) {
        const Stage& stage = stages.emplace_back(plots, number, stages.empty() ? nullptr : &stages.back());
        Files::WriteAtomically(Assets::Source(fmt::format("island/Island_Stage_{}.json", number)),
                               ToDocument(stage, number, stage.Cells()) + "\n");
    }

    // The title shows a village as it might become, with every site built on.
    const Stage& title = stages.at(kTitleStage);
    std::vector<Cell> village = title.Cells();
    std::vector sights{Bakery, FlowerShop, BeachShack, Cafe, Pizza, MayorHouseB};
    for (Cell& cell : village) {
        if (cell.TileType == TileType::SpecialBuilding) {
            cell.TileDetail = sights.back();
            sights.pop_back();
        }
    }
    Files::WriteAtomically(Assets::Source("island/IslandTitleScreen_Json.json"),
                           "{\"HomeIsland\":[" + ToDocument(title, kTitleStage, village) + "]}\n");
    return EXIT_SUCCESS;
}

} // namespace
} // namespace IslandMaker

int main()
{
    return App::RunProgram("vorrabel-island", IslandMaker::WriteStages);
}
