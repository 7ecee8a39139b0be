#include "foundation/sound/SoundManager.h"
#include "level/Rescues.h"
#include "level/board/GameBoard.h"
#include "level/rules/GameRules.h"
#include "level/rules/GameState.h"
#include "match/Game.h"
#include "match/ShellLink.h"
#include "match/ending/AutoPlay.h"
#include "progress/PlayerSave.h"

namespace Island {
namespace {

using Sound = SoundManager::EffectType;
using Reason = GameState::EndGameReason;
using Utils::GameMode;
using Utils::WinCondition;

// What a continue buys
constexpr int kContinueTurns = 5;
constexpr int kContinueSeconds = 30;
constexpr int kContinueSurvivorTurns = 5;

// Seconds before a screen opens. The long ones leave time to watch a death, a blast or the boat.
constexpr float kOfferDelay = 0.5f;
constexpr float kEndDelay = 1;
constexpr float kLongDelay = 1.5f;

/// How a level ended, and how many levels nearer that brings the next VIP.
struct Outcome {
    Reason Why;
    double VIPProgress = 0;
};

constexpr Outcome kWon{Reason::MissionWon, 1};

/// The first row that the number rescued reaches applies.
constexpr std::pair<int, Outcome> kTouristOutcomes[] = {
    {20, {Reason::SurvivorsRescued, 1.25}}, {10, {Reason::SurvivorsRescued, 1.1}}, {3, {Reason::SurvivorsRescued, 1}},
    {1, {Reason::SurvivorsRescued, 0.25}},  {0, {Reason::GameOver, 0.1}},
};

Outcome OutcomeOfLoss()
{
    const int rescued = Rescues::SurvivorCount();
    if (GameRules::IsEndlessCrateLevel())
        return {Rescues::ValuableCount() > 0 ? Reason::ValuablesCollected : Reason::GameOver};
    if (GameRules::IsEventLevel()) {
        if (GameRules::Rules->WinCondition != WinCondition::GetSurvivorsToLayer)
            return {GameState::GameOverReason};
        return {rescued > 0 ? Reason::PenguinsRescued : Reason::GameOver};
    }
    if (GameRules::IsTouristLevel())
        return std::ranges::find_if(kTouristOutcomes, [&](const auto& row) { return rescued >= row.first; })->second;
    return {Reason::MissionLost, 0.25};
}

bool LimitIsUsedUp()
{
    switch (GameRules::GameMode()) {
    case GameMode::Lives: return GameState::LivesRemaining() <= 0;
    case GameMode::Time: return GameState::TimeRemaining() <= 0;
    case GameMode::Turns: return GameState::TurnsRemaining() <= 0;
    }
    return false;
}

void ExtendLimit(GameBoard& gb)
{
    switch (GameRules::GameMode()) {
    case GameMode::Lives:
        ShellLink::GiveExtraLife();
        gb.GiveAllSurvivorsInNeedExtraTurns(kContinueSurvivorTurns);
        break;
    case GameMode::Time: GameState::SetTimeRemaining(kContinueSeconds); break;
    case GameMode::Turns: GameState::SetTurnsRemaining(kContinueTurns); break;
    }
}

float EndScreenDelay()
{
    const bool hasBoat =
        GameRules::IsPirateLevel() || GameRules::Rules->WinCondition == WinCondition::AllFloatingSurvivorsRescued;
    return hasBoat ? kLongDelay : kEndDelay;
}

} // namespace

int Game::GetDistanceFromGoal() const
{
    const LevelDefinition& level = *GameRules::Rules;
    const auto shortOfTarget = [&](int count) { return std::max(level.WinConditionSurvivorValue - count, 0); };
    switch (level.WinCondition) {
    case WinCondition::RescueSurvivors:
    case WinCondition::AllFloatingSurvivorsRescued:
    case WinCondition::GetSurvivorsToMountain: return shortOfTarget(Rescues::SurvivorCount());
    case WinCondition::GetSurvivorsToLayer:
        return shortOfTarget(gb->GetSurvivorsGreaterThanOrEqualToTileHeight(level.WinConditionLandValue));
    case WinCondition::CollectClues: return shortOfTarget(Rescues::ValuableCount());
    case WinCondition::SurvivePirates: return std::max(GameState::TurnsRemaining(), 0);
    case WinCondition::DefeatPirates: return GameState::PiratesRemaining();
    default: return 0;
    }
}

bool Game::CheckForGameWon() const
{
    const LevelDefinition& level = *GameRules::Rules;
    if (level.WinCondition == WinCondition::None)
        return GameState::TotalSurvivorsIncludingDeadAndRescued >= level.WinConditionSurvivorValue &&
               gb->GetSurvivorsWithNeedsCount() <= 0;
    const bool hasGoal = level.WinCondition != WinCondition::EndlessCrates && IsEnumMember(level.WinCondition);
    return hasGoal && GetDistanceFromGoal() == 0;
}

bool Game::CheckForGameOver() const
{
    if (!LimitIsUsedUp())
        return false;
    Utils::soundManager->PlaySound(Sound::DeathBell);
    return true;
}

bool Game::CanContinue()
{
    return GameRules::Rules->WinCondition != WinCondition::None || GameState::ContinuesUsed == 0;
}

bool Game::LevelHasEnded() const
{
    return CurrentTileState == TileState::GameOver_Scoring || CurrentTileState == TileState::GameOver;
}

void Game::GameOver(bool gameWon, bool forcedGameOver, float forcedDelay, bool cancelledContinue)
{
    if (LevelHasEnded())
        return;
    lostToShip = CurrentTileState == TileState::ForcedSwappingTiles;
    const bool mayContinue = !gameWon && !forcedGameOver && CanContinue();
    if (mayContinue)
        CurrentTileState = TileState::Paused;

    if (Utils::TestMode && GameState::AutoPlay) {
        AutoPlay::RunEnded(*this, gameWon, mayContinue);
        return;
    }
    if (mayContinue) {
        const bool hasSpectacle = GameRules::GameMode() == GameMode::Lives || GameRules::IsPirateLevel();
        ShellLink::OfferContinue(hasSpectacle ? kLongDelay : kOfferDelay);
        return;
    }

    const Outcome outcome = gameWon ? kWon : OutcomeOfLoss();
    GameState::GameOverReason = outcome.Why;
    Utils::playerSave->VIPCooldown -= outcome.VIPProgress;
    if (gameWon) {
        if (GameRules::Rules->WinCondition == WinCondition::SurvivePirates)
            Utils::soundManager->PlaySound(Sound::Cheer_HighPitched);
        gb->DriveRescueBoatAway();
    }
    StopPlay();
    StartRoutine(ShowGameOverScreen(cancelledContinue ? 0 : forcedGameOver ? forcedDelay : EndScreenDelay(), false));
}

void Game::GameQuit()
{
    if (LevelHasEnded())
        return;
    GameState::GameOverReason = Reason::GameOver;
    StopPlay();
    // Only a quit can come in the middle of these, and none may go on to break a crate or rescue anybody.
    HideEffects();
    StartRoutine(ShowGameOverScreen(0, true));
}

/// The routines that end here are a pending start, a tornado's shuffle and the offer to continue.
void Game::StopPlay()
{
    ChangeState(TileState::GameOver_Scoring);
    StopAllRoutines();
}

Routine Game::ShowGameOverScreen(float delay, bool quit)
{
    Utils::soundManager->FadeOutMusic(1);
    ShellLink::CloseAllTutorials();
    co_await Seconds(delay);

    ShellLink::ShowGameOverUI(quit);
    ++Utils::GamesPlayedSinceAppStart;
    ChangeState(TileState::GameOver);
}

void Game::ShowPendingGameOverScreenNow()
{
    // Only the wait before the end screen runs while the level's end is scored, StopPlay having stopped the rest. A
    // quit's end screen has no wait, and only a quit ends with GameOver as its reason.
    if (CurrentTileState != TileState::GameOver_Scoring || GameState::GameOverReason == Reason::GameOver)
        return;
    StopAllRoutines();
    ShellLink::ShowGameOverUI(false);
    ++Utils::GamesPlayedSinceAppStart;
    ChangeState(TileState::GameOver);
}

void Game::ResumeGameAfterContinueScreen(bool didContinue)
{
    if (CurrentTileState != TileState::Paused)
        return;
    if (!didContinue) {
        GameOver(false, true, kForcedEndDelay, true);
        return;
    }

    // Who was to outlast the pirates has won once the turns are used up, and wants no more of them.
    if (LimitIsUsedUp() && !CheckForGameWon())
        ExtendLimit(*gb);
    if (lostToShip) {
        ReplaceTiles();
        ChangeState(TileState::DroppingTiles);
    } else {
        ChangeState(TileState::WaitingForUser);
    }
}

void Game::SurvivorRescued()
{
    const bool waiting =
        CurrentTileState == TileState::WaitingForUser || CurrentTileState == TileState::WaitingForUser_SpecialAction;
    if (waiting && CheckForGameWon())
        GameOver(true, false, kForcedEndDelay, false);
}

void Game::Utils_SurvivorDied(Vec3)
{
    if (GameState::LivesRemaining() > 0) {
        GameState::SetLivesRemaining(GameState::LivesRemaining() - 1);
        Utils::soundManager->PlaySound(Sound::DeathBell);
    }
}

} // namespace Island
