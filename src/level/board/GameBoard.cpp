/*
 * Holds the tiles of the board by column and row, and answers questions about cells, neighbours,
 * matches and obstacles. Beside the grid it keeps one list for each special kind of tile, so
 * adding, removing or changing a tile has to keep both in step. Rows count upwards, and empty
 * cells are null. ClearBoard empties all of this and takes the starting values from the current
 * rules, which must be set by then.
 */
#include "level/board/GameBoard.h"

#include "island/actors/RescueBoat.h"
#include "level/rules/GameRules.h"
#include "level/tile/Person_Game.h"
#include "level/tile/Tile.h"

namespace Island {
namespace {

using GameRules::MAX_GRID_SIZE;

bool IsOnGrid(int x, int y)
{
    return x >= 0 && x < MAX_GRID_SIZE && y >= 0 && y < MAX_GRID_SIZE;
}

} // namespace

int GameBoard::GetTileType(int x, int y) const
{
    // An empty cell reports kNoType, so callers can compare types without a null check; the two
    // variants below do the same.
    return TileExistsAt(x, y) ? Columns[x][y]->TypeID() : Tile::kNoType;
}

int GameBoard::GetTileTypeForMatching(int x, int y) const
{
    return TileExistsAt(x, y) ? Columns[x][y]->TypeIDForMatching() : Tile::kNoType;
}

int GameBoard::GetTileTypeForDuringAMatch(int x, int y) const
{
    return TileExistsAt(x, y) ? Columns[x][y]->TypeIDForDuringAMatch() : Tile::kNoType;
}

bool GameBoard::TileIsObstacle(int x, int y) const
{
    return TileExistsAt(x, y) && Columns[x][y]->IsObstacle();
}

bool GameBoard::TileHasActiveSurvivors(int x, int y) const
{
    return TileExistsAt(x, y) && Columns[x][y]->HasSurvivors();
}

bool GameBoard::TileExistToTheRight(int x, int y) const
{
    // The search starts beside x, so the cell itself doesn't count.
    for (int column = x + 1; column <= MaxActiveX; ++column)
        if (TileExistsAt(column, y))
            return true;
    return false;
}

bool GameBoard::TileExistToTheLeft(int x, int y) const
{
    for (int column = x - 1; column >= MinActiveX; --column)
        if (TileExistsAt(column, y))
            return true;
    return false;
}

Ref<Tile> GameBoard::GetNextTileBelow(int x, int y) const
{
    for (int row = y - 1; row >= MinActiveY; --row)
        if (TileExistsAt(x, row))
            return Columns[x][row];
    return {};
}

Ref<Tile> GameBoard::GetTileWithThisYOrHigherY(int x, int y, bool isSetup) const
{
    // Unlike GetNextTileBelow, this includes the starting row. During setup, locked tiles are
    // passed over as if their cells were empty.
    for (int row = y; row <= MaxActiveY; ++row)
        if (TileExistsAt(x, row) && !(isSetup && Columns[x][row]->SetupLocked))
            return Columns[x][row];
    return {};
}

int GameBoard::CountTileType(int type) const
{
    int count = 0;
    ForEachTile([&](const Tile& tile) { count += tile.TypeID() == type; });
    return count;
}

TileList GameBoard::GetAllTilesOfType(int typeID) const
{
    return TilesWhere([typeID](const Tile& tile) { return tile.TypeID() == typeID; });
}

Ref<Tile> GameBoard::GetRandomTile() const
{
    const TileList tiles = TilesWhere([](const Tile&) { return true; });
    // The list is tested first, so Pick is never given an empty one; an empty board yields null.
    return tiles.empty() ? nullptr : Utils::random.Pick(tiles);
}

void GameBoard::AddTile(int x, int y, Ref<Tile> t)
{
    // Whatever stood in the cell is overwritten without leaving its kind list or being
    // deactivated, so the cell should be free.
    Columns.at(x).at(y) = t;
    UpdateKindLists(t);
}

void GameBoard::RemoveTile(Ref<Tile> t)
{
    if (!t)
        return;
    for (TileList* list : KindLists())
        std::erase(*list, t);
    // A tile that was removed before still has its coordinates, but its cell may have a new tenant.
    if (IsOnGrid(t->X(), t->Y()) && Columns[t->X()][t->Y()] == t)
        Columns[t->X()][t->Y()] = nullptr;
    // Comes last, when neither the grid nor a kind list holds the tile any more.
    t->Deactivate();
}

void GameBoard::RemoveTile(int x, int y)
{
    RemoveTile(GetTile(x, y));
}

void GameBoard::ChangeTilePosition(int x, int y, Ref<Tile> t)
{
    // Only an occupied cell changes tenant. The tile's own coordinates and its former cell are
    // left as they are.
    if (TileExistsAt(x, y))
        Columns[x][y] = t;
}

void GameBoard::UpdateTileY(int newY, Ref<Tile> t)
{
    auto& column = Columns.at(t->X());
    // The old cell is emptied before the new one is filled, so a move to the same row keeps the
    // tile. Its own Y changes last, as it is needed here to find the old cell.
    column.at(t->Y()) = nullptr;
    column.at(newY) = t;
    t->UpdateY(newY);
}

TileList* GameBoard::KindListOf(const Tile& tile)
{
    // Being destructible outranks the type, so a tile belongs to one list at most.
    if (tile.IsDestructible())
        return &Destructibles;
    switch (tile.TypeID()) {
    case GameRules::LAYERID_VOLCANO: return &Volcanoes;
    case GameRules::LAYERID_WHALE: return &Whales;
    case GameRules::LAYERID_TURTLE: return &Turtles;
    case GameRules::LAYERID_ORCA: return &Orcas;
    default: return nullptr;
    }
}

void GameBoard::UpdateKindLists(Ref<Tile> t)
{
    // Null for an ordinary tile, which is then erased from every list. Calling this again after a
    // tile changes kind moves it to the right list without adding it twice.
    const TileList* own = KindListOf(*t);
    for (TileList* list : KindLists()) {
        if (list != own)
            std::erase(*list, t);
        // NOLINTNEXTLINE(clang-analyzer-core.NonNullParamChecker): the kind lists are members, never null.
        else if (std::ranges::find(*list, t) == list->end())
            list->push_back(t);
    }
}

void GameBoard::ClearBoard()
{
    TileQueue.assign(GameRules::Rules->TileQueue.begin(), GameRules::Rules->TileQueue.end());
    IslandGrowth = GameRules::Rules->IslandGrowth;
    _highlightSuggestedMatch = false;
    GrowRightSide = true;
    RescueBoat->isInGameBoat = true;

    // A jump that is still under way must not seat a survivor who has gone back to the pool.
    StopAllRoutines();
    // The exchange empties the member before the loop starts, so nothing that Deactivate sets off
    // can alter the list being walked.
    for (const Ref<Person_Game>& survivor : std::exchange(SurvivorsNotOnTiles, {}))
        survivor->Deactivate();

    for (TileList* list : KindLists())
        list->clear();
    // Each cell is already null when RemoveTile runs, which leaves it only the deactivation; empty
    // cells are ignored there.
    for (auto& column : Columns)
        for (Ref<Tile>& cell : column)
            RemoveTile(std::exchange(cell, nullptr));
}

TileList& GameBoard::GetMatchTilesInLine(TileList& matchTiles, const Ref<Tile>& w2, const Ref<Tile>& w1,
                                         const Ref<Tile>& t, const Ref<Tile>& e1, const Ref<Tile>& e2)
{
    const int type = t ? t->TypeIDForMatchingIgnoreSwapping() : Tile::kNoType;
    if (type == Tile::kNoType)
        return matchTiles;
    const auto matches = [type](const Ref<Tile>& other) {
        return other && other->TypeIDForMatchingIgnoreSwapping() == type;
    };

    std::array<const Ref<Tile>*, 4> partners;
    std::size_t count = 0;
    // A far tile counts only if the near one on its side matches, as a gap breaks the line.
    for (const auto& [near, far] : {std::pair(&w1, &w2), std::pair(&e1, &e2)}) {
        if (!matches(*near))
            continue;
        partners[count++] = near;
        if (matches(*far))
            partners[count++] = far;
    }
    // Two partners and the middle tile make the minimum of three.
    if (count < 2)
        return matchTiles;

    // The middle tile follows the two that make it a match.
    for (std::size_t index = 0; index < count; ++index) {
        matchTiles.push_back(*partners[index]);
        // With w1, w2 and e1 matching, the order is w1, w2, t, e1. The search keeps t from being
        // listed twice when the caller passes a list that already has it, as from a crossing line.
        if (index == 1 && std::ranges::find(matchTiles, t) == matchTiles.end())
            matchTiles.push_back(t);
    }
    return matchTiles;
}

int GameBoard::GetTileObstaclePriority(int x, int y, const Ref<Tile>& matchTile, const Ref<Tile>& swapTile) const
{
    if (!TileExistsAt(x, y))
        return 0;
    const Ref<Tile>& tile = Columns[x][y];
    // Judges the cell as if the two tiles had already changed places: where swapTile stands, the
    // priority of matchTile counts, and the reverse.
    return (tile == swapTile ? matchTile : tile == matchTile ? swapTile : tile)->GetObstaclePriority();
}

} // namespace Island
