/*
 * Passes requests from the match to the tutorial screen, the game's display and the level editor
 * through the global pointers in Utils. Each pointer is tested at the time of the call, so a scene
 * without that object gets false, an empty value or no effect. GiveExtraLife and NewGame instead
 * fall back on changing the game state themselves, which lets play go on without a display.
 */
#include "match/ShellLink.h"

#include "level/rules/GameState.h"
#include "match/Game.h"
#include "shell/Clouds.h"
#include "shell/gameover/ContinueScreen.h"
#include "shell/hud/ObjectivesPopup.h"
#include "shell/hud/RescueSurvivorsCounter.h"
#include "shell/hud/SpecialPowerButton.h"
#include "shell/tutorial/TutorialScreen.h"
#include "tools/editor/LevelEditor.h"

namespace Island::ShellLink {

bool GuideIsVisible()
{
    return Utils::tutorialScreen && Utils::tutorialScreen->guideIsVisible;
}

std::optional<ScriptedSwap> TakeScriptedSwap()
{
    if (!Utils::tutorialScreen)
        return std::nullopt;
    auto swap = Utils::tutorialScreen->TakeScriptedSwap();
    if (!swap)
        return std::nullopt;
    // Copied into this namespace's own struct, so that callers need not know the tutorial screen's
    // type.
    return ScriptedSwap{swap->Step, swap->Praise, swap->PraiseCell};
}

void ShowTutorial(TutorialMessage message)
{
    if (Utils::tutorialScreen)
        Utils::tutorialScreen->ShowTutorial(message);
}

void ShowHandForSwap(Pair from, Pair to, std::string praise, float delay)
{
    if (Utils::tutorialScreen)
        Utils::tutorialScreen->ShowTutorialHandForTileSwap(from.X, from.Y, to.X, to.Y, std::move(praise), delay);
}

void HideTutorialHands()
{
    if (Utils::tutorialScreen)
        Utils::tutorialScreen->HideTutorialHands();
}

bool ResumeLesson()
{
    return Utils::tutorialScreen && Utils::tutorialScreen->ResumeLesson();
}

bool LessonIsOnShow()
{
    return Utils::tutorialScreen && Utils::tutorialScreen->LessonIsOnShow();
}

void CloseAllTutorials()
{
    if (Utils::tutorialScreen)
        Utils::tutorialScreen->CloseAllTutorials(true);
}

bool ObjectivesAreOpen()
{
    return Utils::gameUI && Utils::gameUI->ObjectivesPopup->IsActive();
}

void OpenObjectives(float delay)
{
    // Only starts the routine; the call returns without waiting for the popup.
    if (Utils::gameUI)
        Utils::gameUI->StartRoutine(Utils::gameUI->ObjectivesPopup->Show(delay));
}

bool ObjectiveCounterIsHidden()
{
    // False without a display too, so false does not prove that the counter is on show.
    return Utils::gameUI && !Utils::gameUI->RescueSurvivorsCounter->Owner().ActiveInHierarchy();
}

void ShowGameTopUI()
{
    if (Utils::gameUI)
        Utils::gameUI->ShowGameTopUI(true, true);
}

void ShowConfettiBurst()
{
    if (Utils::gameUI)
        Utils::gameUI->ShowConfettiBurst(Game_UI::ConfettiLayer::UnderBoardTexts);
}

bool UsingSpecial()
{
    // SelectedPowerUp and SpendSelectedPowerUp ask this before they follow SelectedSpecialPower,
    // so it covers both a missing display and a missing selection.
    return Utils::gameUI && Utils::gameUI->UsingSpecial();
}

void DeselectAllGameUI()
{
    if (Utils::gameUI)
        Utils::gameUI->DeselectAllGameUI(true, false);
}

Utils::SpecialPowerType SelectedPowerUp()
{
    if (UsingSpecial())
        return Utils::gameUI->SelectedSpecialPower->SpecialPowerType;
    return Utils::SpecialPowerType::None;
}

void SpendSelectedPowerUp()
{
    if (UsingSpecial())
        Utils::gameUI->SelectedSpecialPower->Use();
}

void OpenDiamondCrate(Vec3 worldPosition, int specialValue)
{
    if (Utils::gameUI)
        Utils::gameUI->OpenDiamondCrate(worldPosition, specialValue);
}

void OfferContinue(float delay)
{
    // Leaves before the clouds move, so without a display the sky does not darken either.
    if (!Utils::gameUI)
        return;
    MoveClouds(Clouds::SkyOnly_Dark, 0.5f);
    Utils::gameUI->DeselectAllGameUI(false, true);
    // Runs on the game and not on the display, so that Game::StopPlay, which stops the game's
    // routines, also ends an offer still waiting to open.
    Utils::game->StartRoutine(Utils::gameUI->ContinueScreen->Show(delay));
}

void ShowGameOverUI(bool quit)
{
    if (!Utils::gameUI)
        return;
    Utils::gameUI->HideNavBar();
    Utils::gameUI->DeselectAllGameUI(false, true);
    Utils::gameUI->ShowGameOverUI(quit);
}

void ShowMapScreen()
{
    if (Utils::gameUI)
        Utils::gameUI->StartRoutine(Utils::gameUI->ShowMapScreen(false));
}

void GiveExtraLife()
{
    if (Utils::gameUI)
        return Utils::gameUI->GiveExtraLife();
    // Sets the count to 1 and does not add to it. Game asks for a life here when none are left, so
    // that comes to one more.
    GameState::SetLivesRemaining(1);
}

void NewGame()
{
    // With a display, starting over is left entirely to it; otherwise the reset and the setup are
    // done here. Neither way takes a level, so AutoPlay puts the rules in place before it calls
    // this.
    if (Utils::gameUI) {
        Utils::gameUI->NewGame();
        return;
    }
    GameState::Reset();
    Utils::game->SetupNewGame(true);
}

void RateEditorLevel(int winRating, int winPlus1Rating, int winPlus2Rating, int winPlus3Rating, double averageTurns,
                     double averageDistanceFromGoal)
{
    // Without an editor the figures are dropped here, but AutoPlay also writes them to the log.
    if (Utils::levelEditor)
        Utils::levelEditor->UpdateDifficultyRating(winRating, winPlus1Rating, winPlus2Rating, winPlus3Rating,
                                                   averageTurns, averageDistanceFromGoal);
}

} // namespace Island::ShellLink
