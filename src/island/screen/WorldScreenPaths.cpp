#include "island/MapTile.h"
#include "island/WorldScreen.h"

#include <set>

namespace Island {
namespace {

/// A way out of a cell. It is one-way: the neighbour is not asked.
struct Exit {
    bool (MapTile::*IsOpen)() const;
    Pair Step;
};

/// Of equally short walks, this order picks one.
constexpr Exit kExits[] = {
    {&MapTile::HasNorthPath, {0, 1}},
    {&MapTile::HasEastPath, {1, 0}},
    {&MapTile::HasSouthPath, {0, -1}},
    {&MapTile::HasWestPath, {-1, 0}},
};

/// A cell that the search has reached, and the way there.
class MapPathNode {
public:
    explicit MapPathNode(const MapTile& tile) : mapTile(&tile), _path{tile.GetPair()} {}
    MapPathNode(const MapTile& tile, const MapPathNode& oldParent) : mapTile(&tile), _path(oldParent._path)
    {
        _path.push_back(tile.GetPair());
    }

    /// The steps so far, and the fewest that can remain.
    int GetShortestDistanceToEnd(int endX, int endY) const
    {
        return std::ssize(_path) - 1 + std::abs(endX - mapTile->X) + std::abs(endY - mapTile->Y);
    }
    const std::vector<Pair>& GetPath() const { return _path; }

    const MapTile* mapTile;

private:
    std::vector<Pair> _path;
};

} // namespace

std::vector<Pair> WorldScreen::GetPath(const MapTile& start, const MapTile& end) const
{
    std::vector<MapPathNode> open{MapPathNode(start)};
    std::set<Pair> closed;
    while (!open.empty()) {
        const auto best = std::ranges::min_element(
            open, {}, [&end](const MapPathNode& node) { return node.GetShortestDistanceToEnd(end.X, end.Y); });
        const MapPathNode node = std::move(*best);
        open.erase(best);

        const MapTile& tile = *node.mapTile;
        if (&tile == &end)
            return node.GetPath();
        if (!closed.insert(tile.GetPair()).second)
            continue;
        for (const auto& [isOpen, step] : kExits) {
            const Ref<MapTile> next = GetMapTile(tile.X + step.X, tile.Y + step.Y);
            if ((tile.*isOpen)() && next && !closed.contains(next->GetPair()))
                open.emplace_back(*next, node);
        }
    }
    return {};
}

} // namespace Island
