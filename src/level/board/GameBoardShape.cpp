/*
 * Keeps the shape of the board: which cells are active, the bounds around them and the height of
 * each column. ActiveTiles is the source, and the bounds and heights are derived from it, so a
 * change of shape has to be followed by UpdateActiveMinMax.
 */
#include "level/board/GameBoard.h"

namespace Island {
namespace {

using GameRules::MAX_GRID_SIZE;

constexpr int kLast = MAX_GRID_SIZE - 1;

/// The first index, walking in from one edge of the grid, at which `isActive` holds.
template <class Predicate>
std::optional<int> FirstFromEdge(int edge, Predicate isActive)
{
    // Expects 0 or kLast as the edge: from 0 it walks up, from anything else down.
    const int step = edge == 0 ? 1 : -1;
    for (int index = edge; index >= 0 && index <= kLast; index += step)
        if (isActive(index))
            return index;
    return std::nullopt;
}

} // namespace

bool GameBoard::ColumnHasActiveTile(int column) const
{
    return std::ranges::any_of(ActiveTiles.at(column), std::identity());
}

bool GameBoard::RowHasActiveTile(int row) const
{
    return std::ranges::any_of(ActiveTiles, [row](const auto& column) { return column.at(row); });
}

int GameBoard::GetMaxActiveYAdjustedForMissingTiles(int x) const
{
    // Gaps lower in the column do not matter, since the walk comes from the top.
    return FirstFromEdge(kLast, [&](int y) { return y <= MaxActiveY && ActiveTiles.at(x)[y]; }).value_or(0);
}

float GameBoard::FrameTopOver(int x) const
{
    return HighestColumnPosition.at(x) + kFaceUp + Utils::BoardFrameHeadroom;
}

float GameBoard::LowestColumnPosition(int x) const
{
    const auto& column = ActiveTiles.at(x);
    return Utils::TileSize * static_cast<float>(FirstFromEdge(0, [&](int y) { return column[y]; }).value_or(0));
}

float GameBoard::FrameBottomUnder(int x) const
{
    return LowestColumnPosition(x) - kFaceDown;
}

void GameBoard::ResetAcitveMinMax()
{
    // With the minimum above the maximum, loops over the bounds do not run and IsCellOfBoard is
    // false everywhere.
    MinActiveX = MinActiveY = kLast;
    MaxActiveX = MaxActiveY = 0;
}

void GameBoard::UpdateActiveMinMax()
{
    // If no cell is active the searches find nothing, and value_or keeps these enclosing-nothing
    // values.
    ResetAcitveMinMax();
    const auto hasColumn = [this](int x) { return ColumnHasActiveTile(x); };
    const auto hasRow = [this](int y) { return RowHasActiveTile(y); };
    MinActiveX = FirstFromEdge(0, hasColumn).value_or(MinActiveX);
    MaxActiveX = FirstFromEdge(kLast, hasColumn).value_or(MaxActiveX);
    MinActiveY = FirstFromEdge(0, hasRow).value_or(MinActiveY);
    MaxActiveY = FirstFromEdge(kLast, hasRow).value_or(MaxActiveY);
    // Has to come last, because the heights depend on the new MaxActiveY.
    UpdateColumnHeights();
}

void GameBoard::UpdateColumnHeights()
{
    for (int x = 0; x < MAX_GRID_SIZE; ++x)
        HighestColumnPosition[x] = Utils::TileSize * static_cast<float>(GetMaxActiveYAdjustedForMissingTiles(x));
}

// Replaces the whole shape. Both ends are included, and any part of the rectangle off the grid is
// ignored.
void GameBoard::SetupRectangleBoard(int minX, int maxX, int minY, int maxY)
{
    for (int x = 0; x < MAX_GRID_SIZE; ++x)
        for (int y = 0; y < MAX_GRID_SIZE; ++y)
            ActiveTiles[x][y] = x >= minX && x <= maxX && y >= minY && y <= maxY;
    UpdateActiveMinMax();
}

bool GameBoard::CheckForSizeChange(int turnNumber)
{
    // Taking the entry out of the schedule is what makes each growth happen once. Its value
    // selects upwards (true) or sideways.
    const auto due = IslandGrowth.extract(turnNumber);
    if (!due)
        return false;
    if (due.mapped())
        GrowUpwards();
    else
        GrowSideways();
    UpdateActiveMinMax();
    return true;
}

void GameBoard::GrowUpwards()
{
    // Each column rises by one cell above its own top, so the outline keeps its steps. Empty
    // columns and those at the grid's top row stay as they are.
    for (auto& column : ActiveTiles) {
        const auto top = FirstFromEdge(kLast, [&](int y) { return column[y]; });
        if (top && *top < kLast)
            column[*top + 1] = true;
    }
}

void GameBoard::GrowSideways()
{
    const bool isBlocked = GrowRightSide ? MaxActiveX == kLast : MinActiveX == 0;
    // The planned side is used unless it is blocked, and then the opposite one: a turn for the
    // right with MaxActiveX at kLast grows to the left.
    const bool toTheRight = GrowRightSide != isBlocked;
    const int edge = toTheRight ? kLast : 0;
    for (int y = MinActiveY; y <= MaxActiveY; ++y) {
        // Each row is extended from its own outermost cell, and a row that is empty or already at
        // the edge is skipped.
        const auto end = FirstFromEdge(edge, [&](int x) { return ActiveTiles[x][y]; });
        if (end && *end != edge)
            ActiveTiles[toTheRight ? *end + 1 : *end - 1][y] = true;
    }
    // Alternates from the side actually used, which after a blocked turn is not the planned one.
    GrowRightSide = !toTheRight;
}

} // namespace Island
