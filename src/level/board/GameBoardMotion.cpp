/*
 * Turns the board for a whirlpool, steers the turtles, and lists the moving tiles in order. A
 * rotation builds the new arrangement in separate grids, because the old one is still being read,
 * and then hands it to Rearrange, which starts the slides.
 */
#include "level/board/GameBoard.h"
#include "level/layers/TileTurtle.h"
#include "level/tile/Tile.h"

namespace Island {

void GameBoard::RotateBoard()
{
    // The board turns within a square that shares its lower right corner, pushed back onto the grid where it would
    // stick out. The board moves along with it.
    const int side = std::max(Width(), MaxActiveY - MinActiveY + 1);
    const int left = MaxActiveX - side + 1;
    // With columns 0 to 3 and five rows, side is 5 and left is -1, so everything moves one column
    // to the right. Without these shifts the new indices could leave the grid.
    const int shiftX = std::max(-left, 0);
    const int shiftY = std::min(GameRules::MAX_GRID_SIZE - (MinActiveY + side), 0);
    const int pivotX = left + side / 2;
    const int pivotY = MinActiveY + side / 2;
    const bool pivotIsTile = side % 2 == 1;

    auto tiles = GetBlankBoard();
    auto active = GetBlankActiveTiles();
    for (int x = MinActiveX; x <= MaxActiveX; ++x) {
        for (int y = MinActiveY; y <= MaxActiveY; ++y) {
            // The offset up becomes the offset to the right, and the offset to the right becomes
            // the offset down.
            const int newX = RevertOrigin(ChangeOrigin(y, pivotY, pivotIsTile), pivotX, pivotIsTile) + shiftX;
            const int newY = RevertOrigin(-ChangeOrigin(x, pivotX, pivotIsTile), pivotY, pivotIsTile) + shiftY;
            tiles[newX][newY] = GetTile(x, y);
            active[newX][newY] = ActiveTiles[x][y];
        }
    }
    // The shape turns with its tiles, gaps included, so the bounds and column heights are worked
    // out anew.
    ActiveTiles = active;
    UpdateActiveMinMax();
    Rearrange(tiles);
}

void GameBoard::Old_RotateBoard()
{
    auto tiles = GetBlankBoard();
    // Looks up the source of each occupied cell: with MaxActiveX 4, cell (4, 4) takes the tile of
    // (0, 4).
    ForEachTile([&](const Tile& tile) { tiles[tile.X()][tile.Y()] = GetTile(MaxActiveX - tile.Y(), tile.X()); });
    Rearrange(tiles);
}

int GameBoard::ChangeOrigin(int oldValue, int pivotPoint, bool pivotIsTile)
{
    // For an even side of 4 with the pivot at 4, cells 2, 3, 4 and 5 become -2, -1, 1 and 2.
    // Negating such an offset mirrors the square exactly.
    return oldValue - pivotPoint + (!pivotIsTile && oldValue >= pivotPoint ? 1 : 0);
}

int GameBoard::RevertOrigin(int oldValue, int pivotPoint, bool pivotIsTile)
{
    return oldValue + pivotPoint - (!pivotIsTile && oldValue > 0 ? 1 : 0);
}

void GameBoard::HandleTurningTurtles()
{
    for (const Ref<Tile>& tile : Turtles) {
        TileTurtle& turtle = *tile->TurtleLayer;
        const int x = tile->X();
        const int y = tile->Y();
        // At an edge column a turtle faces inwards. Elsewhere it turns only when there is no tile
        // on the side it is heading for.
        if (x == MaxActiveX || x == MinActiveX)
            turtle.SetMovingRight(x != MaxActiveX);
        else
            turtle.SetMovingRight(turtle.MovingRight() ? TileExistToTheRight(x, y) : !TileExistToTheLeft(x, y));
    }
}

TileList GameBoard::GetVerticallyMovingUpTilesSortedByY() const
{
    // A copy, so filtering and sorting leave the board's own list alone.
    TileList tiles = Destructibles;
    std::erase_if(tiles, [](const Ref<Tile>& tile) { return !tile->MovesUp(); });
    std::ranges::stable_sort(tiles, std::greater(), [](const Ref<Tile>& tile) { return tile->Y(); });
    return tiles;
}

TileList GameBoard::GetHorizontallyMovingUpTilesSortedByX() const
{
    TileList tiles = Turtles;
    std::ranges::stable_sort(tiles, std::greater(), [](const Ref<Tile>& tile) { return tile->X(); });
    return tiles;
}

} // namespace Island
