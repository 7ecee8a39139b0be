// The tutorial screen's steps: which step shows and what follows it, what Next and closing do, the power-up cards
// and the opening scene.

#include "shell/tutorial/TutorialScreen.h"

#include "engine/text/Localisation.h"
#include "foundation/ui/Buttons.h"
#include "foundation/util/SceneUtils.h"
#include "foundation/widgets/Dialogs.h"
#include "island/WorldScreen.h"
#include "level/rules/GameState.h"
#include "match/Game.h"
#include "match/LessonHands.h"
#include "shell/Depth.h"
#include "shell/Game_UI.h"
#include "shell/tutorial/CutSceneLevel1.h"
#include "shell/tutorial/TutorialSteps.h"

namespace Island {
namespace {

using enum TutorialMessage;

constexpr float TUTORIALSCREEN_HOMEISLAND_Y_POSITION = -100;

bool IsIslandStep(TutorialMessage step)
{
    return step >= HomeIsland1 && step <= TouristsWentHome;
}

} // namespace

// Steps

void TutorialScreen::ShowTutorial(TutorialMessage step)
{
    const bool onIsland = Utils::worldScreen && Utils::worldScreen->IsActive();
    Utils::SetLocalY(this, onIsland ? TUTORIALSCREEN_HOMEISLAND_Y_POSITION : 0);
    Utils::SetLocalZ(this, IsIslandStep(step) ? Depth::kIslandTutorial : Depth::kTutorial);
    // A hand still on its way for a step that another has followed would come over that step, or after it had
    // closed, on a button that has nothing more to teach (a use lesson ended early by a swap, say).
    if (pendingHandStep != None && pendingHandStep != step)
        pendingHand.Stop();
    CurrentMessage = step;
    NextMessage = None;
    showBuildingOptions = false;
    // A step can start while the player is being asked whether to quit (the back key pressed as a screen before it
    // was closing). The step blocks all taps but its own and the back key waits for it, so the question could never
    // be answered: the step takes over instead.
    if (Utils::gameUI && Utils::gameUI->QuitAppScreen && Utils::gameUI->QuitAppScreen->IsActive())
        Utils::gameUI->QuitAppScreen->Close(false);
    if (const TutorialStep* row = FindTutorialStep(step))
        RunStep(*row);
}

void TutorialScreen::ShowTutorial(TutorialMessage step, std::string coords)
{
    buildSiteCoords = std::move(coords);
    ShowTutorial(step);
}

Routine TutorialScreen::ShowTutorialWithDelay(TutorialMessage step, float delay)
{
    co_await Seconds(delay);
    ShowTutorial(step);
}

void TutorialScreen::RunStep(const TutorialStep& step)
{
    const StepEnd end = step.EndInThisEdition();
    NextMessage = step.ThenInThisEdition();
    showBuildingOptions = end == StepEnd::Choice;
    // A step still waiting to speak would otherwise talk over this one.
    speech.Stop();
    // The simplified choice of buildings says nothing.
    const TutorialMessage spoken = step.Message == HomeIslandBuildOption_Simplified ? None : step.Message;
    speech = StartRoutine(ShowTutorialMessage(spoken, {.delay = step.Delay,
                                                       .useSpotlight = step.Spotlight,
                                                       .useNextButton = end == StepEnd::Arrow || end == StepEnd::Tick,
                                                       .useTickSrpite = end == StepEnd::Tick,
                                                       .unlockedSpecialType = step.Card,
                                                       .useTouristGuide = step.TouristGuide}));
    if (step.SideEffect)
        step.SideEffect(*this);
}

// Next and closing

bool TutorialScreen::HandleBack()
{
    if (const LessonHands::Swap* swap = LessonHands::SwapAfterNext(CurrentMessage))
        ShowTutorialHandForTileSwap(swap->From.X, swap->From.Y, swap->To.X, swap->To.Y,
                                    swap->Praise ? Localisation::Get(swap->Praise) : "", 0);
    else if (CurrentMessage == NewMode_Whirlpool)
        Utils::game->RotateBoard(0);
    CurrentMessage = None;
    if (NextMessage != None) {
        ShowTutorial(NextMessage);
        return true;
    }
    return CloseAllTutorials(true);
}

bool TutorialScreen::CloseAllTutorials(bool animate)
{
    speech.Stop();
    const bool wasShowing = HideAllBubbles(animate);
    if (guideIsVisible)
        HideGuide(true);
    if (NextButton->ActiveSelf())
        HideNextButton(animate);
    HideTutorialHands();
    // The swap that the board still waits for stays armed, so that its hand can be shown again.
    const bool swapAwaited = Utils::game && Utils::game->TutorialTile1 && Utils::game->TutorialTile2;
    if (!swapAwaited)
        ClearMatchMessage();
    return wasShowing;
}

void TutorialScreen::ClearMatchMessage()
{
    MatchText.clear();
    MatchTextX = MatchTextY = -1;
    armedSwap.reset();
}

std::optional<TutorialScreen::ScriptedSwap> TutorialScreen::TakeScriptedSwap()
{
    return std::exchange(armedSwap, std::nullopt);
}

// The power-up cards

Routine TutorialScreen::UnlockSpecialPowerButtons(Utils::SpecialPowerType type, float delay)
{
    GameState::blockSpecialPowerButton = true;
    co_await Seconds(delay);
    Utils::gameUI->SetupSpecialButtons(true);
    Utils::gameUI->UpdateSpecialButtonsZ(true);
    ShowTutorialTapHand_UI(Utils::gameUI->GetSpecialPowerTransform(type), 0.4f, -10, true);
    co_await Seconds(0.41f);
    GameState::blockSpecialPowerButton = false;
}

Routine TutorialScreen::TurnOffSpecialPowerBlock(float delay)
{
    co_await Seconds(delay);
    GameState::blockSpecialPowerButton = false;
}

// The opening scene

void TutorialScreen::LoadCutScene(bool show)
{
    if (CutScene) {
        if (show) {
            CutScene->SetActive(true);
            CutScene->Show();
        }
        return;
    }
    // A second call while the scene is on its way only decides whether it is shown.
    showCutSceneWhenLoaded = showCutSceneWhenLoaded || show;
    if (!std::exchange(loadingCutScene, true))
        StartRoutine(LoadCutSceneAsync());
}

Routine TutorialScreen::LoadCutSceneAsync()
{
    co_await Seconds(0);
    loadingCutScene = false;
    const bool show = std::exchange(showCutSceneWhenLoaded, false);
    // A failed load leaves no scene; the next call tries again.
    CutScene = Asset_CutSceneLevel1 ? Asset_CutSceneLevel1(Owner()) : Ref<CutSceneLevel1>{};
    if (!CutScene)
        co_return;
    CutScene->Owner().SetLocalPosition({0, 0, 1});
    CutScene->SetActive(show);
    if (show)
        CutScene->Show();
}

} // namespace Island
