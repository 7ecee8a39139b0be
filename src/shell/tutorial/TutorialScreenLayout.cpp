// Building the tutorial screen's nodes, and the guide and the Next button that come and go among them.

#include "shell/tutorial/TutorialScreenLayout.h"

#include "engine/scene/Tween.h"
#include "foundation/animation/LeanFade.h"
#include "foundation/display/DeviceDisplay.h"
#include "foundation/ui/Kit.h"
#include "foundation/util/SceneUtils.h"
#include "shell/tutorial/CutSceneLevel1.h"
#include "shell/tutorial/PopupTutorial.h"
#include "shell/tutorial/TutorialBuildingBubble.h"
#include "shell/tutorial/TutorialHand.h"
#include "shell/tutorial/TutorialScreen.h"
#include "shell/tutorial/TutorialSpotlight.h"
#include "shell/tutorial/TutorialUnlock.h"

namespace Island {
namespace {

using namespace TutorialLayout;

constexpr float GUIDE_OFFSCREEN_X_POSITION = -350;
constexpr float GUIDE_ONSCREEN_X_POSITION = -190;
/// Where the guide stands on the island, and its Next button beside it, above the foot of the screen. A taller
/// screen lowers them by its extra height, so that the bubbles over the guide leave more of the island in view; a
/// phone's home bar lifts them by its height, as it lifts the bars at the foot, so that the guide does not stand where
/// their buttons are.
constexpr float kGuideY = -305;
constexpr Vec2 kNextButtonAt{160, -280};
/// In a level the guide stands on the buttons at the foot of the screen, the power-up cards with their plus signs
/// and the options button, which reach this far above the bottom edge of the safe area.
constexpr float kFootButtonsReach = 150;
/// The guide's picture reaches this far below its centre, and keeps this much clear of those buttons.
constexpr float kGuideFeet = 74;
constexpr float kGuideClearance = 6;
constexpr float kGuideLeavingSeconds = 0.8f;
/// The guide's depth in its screen, in front of the spotlight and the unlocked card.
constexpr float kGuideZ = -1;
/// Leaving, the guide steps back behind the power-up bar, which a lesson brings forward in front of the screen, so
/// that it passes behind the description of the card that it has just had tapped rather than over it.
constexpr float kGuideLeavingZ = -0.25f;

float OffscreenX()
{
    return GUIDE_OFFSCREEN_X_POSITION - Utils::Device->ExtraDisplayWidth;
}

} // namespace

float TutorialScreen::GuideRestY() const
{
    if (!SpeaksOverBoard())
        return kGuideY - Utils::Device->ExtraDisplayHeight + std::max(DeviceDisplay::SafeAreaYDistance_Bottom, 0.0f);
    return -Utils::Device->GameScreenHeight / 2 + DeviceDisplay::SafeAreaYDistance_Bottom + kFootButtonsReach +
           kGuideFeet + kGuideClearance;
}

// The guide and the Next button

void TutorialScreen::ShowGuide([[maybe_unused]] bool useTouristGuide)
{
    guideIsVisible = true;
    Tween::Cancel(GuideBox);
    LeanFade::RemoveAllFadesForGameObject(Guide);
    GuideBox->SetActive(true);
    Utils::SetLocalZ(GuideBox, kGuideZ);
    Utils::SetLocalX(GuideBox, OffscreenX());
    // From where it stands, so that a guide shown again does not climb.
    Utils::SetLocalY(GuideBox, GuideRestY() + (IsRecording() ? kRecordingLift : 0));
    LeanFade::Fade(Guide, 0, 1, 0.5f);
    Tween::MoveLocalX(GuideBox, GUIDE_ONSCREEN_X_POSITION, 1.1f).Ease(Ease::InOutQuad);
}

void TutorialScreen::HideGuide(bool animate)
{
    guideIsVisible = false;
    // The board takes no touch until it is back, so it comes back as the guide goes.
    SetBoardFloor(std::nullopt, 1 / kGuideLeavingSeconds);
    if (!animate) {
        GuideBox->SetActive(false);
        return;
    }
    if (Spotlight->IsActive())
        Spotlight->Hide(true);
    Tween::Cancel(GuideBox);
    Utils::SetLocalZ(GuideBox, kGuideLeavingZ);
    LeanFade::Fade(Guide, 1, 0, kGuideLeavingSeconds);
    Tween::MoveLocalX(GuideBox, OffscreenX(), kGuideLeavingSeconds).Ease(Ease::InOutQuad);
    StartRoutine(PutGuideAway());
}

bool TutorialScreen::GuideIsLeaving() const
{
    return !guideIsVisible && GuideBox->ActiveSelf();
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
    Utils::SetLocalY(NextButton, GuideRestY() + kNextButtonAt.y - kGuideY);
    // A fade out still under way would otherwise win over this one.
    for (const Ref<Sprite>& part : {Ref<Sprite>(NextButton->Background), NextButtonSprite}) {
        LeanFade::RemoveAllFadesForGameObject(part);
        LeanFade::Fade(part, 0, 1, 0.33f);
    }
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
    // From wherever its fade in has come to: pressed as it shows, it would otherwise light fully and then vanish.
    constexpr float kFadeOutSeconds = 0.25f;
    for (const Ref<Sprite>& part : {Ref<Sprite>(NextButton->Background), NextButtonSprite}) {
        const float shown = part->Alpha();
        LeanFade::RemoveAllFadesForGameObject(part);
        LeanFade::Fade(part, shown, 0, kFadeOutSeconds);
    }
    co_await Seconds(kFadeOutSeconds);
    if (!NextButton->Button->IsEnabled())
        NextButton->SetActive(false);
}

// Life

void TutorialScreen::Start()
{
    TutorialHand_UI->Hide();
    TutorialHand_Game->Hide();
    Spotlight->Hide(false);
    HideGuide(false);
    UnlockScreen->Hide(false);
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
    Utils::SetLocalZ(screen->GuideBox, kGuideZ);
    screen->Guide = ui::Picture(*screen->GuideBox, {0, 0}, "tutorial_guide");
    screen->GuideAnchor = ui::Group(*screen->GuideBox, "GuideAnchor", kGuideAnchorAt);
    screen->BuildingBubble = BuildTutorialBuildingBubble(*screen->GuideAnchor);
    screen->BuildingBubble->Speaker = screen->Guide->Owner();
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
