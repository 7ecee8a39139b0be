/*
 * Plays the eruptions of volcanoes, whales, turtles and orcas.
 * Game::CheckForVolcanoAndAnimalEruptions only asks whether something is due, while
 * Game::ShowEruptions makes a coroutine per erupting tile and hands it to SE_FlyingSurvivors. Such
 * a coroutine waits twice: riders are thrown between the two waits, and sound, effect and camera
 * shake follow the second. Tiles leave the board only after that, and the corners are updated
 * last, when the gaps exist. The coroutines take their Refs by value, because they carry on after
 * the function that started them has returned.
 */
#include "foundation/display/CameraController.h"
#include "foundation/effects/ObjectManager.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/util/Shuffle.h"
#include "level/board/GameBoard.h"
#include "level/layers/TileTurtle.h"
#include "level/layers/TileWhale.h"
#include "level/rules/GameRules.h"
#include "level/rules/GameState.h"
#include "level/tile/Tile.h"
#include "match/Game.h"
#include "match/powers/Power_FlyingSurvivors.h"

namespace Island {
namespace {

using Sound = SoundManager::EffectType;
using Utils::Direction;

/// Seconds at normal speed: until the survivors are thrown, and from then until the blast.
constexpr float kRumbleSeconds = 0.49f;
constexpr float kBlastSeconds = 0.01f;
constexpr float kShake = 4;

// A neighbour of the erupting tile, as an offset, with the direction in which its survivors are
// thrown. For a volcano at (4, 6), kEast means the cell (5, 6), whose survivors fly East.
struct Side {
    int X;
    int Y;
    Direction Away;
};

constexpr Side kNorth{0, 1, Direction::North};
constexpr Side kSouth{0, -1, Direction::South};
constexpr Side kEast{1, 0, Direction::East};
constexpr Side kWest{-1, 0, Direction::West};
constexpr Side kThrowOrder[] = {kNorth, kSouth, kEast, kWest};
constexpr Side kBlastOrder[] = {kWest, kEast, kSouth, kNorth};

// The speed is read when the wait begins: at a GameSpeed of 2, the 0.49 seconds of rumble last
// 0.245. A later change of speed does not alter a wait that is already running.
Wait ScaledSeconds(float seconds)
{
    return Seconds(seconds / GameState::GameSpeed);
}

Vec3 BlastPosition(const Tile& tile)
{
    return {Vec2(tile.Owner().LocalPosition()) + Vec2(0, 10), -50};
}

// clang-format off
bool VolcanoIsReady(const Ref<Tile>& t) { return t->IsVolcanoAndReadyToErupt(); }
bool WhaleIsReady(const Ref<Tile>& t) { return t->WhaleLayer && t->WhaleLayer->ReadyToEruptNow(); }
bool TurtleIsReady(const Ref<Tile>& t) { return t->TurtleLayer && t->TurtleLayer->ReadyToErupt(); }
bool OrcaIsReady(const Ref<Tile>& t) { return t->OrcaLayer && t->OrcaLayer->ReadyToEruptNow(); }
bool OrcaBursts(const Ref<Tile>& t) { return t->OrcaLayer && t->OrcaLayer->WillBeDestroyedThisTurn(); }
// clang-format on

Routine ShowVolcanoEruption(Ref<Game> game, Ref<Tile> volcano)
{
    // The cell is noted before the first wait, so that the throw and the blast work on the same
    // four neighbours.
    const int x = volcano->X();
    const int y = volcano->Y();
    for (const Side& side : kThrowOrder)
        game->SE_FlyingSurvivors->PrepTileForDestruction(x + side.X, y + side.Y);
    co_await ScaledSeconds(kRumbleSeconds);

    for (const Side& side : kThrowOrder)
        game->SE_FlyingSurvivors->HandleDestroyedTile(x + side.X, y + side.Y, side.Away);
    co_await ScaledSeconds(kBlastSeconds);

    Utils::soundManager->PlaySound(Sound::Dynamite);
    Utils::objectManager->PlayVolcanoEruptionEffect(BlastPosition(*volcano));
    game->CameraController->Shake(kShake);
    // The neighbours are looked up only now, so the blast takes whatever stands in these cells
    // after both waits, not what stood there when the rumble began.
    for (const Side& side : kBlastOrder)
        game->DestroyTile(game->gb->GetTile(x + side.X, y + side.Y));
    game->gb->RemoveTile(volcano);
    game->gb->UpdateAllCorners();
}

// The full cloud goes with an animal that dives and leaves the board; an orca that stays spouts
// without it.
void Spout(Game& game, const Tile& animal, bool showFullWaterCloud)
{
    Utils::soundManager->PlaySound(Sound::Whale);
    Utils::objectManager->PlayWaterExplosionEffect(BlastPosition(animal), showFullWaterCloud);
    game.CameraController->Shake(kShake);
}

/// The animal throws off its riders and dives.
Routine ShowAnimalEruption(Ref<Game> game, Ref<Tile> animal, Direction direction)
{
    game->SE_FlyingSurvivors->PrepTileForDestruction(animal->X(), animal->Y());
    co_await ScaledSeconds(kRumbleSeconds);

    game->SE_FlyingSurvivors->HandleDestroyedTile(animal->X(), animal->Y(), direction);
    co_await ScaledSeconds(kBlastSeconds);

    // Spout reads the animal's position, so it has to come before the tile is removed.
    Spout(*game, *animal, true);
    game->gb->RemoveTile(animal);
    game->gb->UpdateAllCorners();
}

// Not a coroutine itself: it only fixes the direction and passes on the routine. ShowEruptions
// also uses it for orcas that burst.
Routine ShowWhaleEruption(Ref<Game> game, Ref<Tile> whale)
{
    return ShowAnimalEruption(game, whale, Direction::WhaleNorth);
}

Routine ShowTurtleEruption(Ref<Game> game, Ref<Tile> turtle)
{
    return ShowAnimalEruption(game, turtle, Direction::TurtleNorth);
}

/// The orca tosses its riders to `destination`, if there is one, and stays.
Routine ShowSmallOrcaEruption(Ref<Game> game, Ref<Tile> orca, Ref<Tile> destination)
{
    co_await ScaledSeconds(kRumbleSeconds);
    if (destination)
        game->SE_FlyingSurvivors->HandleOrcaTile(*orca, *destination);
    co_await ScaledSeconds(kBlastSeconds);

    orca->OrcaLayer->StopWaterEffect();
    Spout(*game, *orca, false);
}

/// Every orca that will outlast this turn spouts, and passes its riders on to another.
void ShowOrcaEruptions(Game& game)
{
    // Those with riders lead both lists, so that a shuffle which moves every orca gives each of them a new one.
    TileList all;
    TileList withRiders;
    for (auto orca = game.gb->Orcas.rbegin(); orca != game.gb->Orcas.rend(); ++orca) {
        const Tile& tile = **orca;
        // An orca that bursts or sits beside an erupting volcano joins neither list, so it sends
        // no riders and is never picked as a destination.
        if (!tile.OrcaLayer || OrcaBursts(*orca) || game.gb->TileIsAdjacentToEruptingVolcano(tile.X(), tile.Y()))
            continue;
        // Orcas A and C with riders, B and D without, stored as A, B, C, D, give withRiders = A, C
        // and all = A, C, D, B. Riderless orcas spout at once with no destination, but remain in
        // `all` as places to land.
        if (tile.HasSurvivors()) {
            all.insert(all.begin(), *orca);
            withRiders.insert(withRiders.begin(), *orca);
        } else {
            all.push_back(*orca);
            game.SE_FlyingSurvivors->StartEruption(ShowSmallOrcaEruption(game, *orca, nullptr));
        }
    }

    if (!withRiders.empty())
        Utils::DerangedShuffle(all);
    // Both lists began with the same orcas in the same order, so index i pairs a sender with
    // whoever was shuffled into its old place. If `all` became C, D, B, A, the riders of A go to C
    // and those of C to D. `all` is never the shorter list.
    for (std::size_t i = 0; i < withRiders.size(); ++i)
        game.SE_FlyingSurvivors->StartEruption(ShowSmallOrcaEruption(game, withRiders[i], all[i]));
    // Runs even if no orca spouted. As ShowEruptions calls this only at 0, the count restarts at
    // ORCA_ERUPTTURNS.
    GameState::NextOrcaEruption += GameRules::ORCA_ERUPTTURNS;
}

} // namespace

// Passes each orca whether it carries survivors at this moment. A cancelled turn leaves the orcas
// as they were.
void Game::UpdateOrcas()
{
    if (!GameRules::Rules->Orcas || cancelledTurn)
        return;
    for (const Ref<Tile>& orca : gb->Orcas) {
        if (orca->OrcaLayer)
            orca->OrcaLayer->UpdateWhale(true, orca->HasSurvivors());
    }
}

bool Game::CheckForVolcanoAndAnimalEruptions() const
{
    using std::ranges::any_of;
    return any_of(gb->Volcanoes, VolcanoIsReady) || any_of(gb->Whales, WhaleIsReady) ||
           any_of(gb->Turtles, TurtleIsReady) || any_of(gb->Orcas, OrcaIsReady);
}

void Game::ShowEruptions()
{
    // `isReady` picks the tiles and `eruption` makes the routine, so a new kind of eruption needs
    // one of each with these signatures.
    const auto erupt = [this](const TileList& tiles, auto isReady, auto eruption) {
        for (auto tile = tiles.rbegin(); tile != tiles.rend(); ++tile) {
            if (isReady(*tile))
                SE_FlyingSurvivors->StartEruption(eruption(this, *tile));
        }
    };

    erupt(gb->Volcanoes, VolcanoIsReady, ShowVolcanoEruption);
    if (GameRules::Rules->Orcas && GameState::NextOrcaEruption == 0)
        ShowOrcaEruptions(*this);
    // These are the orcas that ShowOrcaEruptions passed over as bursting; they dive as whales do.
    erupt(gb->Orcas, OrcaBursts, ShowWhaleEruption);
    erupt(gb->Whales, WhaleIsReady, ShowWhaleEruption);
    erupt(gb->Turtles, TurtleIsReady, ShowTurtleEruption);
}

} // namespace Island
