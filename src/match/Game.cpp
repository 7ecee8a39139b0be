/*
 * Drives a level frame by frame. Unless the game is paused, Update first lets waitCounter run out,
 * then moves the level's clock and the state machine on by one step. ChangeState enters a state
 * with its progress at 0, but leaves a return to the player to ReturnToPlayer, which may choose
 * another state. The other methods fit the camera to the board, space out its messages and let
 * auto-play swap the current hint.
 */
#include "match/Game.h"

#include "engine/input/Input.h"
#include "engine/render/SlicedSprite.h"
#include "foundation/display/CameraController.h"
#include "foundation/effects/ObjectManager.h"
#include "foundation/effects/TextEffect.h"
#include "level/Rescues.h"
#include "level/board/GameBoard.h"
#include "level/rules/GameRules.h"
#include "level/rules/GameState.h"
#include "match/ShellLink.h"

namespace Island {
namespace {

/// A message may appear this long before the previous one has faded.
constexpr float kMessageOverlap = 0.5f;
constexpr float kZoomToFit = -1;

} // namespace

void Game::Awake()
{
    Utils::SurvivorDied.Subscribe(this, &Game::Utils_SurvivorDied);
    Utils::MenuRefresh.Subscribe(this, &Game::Utils_MenuRefresh);
    GameState::TurnsRemainingChanged.Subscribe(this, &Game::WithdrawStaleTurnWarning);
    for (const Ref<TextEffect>& message : BoardMessages())
        message->Appeared.Subscribe(this, &Game::StandClearOfOtherMessages);
    Rescues::SurvivorAdded.Subscribe(this, &Game::Cheer);
    if (Utils::objectManager)
        Utils::objectManager->SetBoardMessages(BoardMessages());
    FlashScreen->SetActive(false);
}

void Game::Update()
{
    // These two come before the pause check, so they go on while the game is paused.
    gb->UpdateAnimations();
    KeepMessagesClearOfCheers();
    if (Utils::Paused)
        return;

    // The clock and the state both stand still during a wait. With 0.01 left and a frame of 0.016,
    // the counter ends at -0.006 and the state steps in the next frame.
    if (waitCounter > 0) {
        waitCounter -= Time::Delta();
    } else {
        const bool againstTheClock = GameRules::GameMode() == Utils::GameMode::Time && LevelIsInPlay();
        if (againstTheClock && !ShellLink::GuideIsVisible() && !ShellLink::ObjectivesAreOpen())
            GameState::UpdateTimeRemaining(Time::Delta());
        StepState();
    }

    if (Utils::TestMode && Input::KeyPressed(Key::A))
        ToggleAutoPlay();
}

void Game::ChangeState(TileState newState, bool preventSuggestionCounterReset)
{
    // Returns before CurrentTileState and stateCounter are touched, as the state that follows is
    // not settled yet.
    if (newState == TileState::WaitingForUser) {
        ReturnToPlayer(preventSuggestionCounterReset);
        return;
    }
    if (newState == TileState::GameOver_Scoring || newState == TileState::GameOver)
        ClearSuggestedMatch();
    CurrentTileState = newState;
    stateCounter = 0;
}

Routine Game::ChangeStateWithDelay(TileState newState, float delay)
{
    co_await Seconds(delay);
    ChangeState(newState);
}

bool Game::LevelIsInPlay() const
{
    return CurrentTileState != TileState::Setup && CurrentTileState != TileState::Paused &&
           CurrentTileState != TileState::GameOver_Scoring && CurrentTileState != TileState::GameOver;
}

void Game::UpdateAnimationSpeed(float speed)
{
    // At speed 1 a match takes 1/4 second and a drop 1/2; speed 2 halves both.
    gameSpeed = speed;
    matchSpeed = 4 * speed;
    swapSpeed = 5 * speed;
    forcedSwapSpeed = 4 * speed;
    dropSpeed = 2 * speed;
    shuffleSpeed = 1.5f * speed;
}

void Game::UpdateCameraPositionAndZoom(bool animate)
{
    gb->UpdateCameraPositionAndZoom(*CameraController, animate, kZoomToFit);
}

void Game::KeepBoardAbove(RoomFor holder, std::optional<float> floor)
{
    KeepBoardAbove(holder, floor, GameBoard::kCameraSpeed);
}

void Game::KeepBoardAbove(RoomFor holder, std::optional<float> floor, float speed)
{
    // The floor is handed over before IsInGame is asked, so the controller learns of it outside a
    // level too.
    if (CameraController && CameraController->SetBoardFloor(holder, floor) && Utils::IsInGame())
        gb->UpdateCameraPositionAndZoom(*CameraController, true, kZoomToFit, speed);
}

void Game::Utils_MenuRefresh(bool startupRefresh)
{
    if (!startupRefresh && gb->ActiveSelf())
        UpdateCameraPositionAndZoom(false);
}

float Game::GetTextEffectDelay(Ref<TextEffect> thisEffect) const
{
    // Starting at 0 keeps the delay from going negative: others with 2 and 0.3 seconds left give
    // 1.5 and -0.2, so the wait is 1.5.
    float delay = 0;
    for (const Ref<TextEffect>& other : BoardMessages()) {
        if (other != thisEffect)
            delay = std::max(delay, other->TimeUntilFinished() - kMessageOverlap);
    }
    return delay;
}

void Game::HideMessages()
{
    for (const Ref<TextEffect>& message : BoardMessages())
        message->Hide();
    KeepTurnWarning(nullptr);
}

void Game::ToggleAutoPlay()
{
    if (GameState::AutoPlay) {
        GameState::TurnOffAutoPlay();
        return;
    }
    GameState::TurnOnAutoPlay();
    SwapAutomatically();
}

void Game::SwapAutomatically()
{
    // No hint is chosen during a tutorial, which would wait for the player for ever.
    if (CurrentTileState == TileState::WaitingForUser && GameState::TutorialIsActive()) {
        // The tutorial must be over before ChangeState runs, so that a hint can be chosen.
        GameState::EndCurrentTutorial();
        TutorialTile1 = TutorialTile2 = nullptr;
        ShellLink::CloseAllTutorials();
        ChangeState(TileState::WaitingForUser);
    }
    // The state is tested again because ChangeState may have led to a shuffle or the level's end.
    if (CurrentTileState == TileState::WaitingForUser && SuggestedMatch)
        StartSwap(SuggestedMatch->MatchTile, SuggestedMatch->SwapTile);
}

} // namespace Island
