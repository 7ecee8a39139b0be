/*
 * Moves the tiles that travel by themselves, turtles sideways and ships and crates upwards, and
 * brings new pirates and crates onto the board. Game::HandleMovingTiles does its work once a turn,
 * guarded by tilesMovedThisTurn: turtles first, then climbers, then newcomers, whose arrival
 * depends on how many climbers are still under way. Moves change the board at once and collect the
 * tiles in ForcedSwapTiles with their target positions. A climber with nothing above it is only
 * flagged; Game::CheckForPiratesAtTop removes it later.
 */
#include "level/board/GameBoard.h"
#include "level/layers/TileTurtle.h"
#include "level/rules/GameRules.h"
#include "level/rules/GameState.h"
#include "level/tile/Tile.h"
#include "match/Game.h"

namespace Island {
namespace {

/// Where a tile in that cell is drawn, at the depth that `tile` has now.
Vec3 PlaceOf(const Tile& tile, int x, int y)
{
    return {x * Utils::TileSize, y * Utils::TileSize, tile.Owner().LocalPosition().z};
}

/// The nearest tile that way, across any gap in the board.
Ref<Tile> NextTile(const GameBoard& gb, const Tile& from, int stepX, int stepY)
{
    // Starts at 1 to leave out the tile itself. From x = 2 going right, with cell 3 empty and cell
    // 4 taken, the tile at 4 is found at distance 2. Without any tile that way the result is null.
    for (int distance = 1; distance < GameRules::MAX_GRID_SIZE; ++distance) {
        if (const Ref<Tile> tile = gb.GetTile(from.X() + distance * stepX, from.Y() + distance * stepY))
            return tile;
    }
    return {};
}

// A tile may come here more than once in a turn, as Climb adds it and then Exchange does so again,
// but it is listed once.
void AddToForcedSwap(Game& game, const Ref<Tile>& tile)
{
    if (std::ranges::count(game.ForcedSwapTiles, tile) == 0)
        game.ForcedSwapTiles.push_back(tile);
}

void Exchange(Game& game, const Ref<Tile>& mover, const Ref<Tile>& other)
{
    const auto send = [&](const Ref<Tile>& tile, int x, int y) {
        game.gb->ChangeTilePosition(x, y, tile);
        tile->SetupSwapPositions(PlaceOf(*tile, x, y), x, y);
        AddToForcedSwap(game, tile);
    };
    // The mover's cell is noted before the first send changes it. With the mover at (2, 3) and the
    // other at (5, 3), the mover goes to (5, 3) and the other to the remembered (2, 3).
    const int x = mover->X();
    const int y = mover->Y();
    send(mover, other->X(), other->Y());
    send(other, x, y);
}

/// A turtle that another has pushed aside has had its move. False when there are no turtles.
bool MoveTurtles(Game& game)
{
    TileList turtles = game.gb->GetHorizontallyMovingUpTilesSortedByX();
    // Turtles that still have their move. If one at x = 2 heading right swaps with one at x = 3
    // heading left, the latter lands on 2 and is struck off; otherwise the second pass would move
    // it again.
    TileList unhandled = turtles;
    for (const bool right : {true, false}) {
        for (const Ref<Tile>& turtle : turtles) {
            if (turtle->TurtleLayer->MovingRight() != right || std::ranges::count(unhandled, turtle) == 0)
                continue;
            if (const Ref<Tile> ahead = NextTile(*game.gb, *turtle, right ? 1 : -1, 0)) {
                Exchange(game, turtle, ahead);
                std::erase(unhandled, ahead);
            }
            // A turtle with nothing ahead stays where it is, yet its move is used up.
            std::erase(unhandled, turtle);
        }
        // Those in front go first.
        std::ranges::reverse(turtles);
    }
    return !turtles.empty();
}

/// False when the tile is at the top, and sails off the board.
bool Climb(Game& game, const Ref<Tile>& tile)
{
    // Needed here for a tile at the top, which never reaches Exchange.
    AddToForcedSwap(game, tile);
    tile->SpinPropeller();

    const Ref<Tile> above = NextTile(*game.gb, *tile, 0, 1);
    if (!above) {
        // Drawn one cell higher, while its board cell stays the same until it is removed.
        tile->SetupSwapPositions(PlaceOf(*tile, tile->X(), tile->Y() + 1), tile->X(), tile->Y());
        tile->MovingTileReachedTopThisTurn = true;
        return false;
    }
    Exchange(game, tile, above);
    above->SpinPropeller();
    // The mines are counted on the tile that the climber changes places with.
    tile->PirateDamageDuringMove = above->MineCount();
    return true;
}

/// `underWay`: the tiles that have climbed and are still on the board.
bool PirateIsDue(const Game& game, int underWay)
{
    // An empty sea overrides the countdown: with 2 turns left, a pirate is due if nothing is under
    // way, but not if one tile is.
    if (!GameRules::IsPirateLevel() || (game.turnsUntilNextPirate > 0 && underWay > 0))
        return false;
    // Where pirates must be defeated, no more are sent than are still needed: with 3 remaining and
    // 3 under way, none comes.
    return GameRules::Rules->WinCondition != Utils::WinCondition::DefeatPirates ||
           GameState::PiratesRemaining() > underWay;
}

bool MovingCrateIsDue(const Game& game, int underWay)
{
    if (!GameRules::Rules->MovingCrates_Allow)
        return false;
    const bool cooledDown = game.turnsUntilNextMovingCrate <= 0;
    if (GameRules::IsPenguinLevel())
        return cooledDown && underWay == 0;
    // A crate may come before its cooldown ends if too few tiles are under way: none in ordinary
    // levels, at most one in endless crate levels.
    return cooledDown || underWay <= (GameRules::IsEndlessCrateLevel() ? 1 : 0);
}

} // namespace

bool Game::HandleMovingTiles()
{
    const LevelDefinition& level = *GameRules::Rules;
    if (tilesMovedThisTurn)
        return false;
    if (level.HasHorizontallyMovingTiles())
        tilesMovedThisTurn = MoveTurtles(*this);
    if (!level.HasVerticallyMovingTiles())
        return tilesMovedThisTurn;

    int underWay = 0;
    for (const Ref<Tile>& tile : gb->GetVerticallyMovingUpTilesSortedByY()) {
        tilesMovedThisTurn = true;
        if (Climb(*this, tile))
            ++underWay;
    }
    // The column is tried only when a pirate is due, and the countdown restarts only if the tile
    // was added. The new pirate counts as under way for the crate test below.
    if (PirateIsDue(*this, underWay) && AddTileToRandomColumn(GameRules::LAYERID_PIRATE)) {
        tilesMovedThisTurn = true;
        ResetPirateChance(false);
        ++underWay;
    }
    if (MovingCrateIsDue(*this, underWay) && AddTileToRandomColumn(GameRules::LAYERID_DEBRIS)) {
        tilesMovedThisTurn = true;
        ResetMovingCrateCooldown(false);
    }
    return tilesMovedThisTurn;
}

bool Game::CheckForPiratesAtTop()
{
    bool shipGotThrough = false;
    // Runs backwards by index because RemoveTile is called inside the loop. The test before the
    // decrement also ends the loop at once for an empty list, although the index is unsigned.
    for (std::size_t i = gb->Destructibles.size(); i-- > 0;) {
        // A Ref of its own, so the tile is still held while it is being removed.
        const Ref<Tile> tile = gb->Destructibles[i];
        if (!tile->MovingTileReachedTopThisTurn)
            continue;
        // Only a pirate makes the result true; another tile that sails off just sets tilesRemoved.
        if (tile->IsPirate()) {
            ShowExplosionEffect(tile);
            shipGotThrough = true;
        } else {
            tilesRemoved = true;
        }
        gb->RemoveTile(tile);
    }
    return shipGotThrough;
}

} // namespace Island
