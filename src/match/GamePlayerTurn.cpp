#include "engine/text/Localisation.h"
#include "foundation/effects/TextEffect.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/widgets/OutlinedText.h"
#include "level/Rescues.h"
#include "level/board/GameBoard.h"
#include "level/rules/GameRules.h"
#include "level/rules/GameState.h"
#include "match/Game.h"
#include "match/LessonHands.h"
#include "match/ShellLink.h"

namespace Island {
namespace {

using GameState::TutorialType;
using Utils::WinCondition;

/// The player gets this much longer to look at a new board.
constexpr float kExtraSecondsBeforeFirstHint = 6;

/// What a tutorial says once so many turns have been played. Its hands' swaps are in LessonHands.
struct TutorialStep {
    TutorialType Tutorial;
    int Turn;
    TutorialMessage Message;
    bool IsLast = false;
};

const TutorialStep kTutorialSteps[] = {
    {TutorialType::Core, 1, TutorialMessage::MergeTiles},
    {TutorialType::Core, 3, TutorialMessage::Survivor1},
    {TutorialType::Core, 6, TutorialMessage::Survivor1Safe},
    {TutorialType::Core, 8, TutorialMessage::SurvivorNeeds},
    {TutorialType::Core, 10, TutorialMessage::T1_EndMessage, true},
    {TutorialType::FreeShelter, 3, TutorialMessage::FreeShelter3, true},
    {TutorialType::Special_Dynamite, 1, TutorialMessage::Special_Dynamite_EndMessage, true},
    {TutorialType::Diamonds, 3, TutorialMessage::FirstCrate3, true},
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

/// A warning of the turns left that the counter no longer bears out goes this quickly.
constexpr float kStaleWarningSeconds = 0.1f;

bool IsAnnounced(int count)
{
    return count >= 1 && count <= kHighestCountAnnounced;
}

std::string Counted(Countdown terms, int count)
{
    return Localisation::Get(count == 1 ? terms.One : terms.Several, count);
}

Countdown TurnTerms()
{
    return GameRules::Rules->WinCondition == WinCondition::SurvivePirates ? kTurnsToGo : kTurnsLeft;
}

/// False when the count is not one of the last few.
bool Announce(Game& game, Ref<TextEffect> effect, Countdown terms, int count)
{
    if (!IsAnnounced(count))
        return false;
    effect->ShowTextOnly(Game::kMessagePosition, Counted(terms, count), true, game.GetTextEffectDelay(effect), true);
    if (effect == game.turnWarning)
        game.KeepTurnWarning(nullptr);
    return true;
}

void WarnOfTurnsLeft(Game& game, Ref<TextEffect> effect)
{
    if (Announce(game, effect, TurnTerms(), GameState::TurnsRemaining()))
        game.KeepTurnWarning(effect);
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
    const TutorialType tutorial = GameState::CurrentTutorial();
    const int turn = GameState::TurnsCompleted();
    if (const LessonHands::Swap* swap = LessonHands::SwapOnTurn(tutorial, turn)) {
        ShellLink::ShowHandForSwap(swap->From, swap->To, swap->Praise ? Localisation::Get(swap->Praise) : "");
        return;
    }
    const auto* step = std::ranges::find_if(
        kTutorialSteps, [&](const TutorialStep& row) { return row.Tutorial == tutorial && row.Turn == turn; });
    if (step == std::end(kTutorialSteps))
        return;

    ShellLink::ShowTutorial(step->Message);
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

    WarnOfTurnsLeft(*this,
                    objective == WinCondition::SurvivePirates ? TE_WinConditionProgress : TE_LoseConditionProgress);
}

void Game::WithdrawStaleTurnWarning()
{
    // The turn is counted as the move is made, before the board settles and warns again: a warning still on show,
    // or still to come, from the turn before would say a number that the counter beside it no longer does.
    const int turns = GameState::TurnsRemaining();
    if (!turnWarning || !turnWarning->ActiveSelf() || turns == turnWarningTurns)
        return;
    // Re-worded, it may fade; a count that has no words, such as none left, takes it away at once, or "Last turn!"
    // would stand for a moment beside a counter at 0.
    if (IsAnnounced(turns)) {
        turnWarning->TextOnlyLabel->SetText(Counted(TurnTerms(), turns));
        turnWarning->Leave(kStaleWarningSeconds);
    } else {
        turnWarning->Hide();
    }
    KeepTurnWarning(nullptr);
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
