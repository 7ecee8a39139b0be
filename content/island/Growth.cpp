/*
 * Turns the drawn map into a plan that says at which stage each cell appears. Planner measures the
 * lanes outwards from the landing, gives each building a door, then opens the build sites in
 * order, laying lanes back to what is already there. The remaining lanes, houses and groves take
 * their stages from their surroundings. All steps work on the same plots and rely on the results
 * of those before them.
 */
#include "Growth.h"

#include "engine/core/Strings.h"
#include "engine/storage/Files.h"
#include "island_catalogue/BuildSites.h"

#include <deque>
#include <ranges>

namespace IslandMaker {
namespace {

using namespace Engine;

constexpr Pair kTopLeft{3, 26};
// Higher than any real stage, so comparisons treat such a plot as not there yet.
constexpr int kUnplanned = kLastStage + 1;
/// A door may be this many steps further from the landing than the nearest, to be on a better side.
constexpr int kDoorDetour = 2;

/// The islet that is there from the start, and the first house, where the guide shows the player round.
constexpr std::pair<Pair, int> kBeginnings[] = {
    {{16, 15}, 0}, {kLanding, 0}, {{14, 15}, 0}, {{13, 15}, 1}, {{13, 16}, 1}};

// The first row is the northernmost, so y falls from line to line. The third mark of the second
// row lands at {5, 25}. Comment lines use up no row, while "~" still uses up a column.
Plots ReadMap()
{
    const auto map = Files::Read(ISLAND_MAP);
    if (!map)
        throw std::runtime_error(std::string(ISLAND_MAP) + " cannot be read");
    Plots plots;
    int y = kTopLeft.Y;
    for (const std::string& line : Strings::SplitNonEmpty(*map, '\n')) {
        if (line.starts_with('#'))
            continue;
        int x = kTopLeft.X;
        for (const std::string& mark : Strings::SplitNonEmpty(line, ' ')) {
            if (mark != "~")
                plots[{x, y}] = {mark.front(), kUnplanned};
            ++x;
        }
        --y;
    }
    return plots;
}

class Planner {
public:
    Plots Plan()
    {
        // Doors are chosen by these distances, so they must be measured first.
        MeasureLanes();
        for (auto& [cell, plot] : plots) {
            if (plot.IsBuilding())
                plot.Door = ChooseDoor(cell);
        }
        for (const auto& [cell, stage] : kBeginnings)
            plots.at(cell).Stage = stage;

        int stage = 0;
        for (const auto& [coords, options] : Common::HomeIslandDefinitions::BuildSiteOptions())
            OpenSite(coords, ++stage);
        // Houses take the stage of the lane at their door, so every such lane needs its stage
        // before FillIn.
        CloseLoops();
        FillIn();
        return plots;
    }

private:
    // A breadth-first search: try_emplace keeps the first count for a lane, which is the shortest.
    void MeasureLanes()
    {
        steps[kLanding] = 0;
        for (std::deque<Pair> open{kLanding}; !open.empty(); open.pop_front()) {
            for (const Pair next : Neighbours(open.front(), &Plot::IsLane)) {
                if (steps.try_emplace(next, steps[open.front()] + 1).second)
                    open.push_back(next);
            }
        }
    }

    // Results come in the order of kSides, on which ChooseDoor relies. Cells that are not on the
    // map are left out.
    template <class Predicate>
    std::vector<Pair> Neighbours(Pair cell, Predicate wanted) const
    {
        std::vector<Pair> found;
        for (const auto& [letter, step] : kSides) {
            if (const auto plot = plots.find(cell + step); plot != plots.end() && std::invoke(wanted, plot->second))
                found.push_back(plot->first);
        }
        return found;
    }

    Pair ChooseDoor(Pair building) const
    {
        const std::vector<Pair> lanes = Neighbours(building, &Plot::IsLane);
        if (lanes.empty())
            throw std::runtime_error("no lane leads to " + building.ToString());
        const auto distance = [this](Pair lane) { return steps.at(lane); };
        const int nearest = std::ranges::min(lanes | std::views::transform(distance));
        // Takes the first side within the limit, not the nearest. With 7 steps to the south and 5
        // to the east the south wins; with 8 it would be the east. The nearest lane itself always
        // qualifies.
        return *std::ranges::find_if(lanes, [&](Pair lane) { return distance(lane) <= nearest + kDoorDetour; });
    }

    void OpenSite(const std::string& coords, int stage)
    {
        for (auto& entry : plots) {
            if (entry.first.ToString() != coords)
                continue;
            Plot& plot = entry.second;
            if (!plot.Door)
                throw std::runtime_error("the build site " + coords + " is not a building");
            plot.Stage = stage;
            LayLane(*plot.Door, stage);
        }
    }

    /// Back towards the landing, until it meets a lane that is there by then.
    void LayLane(Pair lane, int stage)
    {
        while (plots.at(lane).Stage > stage) {
            plots.at(lane).Stage = stage;
            // A lane from an earlier stage comes before any other, even if it lies further from
            // the landing; otherwise the step goes to the lane nearest the landing. As the steps
            // then fall each time, the walk ends at the landing at the latest.
            lane = std::ranges::min(Neighbours(lane, &Plot::IsLane), {}, [&](Pair next) {
                return std::pair(plots.at(next).Stage >= stage, steps.at(next));
            });
        }
    }

    /// A lane that leads to no site comes once the lanes around it are there.
    void CloseLoops()
    {
        std::vector<Pair> lanes;
        std::ranges::copy(steps | std::views::keys, std::back_inserter(lanes));
        // Nearest first, so that each lane has at least one neighbour with a stage and the maximum
        // is never taken of an empty list. Between lanes of stages 4 and 9 it gets 9.
        std::ranges::stable_sort(lanes, {}, [this](Pair lane) { return steps.at(lane); });
        for (const Pair lane : lanes) {
            if (plots.at(lane).Stage == kUnplanned)
                plots.at(lane).Stage = std::ranges::max(StagesAround(lane, &Plot::IsLane));
        }
    }

    template <class Predicate>
    std::vector<int> StagesAround(Pair cell, Predicate wanted) const
    {
        std::vector<int> stages;
        for (const Pair next : Neighbours(cell, wanted)) {
            if (plots.at(next).Stage != kUnplanned)
                stages.push_back(plots.at(next).Stage);
        }
        return stages;
    }

    void FillIn()
    {
        for (auto& [cell, plot] : plots) {
            if (plot.Stage == kUnplanned && plot.Door)
                plot.Stage = plots.at(*plot.Door).Stage;
        }
        // Groves beside something built first, then those that only touch groves.
        for (const bool besideGroves : {false, true}) {
            const auto counts = [=](const Plot& plot) { return besideGroves || plot.IsLane() || plot.IsBuilding(); };
            for (auto& [cell, plot] : plots) {
                // The earliest neighbour decides: between a house of stage 3 and a lane of stage
                // 7, a grove gets 3. In the second pass a stage just given already counts for the
                // cells that follow.
                if (const std::vector<int> stages = StagesAround(cell, counts);
                    plot.Stage == kUnplanned && !stages.empty())
                    plot.Stage = std::ranges::min(stages);
            }
        }
    }

    Plots plots = ReadMap();
    /// From the landing, for each lane.
    std::map<Pair, int> steps;
};

} // namespace

Plots PlanGrowth()
{
    return Planner().Plan();
}

} // namespace IslandMaker
