/*
 * Turns pointer input into swaps, selections and aimed power-ups, and sets up the swap animations.
 * HandleTileTouch, called while the board waits for the player, passes a press, hold or release on
 * to Press, Drag or Release, which share the touch_ fields. A swap comes either from dragging onto
 * a neighbour or from tapping two neighbours in turn; both end in StartSwap. The grid is exchanged
 * first and StepSwapping then moves the tiles, with StartReverseSwap undoing the exchange when
 * nothing matched.
 */
#include "engine/input/Input.h"
#include "engine/text/Localisation.h"
#include "foundation/Layers.h"
#include "foundation/animation/AnimationUtils.h"
#include "foundation/display/CameraController.h"
#include "foundation/effects/ObjectManager.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/util/SceneUtils.h"
#include "level/board/GameBoard.h"
#include "level/rules/GameState.h"
#include "level/tile/Tile.h"
#include "match/Game.h"
#include "match/ShellLink.h"

namespace Island {
namespace {

using GameState::TutorialType;

constexpr float kWiggleSeconds = 0.3f;

Ref<Tile> TileUnderPointer(const Game& game)
{
    return Game::GetTouchedTile(*game.Camera_Game, Input::PointerPosition(), Layers::Tile);
}

/// A power-up would spoil the board that a board lesson's swaps were laid out for: the touch is an ordinary one.
bool LessonRefusesPowerUps()
{
    return GameState::TutorialIsActive() && !GameState::ActiveTutorialIsSpecialPower();
}

// With neither tutorial tile set, anything goes, even no tile. Otherwise the null test matters:
// with only one of them set, a touch that hit no tile would equal the empty other one.
bool IsAllowed(const Game& game, const Ref<Tile>& tile)
{
    if (!game.TutorialTile1 && !game.TutorialTile2)
        return true;
    return tile && (tile == game.TutorialTile1 || tile == game.TutorialTile2);
}

/// The player has aimed a power-up at the tile that its tutorial points at.
void AdvancePowerUpTutorial(Game& game, const Tile& target)
{
    game.TutorialTile1 = nullptr;
    ShellLink::CloseAllTutorials();

    const TutorialType tutorial = GameState::CurrentTutorial();
    const bool praises = tutorial == TutorialType::Special_Magnet || tutorial == TutorialType::Special_Shuffle;
    if (praises)
        Utils::objectManager->ShowTextEffect_Game(Vec2(target.Owner().WorldPosition()) + Vec2(0, 20),
                                                  Localisation::Get("Game/Great"));
    // Other tutorials stay current: StepDynamite still asks for CurrentTutorial() when its fuse
    // has burnt down.
    if (praises || tutorial == TutorialType::Special_Rocket || tutorial == TutorialType::Special_Rocket_OLD)
        GameState::EndCurrentTutorial();
    if (tutorial == TutorialType::Special_Magnet) {
        game.CountMatchesAvailable();
        game.counterUntilMatchSuggestion = game.timeUntilMatchSuggestion;
    }
}

void AimPowerUp(Game& game)
{
    const Ref<Tile> tile = TileUnderPointer(game);
    // Read first, because AdvancePowerUpTutorial may end the tutorial before the camera update
    // below depends on it.
    const bool taught = GameState::TutorialIsActive();
    if (taught) {
        if (!tile || tile != game.TutorialTile1)
            return;
        AdvancePowerUpTutorial(game, *tile);
    }
    game.HandleUsingSpecial(tile);
    game.ClearActiveTouch();
    if (taught)
        game.UpdateCameraPositionAndZoom(true);
}

void Press(Game& game)
{
    ShellLink::DeselectAllGameUI();
    const Ref<Tile> tile = TileUnderPointer(game);
    // Closing the options drawer gives the board its room back: this press only closed it.
    if (!game.BoardIsSettled() || !IsAllowed(game, tile)) {
        game.ClearActiveTouch();
        return;
    }
    // touch_lastTileSelected is left alone, so that Release can pair this tile with the one tapped
    // before.
    game.touch_startingTile = tile;
    game.touch_currentTile = nullptr;
    game.touch_currentlyValid = static_cast<bool>(tile);
}

void Drag(Game& game)
{
    // Local copies, because ClearActiveTouch empties the fields before the swap or the wiggle
    // needs them.
    const Ref<Tile> from = game.touch_startingTile;
    const Ref<Tile> to = game.touch_currentTile = TileUnderPointer(game);
    if (to == from)
        return;

    // Leaving the first tile settles the drag, whatever comes of it: with the touch cleared, the
    // rest of the hold does nothing.
    game.ClearActiveTouch();
    if (!to)
        game.StartRoutine(game.WiggleTile(from));
    else if (IsAllowed(game, to) && Game::TilesAreAdjacent(*from, *to))
        game.StartSwap(from, to);
}

void Release(Game& game)
{
    const Ref<Tile> earlier = game.touch_lastTileSelected;
    const Ref<Tile> tapped = game.touch_startingTile;
    // A second tap on the selected tile keeps it selected.
    if (earlier == tapped)
        return;

    game.ClearUserSelection();
    // Press marks a touch valid only on a tile, so tapped is not null here; earlier is null on a
    // first tap.
    if (earlier && Game::TilesAreAdjacent(*earlier, *tapped)) {
        game.ClearActiveTouch();
        game.StartSwap(earlier, tapped);
    } else {
        game.touch_lastTileSelected = game.UserTile1 = tapped;
    }
}

/// Only in the grid: the tiles keep their own coordinates.
void ExchangeCells(GameBoard& board, const Ref<Tile>& a, const Ref<Tile>& b)
{
    board.ChangeTilePosition(a->X(), a->Y(), b);
    board.ChangeTilePosition(b->X(), b->Y(), a);
}

} // namespace

void Game::HandleTileTouch()
{
    if (!BoardIsSettled()) {
        ClearActiveTouch();
        return;
    }
    if (Input::PointerPressed()) {
        if (ShellLink::UsingSpecial() && !LessonRefusesPowerUps())
            AimPowerUp(*this);
        else if (Utils::DidTouchedUI())
            touch_currentlyValid = false; // Or sliding off the button would drag a tile that was tapped earlier.
        else
            Press(*this);
    } else if (touch_currentlyValid && Input::PointerHeld()) {
        Drag(*this);
    } else if (touch_currentlyValid && Input::PointerReleased()) {
        Release(*this);
    }
}

bool Game::BoardIsSettled() const
{
    return !CameraController || CameraController->IsSettled();
}

Ref<Tile> Game::GetTouchedTile(const Camera& camera, Vec2 touchPosition, Layer layer)
{
    const Ref<Node> target = TouchHelper::GetTouchedTarget(camera, touchPosition, layer);
    // The node that was hit may be a child of the tile, hence the search upwards.
    return target ? target->GetInParents<Tile>() : nullptr;
}

bool Game::TilesAreAdjacent(const Tile& t1, const Tile& t2)
{
    return t1.IsAdjacent(t2);
}

void Game::StartSwap(Ref<Tile> tile1, Ref<Tile> tile2)
{
    UserTile1 = tile1;
    UserTile2 = tile2;
    StartUserSwap();
}

void Game::StartUserSwap()
{
    Utils::soundManager->PlaySound(SoundManager::EffectType::TileMoveForwards);
    // A swap that no hand asked for must not take the praise of one that a closed step had armed.
    if (!TutorialTile1 || !TutorialTile2)
        ShellLink::TakeScriptedSwap();
    TutorialTile1 = TutorialTile2 = nullptr;

    ExchangeCells(*gb, UserTile1, UserTile2);
    // Taken before UserTile1 is set up for its new cell, so that UserTile2 is given the old one:
    // tiles at (2, 3) and (3, 3) trade places.
    const Pair cell1{UserTile1->X(), UserTile1->Y()};
    UserTile1->SetupSwapPositions(UserTile2->Owner().LocalPosition(), UserTile2->X(), UserTile2->Y());
    UserTile2->SetupSwapPositions(UserTile1->Owner().LocalPosition(), cell1.X, cell1.Y);

    gb->UpdateAllCorners();
    ChangeState(TileState::SwappingTiles);
    ShellLink::HideTutorialHands();
}

void Game::StartReverseSwap()
{
    Utils::soundManager->PlaySound(SoundManager::EffectType::TileMoveBackwards);

    // This relies on the tiles' coordinates naming the cells they were swapped into: the same
    // exchange then puts the grid back. It has to come before the setups below, which send the
    // tiles to their former cells.
    ExchangeCells(*gb, UserTile1, UserTile2);
    const Pair cell1{UserTile1->X(), UserTile1->Y()};
    UserTile1->SetupReversePositions(UserTile2->X(), UserTile2->Y());
    UserTile2->SetupReversePositions(cell1.X, cell1.Y);
    ChangeState(TileState::ReversingSwap);
}

void Game::ClearUserSelection()
{
    UserTile1 = UserTile2 = nullptr;
}

// Also forgets the tile tapped earlier, so the next tap starts a new pair.
void Game::ClearActiveTouch()
{
    touch_currentlyValid = false;
    touch_startingTile = touch_currentTile = touch_lastTileSelected = nullptr;
}

// The tile is passed by value, so the coroutine keeps its own reference across the wait. By then
// the tile may be gone or inactive, so it is tested before its flag is reset.
Routine Game::WiggleTile(Ref<Tile> t)
{
    t->SwappingInProgress = true;
    gb->UpdateAllCorners();
    AnimationUtils::WiggleTile(t);
    co_await Seconds(kWiggleSeconds);
    if (t && t->ActiveSelf()) {
        t->SwappingInProgress = false;
        gb->UpdateAllCorners();
    }
}

} // namespace Island
