/*
 * Compares the board with the other records of the same things and throws a Failure at the first
 * contradiction. Cells are checked against tiles and the tile pool, the lists by kind against the
 * tiles themselves, and survivors against the rescued, the dead and the puppets in use. It expects
 * a board at rest, as a tile that is swapping or merging is refused.
 */
#include "dev/board/BoardAudit.h"

#include "dev/Player.h"
#include "foundation/effects/ObjectManager.h"
#include "level/Rescues.h"
#include "level/board/GameBoard.h"
#include "level/rules/GameState.h"
#include "level/tile/Person_Game.h"
#include "level/tile/Tile.h"
#include "match/Game.h"

#include <set>

namespace Dev {

using namespace Island;

namespace {

constexpr float kPlacementTolerance = 0.01f;

template <class... Values>
void Require(bool holds, fmt::format_string<Values...> complaint, Values&&... values)
{
    // The complaint is formatted only on failure, but its arguments are evaluated either way, so
    // they must be valid even when the condition fails.
    if (!holds)
        throw Failure(fmt::format(complaint, std::forward<Values>(values)...));
}

void CheckTile(const Tile& tile, int x, int y)
{
    // How far the tile is from its place: the one at 2,3 belongs at (2, 3) times the tile size.
    const Vec2 offset = Vec2(tile.Owner().LocalPosition()) - Vec2(x, y) * Utils::TileSize;
    Require(tile.ActiveSelf(), "the tile at {},{} is back in its pool", x, y);
    Require(tile.X() == x && tile.Y() == y, "the tile at {},{} takes itself to be at {},{}", x, y, tile.X(), tile.Y());
    Require(glm::length(offset) < kPlacementTolerance, "the tile at {},{} is drawn {},{} off", x, y, offset.x,
            offset.y);
    Require(!tile.SwappingInProgress && tile.MatchID < 0, "the tile at {},{} is still moving or merging", x, y);
    Require(!tile.IsBroken(), "the broken tile at {},{} is still there", x, y);
    // A layer must be there exactly when the tile is of its kind, so both a missing layer and one
    // left from an earlier use are found. Crates and debris share the Crate layer. A propeller is
    // allowed on debris alone, but debris may lack one.
    Require(tile.IsVolcano() == bool(tile.VolcanoLayer) && tile.IsWhale() == bool(tile.WhaleLayer) &&
                tile.IsTurtle() == bool(tile.TurtleLayer) && tile.IsOrca() == bool(tile.OrcaLayer) &&
                (tile.IsCrate() || tile.IsDebris()) == bool(tile.Crate) && (tile.IsDebris() || !tile.Propeller),
            "the tile of type {} at {},{} has the layers of another kind", tile.TypeID(), x, y);
}

void CheckCells(const GameBoard& board)
{
    std::size_t cells = 0;
    for (int x = 0; x < GameRules::MAX_GRID_SIZE; ++x) {
        for (int y = 0; y < GameRules::MAX_GRID_SIZE; ++y) {
            if (!board.ActiveTiles[x][y])
                continue;
            Require(board.TileExistsAt(x, y), "the cell {},{} is empty", x, y);
            CheckTile(*board.GetTile(x, y), x, y);
            ++cells;
        }
    }
    // The loop passes over inactive cells, so this count is what finds a stray tile: 81 cells with
    // 82 tiles in use means that one was never given back.
    const std::size_t inUse = Utils::objectManager->MC_Tile.GetAllActive().size();
    Require(inUse == cells, "{} tiles are in use for {} cells", inUse, cells);
}

void CheckKindList(const GameBoard& board, std::string_view name, const TileList& list, bool (Tile::*isOfKind)() const)
{
    // A covered tile is listed as destructible and nothing else.
    const TileList expected = board.TilesWhere([&](const Tile& tile) {
        // A covered whale is thus expected in Destructibles and must be missing from Whales. The
        // list is recognised by its address, so callers have to pass the board's own and not a
        // copy.
        return (tile.*isOfKind)() && (&list == &board.Destructibles || !tile.IsDestructible());
    });
    // Order is free, but a missing, surplus or doubled entry fails.
    Require(std::ranges::is_permutation(list, expected), "{} lists {} tiles, and the board has {}", name, list.size(),
            expected.size());
}

} // namespace

BoardAudit::BoardAudit()
{
    // Deaths are counted from here on, so the audit must exist before the first survivor dies, or
    // the total in CheckSurvivors will not add up.
    Utils::SurvivorDied.Subscribe(this, [this](Vec3) { ++_deaths; });
}

void BoardAudit::Check() const
{
    const GameBoard& board = *Utils::game->gb;
    // Comes first, so that the later checks can rely on a tile in each active cell.
    CheckCells(board);
    CheckKindList(board, "Destructibles", board.Destructibles, &Tile::IsDestructible);
    CheckKindList(board, "Volcanoes", board.Volcanoes, &Tile::IsVolcano);
    CheckKindList(board, "Whales", board.Whales, &Tile::IsWhale);
    CheckKindList(board, "Turtles", board.Turtles, &Tile::IsTurtle);
    CheckKindList(board, "Orcas", board.Orcas, &Tile::IsOrca);
    CheckSurvivors();
}

void BoardAudit::CheckSurvivors() const
{
    const GameBoard& board = *Utils::game->gb;
    // The ids of the living, both rescued and in sight. A survivor who is both counts once.
    std::set<int> known;
    for (const SurvivorDefinition& rescued : Rescues::Survivors())
        Require(known.insert(rescued.SurvivorID).second, "survivor {} was rescued twice", rescued.SurvivorID);

    // Some who are counted as rescued stay in sight: in the boat, or with their thumbs up.
    std::set<const Person_Game*> inSight;
    const auto see = [&](const std::vector<Ref<Person_Game>>& people) {
        for (const Ref<Person_Game>& person : people) {
            const int id = person->Definition.SurvivorID;
            Require(person->ActiveSelf(), "survivor {} is back in the pool", id);
            Require(inSight.insert(person.Get()).second, "survivor {} is in two places", id);
            // The result is ignored on purpose, since the id may be there from the rescued. Two
            // puppets with one id are still found, as the final sum is then too small.
            known.insert(id);
        }
    };
    see(board.SurvivorsNotOnTiles);
    board.ForEachTile([&](const Tile& tile) {
        see(tile.Survivors);
        see(tile.SurvivorsEnteringShelter);
    });

    // A puppet that is in use but in none of the lists above shows up here.
    const std::size_t inUse = Utils::objectManager->MC_PeopleGame.GetAllActive().size();
    Require(inUse == inSight.size(), "{} puppets are in use for {} survivors", inUse, inSight.size());
    const int appeared = GameState::TotalSurvivorsIncludingDeadAndRescued;
    // With 3 rescued, one of them still in the boat, 4 others in sight and 2 dead, there are 5
    // puppets and 7 known ids, and 7 + 2 must equal the 9 who appeared.
    Require(std::ssize(known) + _deaths == appeared, "of {} survivors {} are alive and {} dead", appeared, known.size(),
            _deaths);
}

} // namespace Dev
