/*
 * Finds where a thrown survivor lands, and grows the volcanoes at the end of their turn. Each
 * direction has a list of regions ordered from the most to the least wanted, and Search goes
 * through them until one holds a tile that passes CanLandOn. The range and cone searches share the
 * same filter and random pick, and differ only in the cells they admit.
 */
#include "level/board/GameBoard.h"
#include "level/layers/TileVolcano.h"
#include "level/tile/Tile.h"

#include <span>

namespace Island {
namespace {

/// Further than any two cells are apart.
constexpr int kFar = GameRules::MAX_GRID_SIZE;

/// A box of cells relative to where a throw starts, both ends included.
struct Region {
    // Offsets in columns and rows, so negative values lie to the left of or below the start.
    int Left;
    int Right;
    int Bottom;
    int Top;
};

// Whole rows: kFar to either side covers the grid's width from any start.
constexpr Region Rows(int bottom, int top)
{
    return {-kFar, kFar, bottom, top};
}

constexpr Region Cols(int left, int right)
{
    return {left, right, -kFar, kFar};
}

// Close ahead, anywhere ahead, level with the start, one step back, anywhere behind.
constexpr Region kNorth[] = {{-1, 1, 1, 3}, Rows(1, kFar), Rows(0, 0), Rows(-1, -1), Rows(-kFar, -2)};
// The mirror image of kNorth. From row 6 the first box covers rows 3 to 5, in the start's column
// and the ones beside it.
constexpr Region kSouth[] = {{-1, 1, -3, -1}, Rows(-kFar, -1), Rows(0, 0), Rows(1, 1), Rows(2, kFar)};
// Here the first box reaches three columns ahead and one row to either side, and the fallbacks are
// whole columns.
constexpr Region kEast[] = {{1, 3, -1, 1}, Cols(1, kFar), Cols(0, 0), Cols(-1, -1), Cols(-kFar, -2)};
constexpr Region kWest[] = {{-3, -1, -1, 1}, Cols(-kFar, -1), Cols(0, 0), Cols(1, 1), Cols(2, kFar)};
// Animals set their riders down nearby.
constexpr Region kWhaleNorth[] = {{-2, 2, 0, 2}, {-2, 2, -2, -1}, Rows(-kFar, kFar)};
// The first box holds the start's row and the one above. The rows one and two below come next, and
// then the whole board, so a rider stays close if any near tile will do.
constexpr Region kTurtleNorth[] = {{-1, 1, 0, 1}, {-1, 1, -1, -1}, {-2, 2, -2, -2}, Rows(-kFar, kFar)};

// Obstacles and neighbours of a volcano about to erupt are refused whatever the filter says. Its
// three flags each add one more ban.
bool CanLandOn(const GameBoard& board, const Tile& tile, LandingFilter filter)
{
    return !tile.IsObstacle() && !board.TileIsAdjacentToEruptingVolcano(tile.X(), tile.Y()) &&
           !(filter.excludeWater && !tile.IsLandTile()) && !(filter.excludeShelter && tile.HasShelter()) &&
           !(filter.excludeSurvivors && tile.HasSurvivors());
}

/// A random landing tile among the cells for which `contains(x, y)` holds.
template <class Area>
Ref<Tile> PickWithin(const GameBoard& board, LandingFilter filter, Area contains)
{
    // Only cells with a tile are visited, so an area may reach past the edge of the grid without
    // being clamped.
    const TileList candidates = board.TilesWhere(
        [&](const Tile& tile) { return contains(tile.X(), tile.Y()) && CanLandOn(board, tile, filter); });
    return candidates.empty() ? nullptr : Utils::random.Pick(candidates);
}

// The first region with any landing tile decides, and a later one counts only when all before it
// gave none. For a throw north from (4, 2), columns 3 to 5 of rows 3 to 5 are tried first, then
// any column from row 3 up, then row 2, row 1 and row 0.
Ref<Tile> Search(const GameBoard& board, int x, int y, std::span<const Region> regions, LandingFilter filter)
{
    for (const auto& [left, right, bottom, top] : regions)
        if (const auto tile = board.GetVolcanoDestination_Range(x + left, y + bottom, x + right, y + top, filter))
            return tile;
    return {};
}

// The cone widens by one cell on both sides with each step: two steps ahead it spans five cells.
// The start's own row or column is outside it.
bool IsInCone(int ahead, int aside)
{
    return ahead > 0 && std::abs(aside) <= ahead;
}

} // namespace

Ref<Tile> GameBoard::GetEruptionDestination(int x, int y, Utils::Direction direction, bool excludeWater,
                                            bool excludeShelter, bool excludeSurvivors) const
{
    using enum Utils::Direction;
    const LandingFilter filter{excludeWater, excludeShelter, excludeSurvivors};
    switch (direction) {
    case North: return GetVolcanoDestination_North(x, y, filter);
    case East: return GetVolcanoDestination_East(x, y, filter);
    case South: return GetVolcanoDestination_South(x, y, filter);
    case West: return GetVolcanoDestination_West(x, y, filter);
    case WhaleNorth: return GetVolcanoDestination_WhaleNorth(x, y, filter);
    case TurtleNorth: return GetVolcanoDestination_TurtleNorth(x, y, filter);
    }
    // Reached only for a value that is none of the directions above.
    return {};
}

Ref<Tile> GameBoard::GetVolcanoDestination_North(int x, int y, LandingFilter filter) const
{
    return Search(*this, x, y, kNorth, filter);
}

Ref<Tile> GameBoard::GetVolcanoDestination_East(int x, int y, LandingFilter filter) const
{
    return Search(*this, x, y, kEast, filter);
}

Ref<Tile> GameBoard::GetVolcanoDestination_South(int x, int y, LandingFilter filter) const
{
    return Search(*this, x, y, kSouth, filter);
}

Ref<Tile> GameBoard::GetVolcanoDestination_West(int x, int y, LandingFilter filter) const
{
    return Search(*this, x, y, kWest, filter);
}

Ref<Tile> GameBoard::GetVolcanoDestination_WhaleNorth(int x, int y, LandingFilter filter) const
{
    return Search(*this, x, y, kWhaleNorth, filter);
}

Ref<Tile> GameBoard::GetVolcanoDestination_TurtleNorth(int x, int y, LandingFilter filter) const
{
    return Search(*this, x, y, kTurtleNorth, filter);
}

// The bounds are cells of the grid, not offsets, and both ends are included. A minimum above its
// maximum matches nothing.
Ref<Tile> GameBoard::GetVolcanoDestination_Range(int minX, int minY, int maxX, int maxY, LandingFilter filter) const
{
    return PickWithin(*this, filter, [=](int x, int y) { return x >= minX && x <= maxX && y >= minY && y <= maxY; });
}

// Limits the rows only, and takes the columns from the active bounds.
Ref<Tile> GameBoard::GetVolcanoDestination_VerticalRange(int minY, int maxY, LandingFilter filter) const
{
    return GetVolcanoDestination_Range(MinActiveX, minY, MaxActiveX, maxY, filter);
}

Ref<Tile> GameBoard::GetVolcanoDestination_HorizontalRange(int minX, int maxX, LandingFilter filter) const
{
    return GetVolcanoDestination_Range(minX, MinActiveY, maxX, MaxActiveY, filter);
}

Ref<Tile> GameBoard::GetVolcanoDestination_VerticalCone(int tileX, int tileY, bool north, LandingFilter filter) const
{
    // The sign is turned so that ahead counts up in either direction: going south from row 6, row
    // 4 is 2 ahead.
    return PickWithin(*this, filter, [=](int x, int y) { return IsInCone(north ? y - tileY : tileY - y, x - tileX); });
}

Ref<Tile> GameBoard::GetVolcanoDestination_HorizontalCone(int tileX, int tileY, bool east, LandingFilter filter) const
{
    return PickWithin(*this, filter, [=](int x, int y) { return IsInCone(east ? x - tileX : tileX - x, y - tileY); });
}

// Diagonal neighbours do not count.
bool GameBoard::TileIsAdjacentToEruptingVolcano(int x, int y) const
{
    const auto erupts = [this](int column, int row) {
        // The existence test has to come first, since a neighbour of an edge cell can have an
        // index outside the grid.
        return TileExistsAt(column, row) && Columns[column][row]->IsVolcanoAndReadyToErupt();
    };
    return erupts(x + 1, y) || erupts(x - 1, y) || erupts(x, y + 1) || erupts(x, y - 1);
}

bool GameBoard::UpdateVolcanos()
{
    bool anyFullGrown = false;
    for (const Ref<Tile>& tile : Volcanoes) {
        // Reading the flag also clears it for the next turn. The loop therefore runs to its end
        // even after a full-grown volcano is found, or the remaining ones would keep their flags
        // and miss their growth.
        const bool wasHit = std::exchange(tile->VolcanoUpdatedThisTurn, false);
        if (!wasHit && tile->VolcanoLayer && !tile->VolcanoLayer->Grow())
            anyFullGrown = true;
    }
    return anyFullGrown;
}

} // namespace Island
