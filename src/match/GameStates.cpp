/*
 * Advances the board's state machine by one step per call of StepState, which runs the handler of
 * the current TileState. Timed states share stateCounter, which Count raises towards 1 and which
 * animations also take as their progress. A swap that matches goes on to removing and dropping,
 * and repeats those two until nothing matches; a normal turn may then add eruptions and forced
 * moves before EndTurn hands the board back. normalTurn carries through that chain whether the
 * player's swap started it, and so whether the turn counts.
 */
#include "engine/text/Culture.h"
#include "foundation/effects/ObjectManager.h"
#include "level/board/GameBoard.h"
#include "level/rules/GameRules.h"
#include "level/rules/GameState.h"
#include "level/tile/Tile.h"
#include "match/Game.h"
#include "match/LessonHands.h"
#include "match/ShellLink.h"
#include "match/powers/Power_Dynamite.h"
#include "match/powers/Power_FlyingSurvivors.h"
#include "match/powers/Power_Magnet.h"
#include "match/powers/Power_Rockets.h"

namespace Island {
namespace {

constexpr float kFuseSeconds = 2.5f;
constexpr float kWaitAfterDynamite = 1.25f;
/// The dynamite's lesson shows its swap once the blast's tiles have come down.
constexpr float kSwapHandAfterBlast = 2;
constexpr float kWaitForEruptions = 0.6f;
/// A sped-up eruption still takes a few frames.
constexpr float kExtraWaitWhenFast = 0.1f;
constexpr float kSoonestHintAfterReversal = 0.1f;
/// How long a lesson's board may wait with neither the guide nor a hand on show.
constexpr float kLessonResumeSeconds = 1;

/// The player has made the match that a tutorial was waiting for. The step that asked for it has been closed by
/// then, so the swap remembers it.
void CloseTutorialStep(const GameBoard& board)
{
    const auto swap = ShellLink::TakeScriptedSwap();
    if (!swap)
        return;
    if (!swap->Praise.empty()) {
        // An empty cell only loses the praise; the tutorial is closed all the same.
        if (const Ref<Tile> tile = board.GetTile(swap->PraiseCell.X, swap->PraiseCell.Y))
            Utils::objectManager->ShowTextEffect_Game(Vec2(tile->Owner().LocalPosition()) + Vec2(0, 45),
                                                      Culture::ToUpper(swap->Praise));
    }
    if (swap->Step == TutorialMessage::Food_CreateShelter)
        GameState::EndCurrentTutorial();
    ShellLink::CloseAllTutorials();
}

/// Half-way through their move, ships meet the mines of the tiles that come down past them.
void DetonateMines(Game& game)
{
    TileList& moving = game.ForcedSwapTiles;
    // Runs from the end, so that erasing a broken ship does not shift those still to be visited.
    // Each ship is paired with the tile after it in the list; the last entry has none and passes
    // nullptr.
    for (std::size_t i = moving.size(); i-- > 0;) {
        const Ref<Tile> ship = moving[i];
        if (!ship->IsPirate() || ship->PirateDamageDuringMove <= 0)
            continue;
        game.DamagePirateFromMine(ship, i + 1 < moving.size() ? moving[i + 1] : nullptr, ship->PirateDamageDuringMove);
        if (ship->IsBroken()) {
            game.BreakTile(ship);
            game.gb->RemoveTile(ship);
            moving.erase(moving.begin() + static_cast<std::ptrdiff_t>(i));
            // Makes StepForcedSwapping drop tiles into the gap instead of ending the turn.
            game.tilesRemoved = true;
        }
    }
}

} // namespace

void Game::StepState()
{
    switch (CurrentTileState) {
    case TileState::WaitingForUser: StepWaitingForUser(); break;
    case TileState::SwappingTiles: StepSwapping(); break;
    case TileState::ReversingSwap: StepReversingSwap(); break;
    case TileState::RemovingMatches: StepRemovingMatches(); break;
    case TileState::DroppingTiles: StepDropping(); break;
    case TileState::TileAboutToErupt: StepAboutToErupt(); break;
    case TileState::SurvivorsFlying: StepSurvivorsFlying(); break;
    case TileState::ForcedSwappingTiles: StepForcedSwapping(); break;
    case TileState::Shuffling: StepShuffling(); break;
    case TileState::SpecialAction_Dynamite: StepDynamite(); break;
    case TileState::SpecialAction_Rockets:
        if (SE_Rockets->FinishedAnimation) {
            normalTurn = false;
            StartDropping();
        }
        break;
    case TileState::SpecialAction_Magnet:
        if (SE_Magnet->FinishedAnimation)
            ChangeState(TileState::WaitingForUser);
        break;
    case TileState::SurvivorRescueInProgress:
        if (!gb->SurvivorsRescueInProgress())
            ChangeState(TileState::WaitingForUser);
        break;
    case TileState::Setup:
    case TileState::WaitingForUser_SpecialAction:
    case TileState::Paused:
    case TileState::GameOver_Scoring:
    case TileState::GameOver: break;
    }
}

// The rate is the inverse of the duration in seconds, given a counter that starts at 0. The clamp
// keeps animations from overshooting: at a rate of 4 and frames of 0.1 s the counter goes 0.4,
// 0.8, 1.
bool Game::Count(float rate)
{
    stateCounter = std::min(1.0f, stateCounter + Time::Delta() * rate);
    return stateCounter >= 1;
}

// Used for matches made by a swap or a forced move. Those found after a drop or a shuffle enter
// RemovingMatches without AddExtraTiles.
void Game::StartRemovingMatches()
{
    AddExtraTiles();
    ChangeState(TileState::RemovingMatches);
    gb->UpdateAllCorners();
}

void Game::StartDropping()
{
    ReplaceTiles();
    ChangeState(TileState::DroppingTiles);
}

void Game::EndTurn(bool wasNormalTurn)
{
    TurnCompleted(wasNormalTurn);
    ChangeState(TileState::WaitingForUser);
}

void Game::StepWaitingForUser()
{
    // Checked here, with the board at rest, so a cascade under way is played to its end first.
    if (GameRules::GameMode() == Utils::GameMode::Time && GameState::TimeRemaining() <= 0) {
        GameOver(false, false, kForcedEndDelay, false);
        return;
    }
    if (counterUntilMatchSuggestion > 0) {
        counterUntilMatchSuggestion -= Time::Delta();
        if (counterUntilMatchSuggestion <= 0)
            HighlightSuggestedMatch();
    }
    // A board lesson accepts only its own swap, so whatever closed its hand or its step, they come back.
    if (GameState::TutorialIsActive() && !GameState::ActiveTutorialIsSpecialPower()) {
        lessonIdleSeconds = ShellLink::LessonIsOnShow() ? 0 : lessonIdleSeconds + Time::Delta();
        if (lessonIdleSeconds >= kLessonResumeSeconds) {
            ShellLink::ResumeLesson();
            lessonIdleSeconds = 0;
        }
    }
    if (Utils::TestMode && GameState::AutoPlay)
        SwapAutomatically();
    else
        HandleTileTouch();
}

void Game::StepSwapping()
{
    const bool arrived = Count(swapSpeed);
    UserTile1->UpdateSwapPosition(stateCounter);
    UserTile2->UpdateSwapPosition(stateCounter);
    if (!arrived)
        return;

    // StartUserSwap has already exchanged the grid, so the check sees the board as swapped.
    if (!CheckForMatches(false, false)) {
        StartReverseSwap();
        return;
    }
    ClearSuggestedMatch();
    CloseTutorialStep(*gb);
    StartRemovingMatches();
    normalTurn = true;
    GameState::TurnBegun(true);
}

void Game::StepReversingSwap()
{
    const bool arrived = Count(swapSpeed);
    UserTile1->UpdateSwapPosition(stateCounter);
    UserTile2->UpdateSwapPosition(stateCounter);
    if (!arrived)
        return;

    ClearUserSelection();
    // CheckForWhirlpoolRotate returns early on this flag, so a swap that failed neither warns nor
    // rotates.
    cancelledTurn = true;
    ChangeState(TileState::WaitingForUser, true);
    // The way there and back counts towards the hint.
    if (counterUntilMatchSuggestion > 0) {
        // Two trips of 1 / swapSpeed seconds each: at a speed of 4 that takes off 0.5. A counter
        // of 0.4 would fall to -0.1, which StepWaitingForUser ignores, and the hint would be lost;
        // hence the small positive value.
        counterUntilMatchSuggestion -= 2 / swapSpeed;
        if (counterUntilMatchSuggestion <= 0)
            counterUntilMatchSuggestion = kSoonestHintAfterReversal;
    }
    gb->UpdateAllCorners();
}

void Game::StepRemovingMatches()
{
    if (Count(matchSpeed)) {
        ChangeState(TileState::DroppingTiles);
        RemoveMatches(false);
        return;
    }
    for (MatchSet& set : matches)
        set.HighlightMatch(stateCounter);
}

void Game::StepDropping()
{
    const bool landed = Count(dropSpeed);
    gb->UpdateAllPositions(stateCounter);
    if (!landed)
        return;

    gb->UpdateAllCorners();
    // A cascade goes back to removing with normalTurn untouched, so the turn is settled once,
    // after the last drop.
    if (CheckForMatches(false, true)) {
        ChangeState(TileState::RemovingMatches);
        return;
    }
    if (!normalTurn) {
        EndTurn(false);
        return;
    }

    UpdateOrcas();
    // Eruptions go before moving tiles. They end in another drop, which comes back here, so the
    // forced moves get their chance on a later pass.
    if (CheckForVolcanoAndAnimalEruptions()) {
        ChangeState(TileState::TileAboutToErupt);
    } else if (HandleMovingTiles()) {
        ChangeState(TileState::ForcedSwappingTiles);
        gb->UpdateAllCorners();
    } else {
        EndTurn(true);
    }
}

void Game::StepAboutToErupt()
{
    if (gb->SurvivorsRescueInProgress())
        return;
    // Asked after the rescues are over, since a win ends the turn without the eruption.
    if (CheckForGameWon()) {
        EndTurn(true);
        return;
    }
    ShowEruptions();
    // At a GameSpeed of 2 this is 0.6 / 2 + 0.1 = 0.4 seconds.
    waitCounter = kWaitForEruptions / GameState::GameSpeed + (GameState::GameSpeed > 1 ? kExtraWaitWhenFast : 0);
    ChangeState(TileState::SurvivorsFlying);
}

void Game::StepSurvivorsFlying()
{
    const bool waitedEnough = Count(GameState::GameSpeed);
    // UpdateFlyingSurvivors stands first so that it runs in each frame of this state; behind
    // waitedEnough it would be skipped until the wait was over.
    if (SE_FlyingSurvivors->UpdateFlyingSurvivors() && waitedEnough)
        StartDropping();
}

void Game::StepForcedSwapping()
{
    const bool wasBeforeHalfway = stateCounter < 0.5f;
    const bool arrived = Count(forcedSwapSpeed);
    // True in one frame of the move, even if a long frame jumps from 0.4 to 1. The mines go before
    // the loop below, as they may erase from the list that it walks.
    if (wasBeforeHalfway && stateCounter >= 0.5f)
        DetonateMines(*this);
    for (const Ref<Tile>& tile : ForcedSwapTiles)
        tile->UpdateSwapPosition(stateCounter);
    if (!arrived)
        return;

    // The order decides: pirates at the top end the game even if tiles have matched, and gaps are
    // filled before matches are looked for.
    if (CheckForPiratesAtTop())
        GameOver(false, false, kForcedEndDelay, false);
    else if (tilesRemoved)
        StartDropping();
    else if (CheckForMatches(false, false))
        StartRemovingMatches();
    else
        EndTurn(normalTurn);
    gb->UpdateAllCorners();
}

void Game::StepShuffling()
{
    if (shuffleWiggleCounter > 0) {
        shuffleWiggleCounter -= Time::Delta();
        return;
    }
    const bool arrived = Count(shuffleSpeed);
    gb->UpdateAllPositions(stateCounter);
    if (!arrived)
        return;

    gb->UpdateAllCorners();
    if (CheckForMatches(false, true)) {
        ClearSuggestedMatch();
        ChangeState(TileState::RemovingMatches);
    } else {
        // Goes straight to waiting, not through EndTurn, so a shuffle or rotation without matches
        // moves no countdown.
        ChangeState(TileState::WaitingForUser);
    }
}

void Game::StepDynamite()
{
    if (!Count(1 / kFuseSeconds))
        return;

    if (SpecialActionTile) {
        ShowExplosionEffect(SpecialActionTile);
        DestroyTile(SpecialActionTile);
    }
    normalTurn = false;
    StartDropping();
    waitCounter = kWaitAfterDynamite;
    SE_Dynamite->Hide();
    // Null means that the tutorial has no such swap, and then no hand is shown.
    if (const LessonHands::Swap* swap = LessonHands::SwapAfterBlast(GameState::CurrentTutorial()))
        ShellLink::ShowHandForSwap(swap->From, swap->To, "", kSwapHandAfterBlast);
}

} // namespace Island
