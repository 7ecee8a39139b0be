#include "engine/text/Localisation.h"
#include "foundation/effects/TextEffect.h"
#include "foundation/sound/SoundManager.h"
#include "level/Rescues.h"
#include "level/board/GameBoard.h"
#include "level/rules/GameRules.h"
#include "level/rules/GameState.h"
#include "match/Game.h"
#include "match/ShellLink.h"

namespace Island {
namespace {

using GameState::TutorialType;
using Utils::WinCondition;

/// The player gets this much longer to look at a new board.
constexpr float kExtraSecondsBeforeFirstHint = 6;

/// What a tutorial does once so many turns have been played: it speaks, or else its hand shows a swap.
struct TutorialStep {
    TutorialType Tutorial;
    int Turn;
    TutorialMessage Message = TutorialMessage::None;
    bool IsLast = false;
    Pair From{}, To{};
    const char* Praise = nullptr;
};

const TutorialStep kTutorialSteps[] = {
    {TutorialType::Core, 1, TutorialMessage::MergeTiles},
    {.Tutorial = TutorialType::Core, .Turn = 2, .From = {2, 2}, .To = {3, 2}, .Praise = "Game/Perfect"},
    {TutorialType::Core, 3, TutorialMessage::Survivor1},
    {.Tutorial = TutorialType::Core, .Turn = 4, .From = {3, 2}, .To = {3, 1}},
    {.Tutorial = TutorialType::Core, .Turn = 5, .From = {4, 0}, .To = {3, 0}},
    {TutorialType::Core, 6, TutorialMessage::Survivor1Safe},
    {TutorialType::Core, 8, TutorialMessage::SurvivorNeeds},
    {.Tutorial = TutorialType::Core, .Turn = 10, .Message = TutorialMessage::T1_EndMessage, .IsLast = true},

    {.Tutorial = TutorialType::FreeShelter, .Turn = 1, .From = {3, 3}, .To = {4, 3}},
    {.Tutorial = TutorialType::FreeShelter, .Turn = 2, .From = {4, 1}, .To = {4, 0}},
    {.Tutorial = TutorialType::FreeShelter, .Turn = 3, .Message = TutorialMessage::FreeShelter3, .IsLast = true},

    {.Tutorial = TutorialType::Special_Dynamite,
     .Turn = 1,
     .Message = TutorialMessage::Special_Dynamite_EndMessage,
     .IsLast = true},

    {.Tutorial = TutorialType::Diamonds, .Turn = 1, .From = {5, 3}, .To = {4, 3}},
    {.Tutorial = TutorialType::Diamonds, .Turn = 2, .From = {6, 3}, .To = {5, 3}},
    {.Tutorial = TutorialType::Diamonds, .Turn = 3, .Message = TutorialMessage::FirstCrate3, .IsLast = true},

    {TutorialType::Food, 1, TutorialMessage::Food_CreateShelter},
};

/// The terms of a message that counts down the last few of something.
struct Countdown {
    const char* One;
    const char* Several;
};

constexpr int kHighestCountAnnounced = 3;

constexpr Countdown kValuablesToGo{"Label/OneValuableToGo", "Label/ValuablesToGo"};
constexpr Countdown kSurvivorsToGo{"Label/OneSurvivorToGo", "Label/SurvivorsToGo"};
constexpr Countdown kPiratesToGo{"Label/OnePirateToGo", "Label/PiratesToGo"};
constexpr Countdown kTurnsToGo{"Label/OneTurnToGo", "Label/TurnsToGo"};
constexpr Countdown kTurnsLeft{"Label/OneTurnLeft", "Label/TurnsLeft"};

/// False when the count is not one of the last few.
bool Announce(const Game& game, Ref<TextEffect> effect, Countdown terms, int count)
{
    if (count < 1 || count > kHighestCountAnnounced)
        return false;
    effect->ShowTextOnly(Game::kMessagePosition, Localisation::Get(count == 1 ? terms.One : terms.Several, count), true,
                         game.GetTextEffectDelay(effect), true);
    return true;
}

} // namespace

void Game::ReturnToPlayer(bool preventSuggestionCounterReset)
{
    if (Utils::TestMode_AppPreviewMode)
        StartRoutine(AppPreviewAutoSwap());
    if (gb->SurvivorsRescueInProgress()) {
        ChangeState(TileState::SurvivorRescueInProgress);
        return;
    }

    const bool tutorialWasActive = GameState::TutorialIsActive();
    RunTutorialStep();
    ClearActiveTouch();
    normalTurn = true;

    // The win comes first: the last turn may have met the objective.
    const bool won = CheckForGameWon();
    if (won || CheckForGameOver()) {
        GameOver(won, false, kForcedEndDelay, false);
        return;
    }
    if (!GameState::TutorialIsActive() && !SuggestedMatch && CountMatchesAvailable() == 0) {
        HandleNoMoves();
        return;
    }
    if (CheckForWhirlpoolRotate()) {
        RotateBoard(0);
        return;
    }

    CurrentTileState = TileState::WaitingForUser;
    stateCounter = 0;
    lessonIdleSeconds = 0;
    if (!preventSuggestionCounterReset) {
        const bool isFirstTurn = GameState::TurnsCompleted() == 0;
        counterUntilMatchSuggestion = timeUntilMatchSuggestion + (isFirstTurn ? kExtraSecondsBeforeFirstHint : 0);
    }
    if (queuedMessage != TutorialMessage::None)
        ShellLink::ShowTutorial(std::exchange(queuedMessage, TutorialMessage::None));
    if (!cancelledTurn)
        AnnounceProgress(tutorialWasActive);
    GameState::SurvivorOrValuableRescuedThisTurn = false;
    GameState::PirateDefeatedThisTurn = false;
    cancelledTurn = false;
}

void Game::RunTutorialStep()
{
    const auto* step = std::ranges::find_if(kTutorialSteps, [](const TutorialStep& row) {
        return row.Tutorial == GameState::CurrentTutorial() && row.Turn == GameState::TurnsCompleted();
    });
    if (step == std::end(kTutorialSteps))
        return;

    if (step->Message != TutorialMessage::None)
        ShellLink::ShowTutorial(step->Message);
    else
        ShellLink::ShowHandForSwap(step->From, step->To, step->Praise ? Localisation::Get(step->Praise) : "");
    if (!step->IsLast)
        return;

    GameState::EndCurrentTutorial();
    if (step->Tutorial == TutorialType::Core) {
        // The first level proper starts here.
        GameState::SetTurnsCompleted(0);
        ResetVolcanoChance(true);
        ResetCrateChance();
        ResetPirateChance(true);
        ShellLink::ShowGameTopUI();
    }
}

void Game::AnnounceProgress(bool tutorialWasActive)
{
    const WinCondition objective = GameRules::Rules->WinCondition;
    if (!tutorialWasActive && GameState::SurvivorOrValuableRescuedThisTurn && objective != WinCondition::None) {
        const bool collecting = objective == WinCondition::CollectClues;
        const int toGo = GameRules::Rules->WinConditionSurvivorValue -
                         (collecting ? Rescues::ValuableCount() : Rescues::SurvivorCount());
        if (Announce(*this, TE_WinConditionProgress, collecting ? kValuablesToGo : kSurvivorsToGo, toGo))
            Utils::soundManager->PlaySound(SoundManager::EffectType::MessagePop);
    } else if (objective == WinCondition::DefeatPirates && GameState::PirateDefeatedThisTurn) {
        Announce(*this, TE_WinConditionProgress, kPiratesToGo, GameState::PiratesRemaining());
    }

    if (objective == WinCondition::SurvivePirates)
        Announce(*this, TE_WinConditionProgress, kTurnsToGo, GameState::TurnsRemaining());
    else
        Announce(*this, TE_LoseConditionProgress, kTurnsLeft, GameState::TurnsRemaining());
}

void Game::HandleNoMoves()
{
    const bool shuffled = ShuffleBoard();
    std::string text = shuffled ? fmt::format("{}\n<size=-350>{}</size>", Localisation::Get("Game/Shuffling"),
                                              Localisation::Get("Game/NoMoreMoves"))
                                : Localisation::Get("Game/NoMoreMatches");
    TE_NoMoreMatches->ShowTextOnly(Vec3(0), std::move(text), false, GetTextEffectDelay(TE_NoMoreMatches), false);
    if (!shuffled)
        GameOver(false, true, kForcedEndDelay, false);
}

} // namespace Island
