/*
 * Plays a fixed series of swaps for preview videos, lays out test patterns of tiles, and searches
 * the board for a swap that would make a match. ReturnToPlayer starts the swap routine in preview
 * mode, and the completed turn count picks the swap. The search reads cell types as if two
 * neighbours had changed places, so nothing moves while it looks, and it leaves the pair it finds
 * in UserTile1 and UserTile2.
 */
#include "foundation/Pair.h"
#include "level/board/GameBoard.h"
#include "level/rules/GameState.h"
#include "level/tile/Tile.h"
#include "match/Game.h"

namespace Island {
namespace {

/// One swap for each turn of the preview level. The short video has the first two.
const std::pair<Pair, Pair> kPreviewSwaps[] = {
    {{3, 3}, {4, 3}}, {{4, 3}, {4, 4}}, {{6, 2}, {5, 2}}, {{3, 2}, {3, 1}},
    {{2, 1}, {3, 1}}, {{3, 3}, {4, 3}}, {{3, 2}, {4, 2}}, {{5, 1}, {5, 2}},
};
constexpr std::size_t kSwapsOfShortVideo = 2;

constexpr int kPatternLeft = 2;
constexpr int kPatternSize = 5;
constexpr int kHighestPatternType = 9;

/// Patterns 1 to 9 side by side, over columns 2 to 6 and rows 4 down to 0.
constexpr std::string_view kPatterns[kPatternSize] = {
    "..... ..#.. ..... ..#.. ..... ..... ##### ##.## #####", ".###. ..... ..#.. ..#.. .###. .###. #...# #.#.# #.#.#",
    "..... ##.## .###. ##### .#.#. .#.#. #.#.# .###. #####", "##.## .#.#. ..#.. ..#.. .###. .#.#. #...# #.#.# #.#.#",
    ".#.#. .#.#. ..... ..#.. ..... .###. ##### ##.## #####",
};

// Pattern 0 takes in the whole board. For the others the text is read top row first: pattern 2 and
// the tile at (4, 4) give column 2, text row 0 and character 6 + 2 = 8, a '#', so that tile
// belongs.
bool IsInPattern(int pattern, const Tile& tile)
{
    if (pattern == 0)
        return true;
    const int column = tile.X() - kPatternLeft;
    return column >= 0 && column < kPatternSize && tile.Y() < kPatternSize &&
           kPatterns[kPatternSize - 1 - tile.Y()][(pattern - 1) * (kPatternSize + 1) + column] == '#';
}

/// Whether the tile in one cell would be in a line of three in the next.
bool MatchesAfterMove(const Game& game, Pair from, Pair to)
{
    const auto matchesAlong = [&](int dx, int dy) {
        const auto at = [&](int step) {
            const Pair cell{to.X + step * dx, to.Y + step * dy};
            // The two cells trade types for the reading only. The line is centred on the target
            // cell, so its middle value is the type of the tile that would move there.
            const Pair source = cell == to ? from : cell == from ? to : cell;
            return game.GetTypeID(source.X, source.Y);
        };
        return Game::TestMatch(at(-2), at(-1), at(0), at(1), at(2));
    };
    return matchesAlong(1, 0) || matchesAlong(0, 1);
}

} // namespace

Routine Game::AppPreviewAutoSwap()
{
    const bool isLongVideo =
        Utils::TestMode_AppPreviewMode_IsUAVideo && !Utils::TestMode_AppPreviewMode_IsUAVideoShortVersion;
    const auto turn = static_cast<std::size_t>(GameState::TurnsCompleted());
    if (turn >= (isLongVideo ? std::size(kPreviewSwaps) : kSwapsOfShortVideo))
        co_return;

    // The state is tested after this wait, not before: ReturnToPlayer starts the routine ahead of
    // WaitingForUser, and the game may have ended or begun a shuffle meanwhile.
    co_await Seconds(turn == 0 ? 3 : 0.5f);
    const auto& [from, to] = kPreviewSwaps[turn];
    const Ref<Tile> first = gb->GetTile(from.X, from.Y);
    const Ref<Tile> second = gb->GetTile(to.X, to.Y);
    if (first && second && CurrentTileState == TileState::WaitingForUser)
        StartSwap(first, second);
}

void Game::TestTileLayouts(int format)
{
    // -1 and -2 step the type shown, held within 0 to 9, and -3 toggles the tiles outside the
    // pattern. These three keep the tiles chosen by the last pattern number.
    if (format == -1) {
        testTiles_Type = std::min(testTiles_Type + 1, kHighestPatternType);
    } else if (format == -2) {
        testTiles_Type = std::max(testTiles_Type - 1, 0);
    } else if (format == -3) {
        testTiles_ShowNotInPattern = !testTiles_ShowNotInPattern;
    } else if (format >= 0 && format <= 9) {
        testTiles_Type = kHighestPatternType;
        testTiles = gb->TilesWhere([format](const Tile& tile) { return IsInPattern(format, tile); });
    }

    gb->ForEachTile([this](Tile& tile) {
        const bool inPattern = std::ranges::find(testTiles, Ref(&tile)) != testTiles.end();
        tile.UpdatePulseColor(0, true);
        tile.SetTypeID(inPattern ? testTiles_Type : -1);
        tile.SetActive(inPattern || testTiles_ShowNotInPattern);
    });
    gb->UpdateAllCorners();
}

// Scans from the top right and stops at the first match. Swapping is not started here, and on
// false both user tiles keep their old values.
bool Game::TestIfMatchesAvailableAndMakeSwap()
{
    constexpr int kFurthest = 7;
    for (int y = gb->MaxActiveY; y >= gb->MinActiveY; --y) {
        for (int x = gb->MaxActiveX; x >= gb->MinActiveX; --x) {
            if (const int type = GetTypeID(x, y); type < 1 || type > 7)
                continue;
            for (const Pair to : {Pair{x - 1, y}, Pair{x + 1, y}, Pair{x, y - 1}, Pair{x, y + 1}}) {
                // The limit holds only for moves to the right or up: 7 to 8 is refused, while 9 to
                // 8 is not.
                const bool outOfReach = (to.X > x && to.X > kFurthest) || (to.Y > y && to.Y > kFurthest);
                if (!outOfReach && gb->TileExistsAt(to.X, to.Y) && MatchesAfterMove(*this, {x, y}, to)) {
                    UserTile1 = gb->GetTile(x, y);
                    UserTile2 = gb->GetTile(to.X, to.Y);
                    return true;
                }
            }
        }
    }
    return false;
}

int Game::GetTypeID(int x, int y) const
{
    return gb->GetTileType(x, y);
}

bool Game::TestMatch(int type1, int type2, int type3, int type4, int type5)
{
    // True when the middle value belongs to three equal ones in a row: 5, 2, 2, 2, 4 passes, and
    // 2, 2, 3, 2, 2 does not.
    return type2 == type3 ? type1 == type3 || type3 == type4 : type3 == type4 && type4 == type5;
}

} // namespace Island
