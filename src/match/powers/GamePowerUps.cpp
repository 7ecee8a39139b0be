/*
 * Applies the selected power-up to the tile that the player picked. Game::HandleUsingSpecial
 * checks the choice, and Game::UsePowerUp starts the matching effect and moves the game into the
 * state or routine that carries it on. Game::HideEffects puts the shared effects away again.
 */
#include "level/rules/GameState.h"
#include "level/tile/Tile.h"
#include "match/Game.h"
#include "match/ShellLink.h"
#include "match/powers/PowerUpRules.h"
#include "match/powers/Power_Dynamite.h"
#include "match/powers/Power_FlyingSurvivors.h"
#include "match/powers/Power_Magnet.h"
#include "match/powers/Power_Rockets.h"
#include "match/powers/Power_Shuffle.h"
#include "progress/PlayerSave.h"

namespace Island {
namespace {

using Power = Utils::SpecialPowerType;

constexpr float kOldRocketWait = 1.25f;

} // namespace

void Game::HandleUsingSpecial(Ref<Tile> tile)
{
    // Without a tile the board selection is cleared, but the power-up stays selected for another
    // try.
    ClearUserSelection();
    if (!tile)
        return;
    const Power type = ShellLink::SelectedPowerUp();
    // IsValidTarget comes last because it shows a text when it refuses; the earlier tests fail
    // silently.
    if (type != Power::None && Utils::playerSave->AllowPowerUp(type) && Utils::IsValidTarget(*tile, type)) {
        UsePowerUp(type, *tile);
        // Reached only after use, so a refused target costs nothing. It must precede the
        // deselection below, which would drop the selection it spends.
        ShellLink::SpendSelectedPowerUp();
    }
    ShellLink::DeselectAllGameUI();
}

void Game::UsePowerUp(Power type, Tile& tile)
{
    SpecialActionTile = tile;
    // Only the magnet leaves every tile in its place, and so the hint true.
    if (type != Power::Magnet)
        ClearSuggestedMatch();

    switch (type) {
    case Power::Dynamite:
        SE_Dynamite->Show(tile);
        ChangeState(TileState::SpecialAction_Dynamite);
        break;
    case Power::Shuffle:
        SE_Shuffle->Show(tile);
        StartRoutine(TornadoShuffleBoard());
        break;
    // The one power-up without an effect of its own: the tiles are replaced here and the board
    // goes straight to dropping.
    case Power::RocketOLD:
        ReplaceTiles();
        ChangeState(TileState::DroppingTiles);
        waitCounter = kOldRocketWait;
        break;
    case Power::Rocket:
        SE_Rockets->Show(tile);
        ChangeState(TileState::SpecialAction_Rockets);
        break;
    case Power::Magnet:
        tile.TakeSurvivorsWithMagnet();
        SE_Magnet->Show(tile);
        ChangeState(TileState::SpecialAction_Magnet);
        break;
    // Leaves before the turn is marked, so no turn begins.
    case Power::None: return;
    }
    // Using a power-up begins a turn, but not a normal one.
    normalTurn = false;
    GameState::TurnBegun(false);
}

void Game::HideEffects()
{
    SE_Dynamite->Hide();
    SE_Magnet->Hide();
    SE_Rockets->Hide();
    SE_Shuffle->Hide();
    // This effect is built active and stays so, hence a reset instead of a Hide.
    SE_FlyingSurvivors->Reset();
}

} // namespace Island
