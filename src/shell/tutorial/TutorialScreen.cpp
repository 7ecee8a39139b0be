#include "shell/tutorial/TutorialScreen.h"

#include "engine/scene/Scene.h"
#include "engine/scene/Tween.h"
#include "foundation/animation/LeanFade.h"
#include "foundation/display/DeviceDisplay.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/ui/Kit.h"
#include "foundation/util/SceneUtils.h"
#include "island/WorldScreen.h"
#include "island/choosers/BuildingSelectScreen.h"
#include "level/rules/GameState.h"
#include "match/Game.h"
#include "match/LessonHands.h"
#include "shell/Depth.h"
#include "shell/Game_UI.h"
#include "shell/tutorial/CutSceneLevel1.h"
#include "shell/tutorial/PopupTutorial.h"
#include "shell/tutorial/TutorialBubble.h"
#include "shell/tutorial/TutorialBuildingBubble.h"
#include "shell/tutorial/TutorialHand.h"
#include "shell/tutorial/TutorialSpotlight.h"
#include "shell/tutorial/TutorialSteps.h"
#include "shell/tutorial/TutorialUnlock.h"

#include <ranges>

namespace Island {
namespace {

using enum TutorialMessage;

constexpr float GUIDE_OFFSCREEN_X_POSITION = -350;
constexpr float GUIDE_ONSCREEN_X_POSITION = -190;
float BUBBLE_NORMAL_SPEED = 1.5f;
constexpr float BUBBLE_FAST_SPEED = 0.3f;
constexpr float TUTORIALSCREEN_HOMEISLAND_Y_POSITION = -100;
/// Where the guide stands, and its Next button beside it, above the foot of the screen. A taller screen lowers them
/// by its extra height, so that the bubbles over the guide leave more of the board in view.
constexpr float kGuideY = -305;
constexpr Vec2 kNextButtonAt{160, -280};

/// The older bubbles make room for this long before a new one shows.
constexpr float kBubbleLead = 0.199f;
constexpr float kBubbleGap = 20;
constexpr float kRiseSeconds = 0.3f;
constexpr float kGuideLeavingSeconds = 0.8f;
/// On a short screen the unlock card moves up out of the bubbles' way.
constexpr float kUnlockCardClearance = 115;
/// The first bubble's foot, and how far the test switches for recordings raise it.
constexpr float kBubbleFootY = 0;
constexpr float kRecordingLift = 90;

bool IsIslandStep(TutorialMessage step)
{
    return step >= HomeIsland1 && step <= TouristsWentHome;
}

float OffscreenX()
{
    return GUIDE_OFFSCREEN_X_POSITION - Utils::Device->ExtraDisplayWidth;
}

bool IsRecording()
{
    return Utils::TestMode && Utils::TestMode_AppPreviewMode_IsYouTube;
}

} // namespace

// Steps

void TutorialScreen::ShowTutorial(TutorialMessage step)
{
    const bool onIsland = Utils::worldScreen && Utils::worldScreen->IsActive();
    Utils::SetLocalY(this, onIsland ? TUTORIALSCREEN_HOMEISLAND_Y_POSITION : 0);
    Utils::SetLocalZ(this, IsIslandStep(step) ? Depth::kIslandTutorial : Depth::kTutorial);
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

Routine TutorialScreen::ShowTutorialMessage(TutorialMessage step, MessageSettings settings)
{
    std::vector<std::string> texts = GetMessageText(step, buildSiteCoords);
    rushingTutorial = false;
    HideAllBubbles(true);
    Background_Blocking->SetActive(true);
    HideNextButton(true);

    if (Spotlight->IsActive()) {
        if (settings.useSpotlight)
            Spotlight->SetPulse(true);
        else
            Spotlight->Hide(true);
    }
    if (settings.delay > 0)
        co_await Seconds(settings.delay);
    if (!guideIsVisible) {
        ShowGuide(settings.useTouristGuide);
        co_await Seconds(1);
    }
    if (settings.useSpotlight && !Spotlight->IsActive()) {
        co_await Seconds(0.25f);
        Spotlight->Show(true);
        co_await Seconds(1);
    }
    if (settings.unlockedSpecialType != Utils::SpecialPowerType::None) {
        co_await Seconds(0);
        UnlockScreen->Show(settings.unlockedSpecialType);
        co_await Seconds(5);
    }

    showingBubbles = true;
    waitTime = 0;
    showNextButtonAtEnd = settings.useNextButton;
    showNextButtonTick = settings.useTickSrpite;
    bubbleText = std::move(texts);
    if (Utils::TestMode_AppPreviewMode)
        BUBBLE_NORMAL_SPEED = 1.25f;
}

void TutorialScreen::Update()
{
    if (showingBubbles)
        StepBubbleQueue();
}

void TutorialScreen::StepBubbleQueue()
{
    waitTime -= Time::Delta();
    if (waitTime > 0)
        return;
    if (!bubbleText.empty()) {
        std::string text = std::move(bubbleText.front());
        bubbleText.erase(bubbleText.begin());
        StartRoutine(ShowTutorialBubble(std::move(text)));
        if (!bubbleText.empty() || showBuildingOptions || showNextButtonAtEnd) {
            waitTime += rushingTutorial ? BUBBLE_FAST_SPEED : BUBBLE_NORMAL_SPEED;
            return;
        }
    } else if (showBuildingOptions) {
        showBuildingOptions = false;
        StartRoutine(ShowTutorialBuildingBubble());
    } else {
        ShowNextButton(showNextButtonTick);
    }
    Spotlight->SetPulse(false);
    showingBubbles = false;
}

void TutorialScreen::RushTutorial()
{
    if (rushingTutorial)
        return;
    rushingTutorial = true;
    waitTime = std::max(0.0f, waitTime - (BUBBLE_NORMAL_SPEED - BUBBLE_FAST_SPEED));
}

Routine TutorialScreen::ShowTutorialBubble(std::string message)
{
    const auto free = std::ranges::find_if(AllBubbles | std::views::reverse,
                                           [](const auto& bubble) { return !bubble->IsActiveOrSetup(); });
    const Ref<TutorialBubble> bubble =
        free != std::ranges::end(AllBubbles | std::views::reverse)
            ? *free
            : AllBubbles.emplace_back(Scene::Build([this] { return BuildTutorialBubble(*GuideAnchor); }));
    bubble->Hide(false);
    RaiseBubbles(0); // Settles bubbles that are still rising.
    bubble->Owner().SetLocalPosition({0, IsRecording() ? kBubbleFootY + kRecordingLift : kBubbleFootY, 0});
    bubble->Setup(std::move(message));
    float top = bubble->Owner().LocalPosition().y + bubble->Height();
    for (const Ref<TutorialBubble>& other : AllBubbles) {
        if (other == bubble || !other->IsActiveOrSetup())
            continue;
        const float y = other->Owner().LocalPosition().y + bubble->Height() + kBubbleGap;
        Tween::MoveLocalY(other, y, kRiseSeconds).Ease(Ease::InOutQuad);
        top = std::max(top, y + other->Height());
    }
    // The guide speaks over a building's dialog from below, and must not hide its reward.
    if (Utils::gameUI->BuildingSelectScreen->IsBuildingInfoActive())
        Utils::gameUI->BuildingSelectScreen->LiftBuildingInfoAbove(ScreenHeightOfGuideAnchor() + top);
    if (UnlockScreen->IsActive() && Utils::Device->ExtraDisplayHeight < kUnlockCardClearance)
        Tween::MoveLocalY(UnlockScreen, kUnlockCardClearance, kRiseSeconds).Ease(Ease::InOutQuad);
    co_await Seconds(kBubbleLead);
    // The step may have been closed meanwhile.
    if (!bubble->IsSetup)
        co_return;
    bubble->Show();
    Utils::soundManager->PlaySound(SoundManager::EffectType::MessagePop);
}

float TutorialScreen::ScreenHeightOfGuideAnchor() const
{
    return Owner().LocalPosition().y + GuideBox->LocalPosition().y + GuideAnchor->LocalPosition().y;
}

void TutorialScreen::RaiseBubbles(float by)
{
    if (by == 0)
        return;
    for (const Ref<TutorialBubble>& other : AllBubbles) {
        if (other->IsActiveOrSetup())
            Tween::MoveLocalY(other, other->Owner().LocalPosition().y + by, kRiseSeconds).Ease(Ease::InOutQuad);
    }
}

Routine TutorialScreen::ShowTutorialBuildingBubble()
{
    BuildingBubble->Setup(buildSiteCoords);
    if (BuildingBubble->Offered().empty()) {
        // Nothing to choose from: the island goes on as after a choice, so that the player is not held.
        BuildingBubble->Hide(false);
        if (Utils::worldScreen)
            Utils::worldScreen->BuildSpecialBuilding(TileDetail::None, {});
        co_return;
    }
    const float foot = IsRecording() ? kBubbleFootY + kRecordingLift : kBubbleFootY;
    BuildingBubble->Owner().SetLocalPosition({0, foot, 0});
    const float rise = BuildingBubble->Height() + kBubbleGap;
    // The site must stay in sight above all that the guide says.
    float top = foot + BuildingBubble->Height();
    for (const Ref<TutorialBubble>& bubble : AllBubbles) {
        if (bubble->IsActiveOrSetup())
            top = std::max(top, bubble->Owner().LocalPosition().y + rise + bubble->Height());
    }
    RaiseBubbles(rise);
    co_await Seconds(kBubbleLead);
    if (!BuildingBubble->IsSetup)
        co_return;
    if (Utils::worldScreen && Utils::worldScreen->IsActive())
        Utils::worldScreen->FrameBuildingSiteAbove(ScreenHeightOfGuideAnchor() + top);
    BuildingBubble->Show();
    Utils::soundManager->PlaySound(SoundManager::EffectType::MessagePop);
    if (!Utils::TestMode_AppPreviewMode)
        co_return;
    co_await Seconds(1.08f);
    BuildingBubble->ShowBuilding2AsTapped();
    co_await Seconds(0.15f);
    BuildingBubble->ShowBuilding2AsUntapped();
    co_await Seconds(0.02f);
    Utils::worldScreen->BuildSpecialBuilding(GetChosenBuilding(2), GetAllBuildingOptions());
}

TutorialScreen::TileDetail TutorialScreen::GetChosenBuilding(int optionNumber) const
{
    return BuildingBubble->Option(optionNumber);
}

std::vector<TutorialScreen::TileDetail> TutorialScreen::GetAllBuildingOptions() const
{
    return BuildingBubble->Offered();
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

bool TutorialScreen::HideAllBubbles(bool animate)
{
    bool wasShowing = false;
    for (const Ref<TutorialBubble>& bubble : AllBubbles) {
        wasShowing = wasShowing || bubble->IsActive();
        bubble->Hide(animate && bubble->IsActive());
    }
    if (BuildingBubble->IsActiveOrSetup())
        BuildingBubble->Hide(BuildingBubble->IsActive());
    if (UnlockScreen->IsActive()) {
        wasShowing = true;
        UnlockScreen->Hide();
    }
    Background_Blocking->SetActive(false);
    showingBubbles = false;
    showNextButtonAtEnd = false;
    showNextButtonTick = false;
    rushingTutorial = false;
    waitTime = BUBBLE_NORMAL_SPEED;
    bubbleText.clear();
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

// The guide and the Next button

void TutorialScreen::ShowGuide([[maybe_unused]] bool useTouristGuide)
{
    guideIsVisible = true;
    Tween::Cancel(GuideBox);
    LeanFade::RemoveAllFadesForGameObject(Guide);
    GuideBox->SetActive(true);
    Utils::SetLocalX(GuideBox, OffscreenX());
    // From where it stands, so that a guide shown again does not climb.
    Utils::SetLocalY(GuideBox,
                     (IsRecording() ? kGuideY + kRecordingLift : kGuideY) - Utils::Device->ExtraDisplayHeight);
    LeanFade::Fade(Guide, 0, 1, 0.5f);
    Tween::MoveLocalX(GuideBox, GUIDE_ONSCREEN_X_POSITION, 1.1f).Ease(Ease::InOutQuad);
}

void TutorialScreen::HideGuide(bool animate)
{
    guideIsVisible = false;
    if (!animate) {
        GuideBox->SetActive(false);
        return;
    }
    if (Spotlight->IsActive())
        Spotlight->Hide(true);
    Tween::Cancel(GuideBox);
    LeanFade::Fade(Guide, 1, 0, kGuideLeavingSeconds);
    Tween::MoveLocalX(GuideBox, OffscreenX(), kGuideLeavingSeconds).Ease(Ease::InOutQuad);
    StartRoutine(PutGuideAway());
}

Routine TutorialScreen::PutGuideAway()
{
    co_await Seconds(kGuideLeavingSeconds);
    if (!guideIsVisible)
        GuideBox->SetActive(false);
}

void TutorialScreen::ShowNextButton(bool showTick)
{
    NextButtonSprite->SetSprite(showTick ? "icon_tick" : "icon_arrow_right");
    NextButton->SetActive(true);
    Utils::SetLocalY(NextButton, kNextButtonAt.y - Utils::Device->ExtraDisplayHeight);
    LeanFade::Fade(NextButton->Background, 0, 1, 0.33f);
    LeanFade::Fade(NextButtonSprite, 0, 1, 0.33f);
    NextButton->Button->SetEnabled(true);
}

void TutorialScreen::HideNextButton(bool animate)
{
    if (!animate) {
        NextButton->SetActive(false);
        return;
    }
    if (!NextButton->ActiveSelf())
        return;
    NextButton->Button->SetEnabled(false);
    StartRoutine(FadeOutNextButton());
}

Routine TutorialScreen::FadeOutNextButton()
{
    LeanFade::Fade(NextButton->Background, 1, 0, 0.25f);
    LeanFade::Fade(NextButtonSprite, 1, 0, 0.25f);
    co_await Seconds(0.25f);
    if (!NextButton->Button->IsEnabled())
        NextButton->SetActive(false);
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

// Life

void TutorialScreen::Start()
{
    TutorialHand_UI->Hide();
    TutorialHand_Game->Hide();
    Spotlight->Hide(false);
    HideGuide(false);
    UnlockScreen->Hide();
    HideNextButton(false);
    Background_Blocking->SetActive(false);
    BuildingBubble->Hide(false);
}

Ref<TutorialScreen> BuildTutorialScreen(Node& parent)
{
    Node& root = ui::Page(parent, "TutorialScreen");
    const auto screen = root.Add<TutorialScreen>();
    root.SetLocalPosition({0, 0, root.LocalPosition().z});
    screen->Asset_CutSceneLevel1 = BuildCutSceneLevel1;
    screen->Spotlight = BuildTutorialSpotlight(root);
    Utils::SetLocalZ(screen->Spotlight, 1);
    screen->Background_Blocking = ui::ScreenButton(root, "TutorialBackground_Blocking")->Owner();
    screen->UnlockScreen = BuildTutorialUnlock(root);
    Utils::SetLocalZ(screen->UnlockScreen, -0.5f);
    screen->GuideBox = ui::Group(root, "GuideBox", {GUIDE_OFFSCREEN_X_POSITION, kGuideY});
    Utils::SetLocalZ(screen->GuideBox, -1);
    screen->Guide = ui::Picture(*screen->GuideBox, {0, 0}, "tutorial_guide");
    screen->GuideAnchor = ui::Group(*screen->GuideBox, "GuideAnchor", {170, 80});
    screen->BuildingBubble = BuildTutorialBuildingBubble(*screen->GuideAnchor);
    const auto next =
        ui::RoundButton(root, "Tutorial_NextButton", kNextButtonAt, "icon_arrow_right", ui::Tone::Green, 84);
    Utils::SetLocalZ(next, -2);
    screen->NextButton = next;
    screen->NextButtonSprite = next->Icon;
    screen->TutorialHand_UI = BuildTutorialHand(root, {0, 0});
    Utils::SetLocalZ(screen->TutorialHand_UI, -3);
    screen->TutorialHand_Game = BuildTutorialHand(root, {0, 0});
    // Nothing opens the plain pop-up at present; it waits in the scene for a message to carry.
    Utils::SetLocalZ(BuildPopupTutorial(root), -4);
    screen->GuideBox->SetActive(false);
    screen->NextButton->SetActive(false);
    Utils::tutorialScreen = screen;
    return screen;
}

} // namespace Island
