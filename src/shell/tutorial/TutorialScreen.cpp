#include "shell/tutorial/TutorialScreen.h"

#include "engine/scene/Scene.h"
#include "foundation/Utils.h"
#include "foundation/animation/LeanFade.h"
#include "foundation/display/DeviceDisplay.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/ui/Kit.h"
#include "foundation/util/SceneUtils.h"
#include "match/Game.h"
#include "progress/PlayerSave.h"
#include "shell/tutorial/TutorialBubble.h"
#include "shell/tutorial/TutorialSteps.h"

namespace Island {
namespace {

constexpr float GUIDE_OFFSCREEN_X_POSITION = -350;
constexpr float GUIDE_ONSCREEN_X_POSITION = -190;
constexpr float BUBBLE_NORMAL_SPEED = 1.5f;
constexpr float BUBBLE_FAST_SPEED = 0.3f;
/// The older bubbles make room for this long before a new one shows.
constexpr float kBubbleLead = 0.199f;
constexpr float kBubbleGap = 10;
constexpr float kPauseStep = 0.1f;

float OffscreenX()
{
    return GUIDE_OFFSCREEN_X_POSITION - Utils::Device->ExtraDisplayWidth;
}

} // namespace

void TutorialScreen::ShowTutorial(TutorialMessage message)
{
    const TutorialStep* step = FindTutorialStep(message);
    if (!step)
        return;
    CurrentMessage = message;
    NextMessage = step->Then;
    if (message == TutorialMessage::FirstAppear_Mines1)
        Utils::playerSave->SeenMines = true;
    HideAllBubbles(true);
    Background_Blocking->SetActive(true);
    speech = StartRoutine(ShowTutorialMessage(*step));
}

Routine TutorialScreen::ShowTutorialMessage(TutorialStep step)
{
    if (step.Delay > 0)
        co_await Seconds(step.Delay);
    if (!guideIsVisible) {
        ShowGuide();
        co_await Seconds(1);
    }
    const std::vector<std::string> texts = GetMessageText(step.Message);
    for (const std::string& text : texts) {
        TutorialBubble& bubble = PushBubble(text);
        co_await Seconds(kBubbleLead);
        bubble.Show();
        Utils::soundManager->PlaySound(SoundManager::EffectType::MessagePop);
        for (float waited = kBubbleLead; waited < (rushingTutorial ? BUBBLE_FAST_SPEED : BUBBLE_NORMAL_SPEED);
             waited += kPauseStep)
            co_await Seconds(kPauseStep);
    }
    NextButtonSprite->SetSprite(step.Then == TutorialMessage::None ? "icon_tick" : "icon_arrow_right");
    NextButton->SetActive(true);
}

TutorialBubble& TutorialScreen::PushBubble(std::string text)
{
    if (std::ranges::all_of(AllBubbles, [](const auto& bubble) { return bubble->IsSetup; }))
        AllBubbles.push_back(Scene::Build([this] { return BuildTutorialBubble(*GuideAnchor); }));
    TutorialBubble& fresh = **std::ranges::find_if(AllBubbles, [](const auto& bubble) { return !bubble->IsSetup; });
    fresh.Setup(std::move(text));
    Utils::SetLocalY(fresh, 0);
    for (const auto& older : AllBubbles)
        if (older->ActiveSelf())
            Tween::MoveLocalY(older, older->Owner().LocalPosition().y + fresh.Height() + kBubbleGap, 0.3f)
                .Ease(Ease::InOutQuad);
    return fresh;
}

void TutorialScreen::RushTutorial()
{
    rushingTutorial = true;
}

void TutorialScreen::HandleBack()
{
    if (std::exchange(CurrentMessage, TutorialMessage::None) == TutorialMessage::NewMode_Whirlpool)
        Utils::game->RotateBoard(0);
    if (NextMessage != TutorialMessage::None)
        ShowTutorial(NextMessage);
    else
        CloseAllTutorials(true);
}

void TutorialScreen::CloseAllTutorials(bool animate)
{
    HideAllBubbles(animate);
    if (guideIsVisible)
        HideGuide();
}

void TutorialScreen::HideAllBubbles(bool animate)
{
    speech.Stop();
    rushingTutorial = false;
    for (const auto& bubble : AllBubbles)
        bubble->Hide(animate);
    NextButton->SetActive(false);
    Background_Blocking->SetActive(false);
}

void TutorialScreen::ShowGuide()
{
    guideIsVisible = true;
    Tween::Cancel(Guide);
    LeanFade::RemoveAllFadesForGameObject(Guide);
    Guide->SetActive(true);
    Utils::SetLocalX(Guide, OffscreenX());
    LeanFade::Fade(Guide, 0, 1, 0.5f);
    Tween::MoveLocalX(Guide, GUIDE_ONSCREEN_X_POSITION, 1.1f).Ease(Ease::InOutQuad);
}

void TutorialScreen::HideGuide()
{
    guideIsVisible = false;
    LeanFade::Fade(Guide, 1, 0, 0.8f, LeanFade::ActionOnEnd::SetInactive);
    Tween::MoveLocalX(Guide, OffscreenX(), 0.8f).Ease(Ease::InOutQuad);
}

Ref<TutorialScreen> BuildTutorialScreen(Node& parent)
{
    Node& root = ui::Page(parent, "TutorialScreen");
    const auto screen = root.Add<TutorialScreen>();
    screen->Background_Blocking = ui::ScreenButton(root, "TutorialBackground_Blocking")->Owner();
    screen->GuideAnchor = ui::Group(root, "GuideAnchor", {-20, -225});
    screen->Guide = ui::Picture(root, {GUIDE_OFFSCREEN_X_POSITION, -305}, "tutorial_guide");
    screen->Guide->SetActive(false);
    const auto next =
        ui::RoundButton(root, "Tutorial_NextButton", {160, -280}, "icon_arrow_right", ui::Tone::Green, 84);
    screen->NextButton = next->Owner();
    screen->NextButtonSprite = next->Icon;
    screen->CloseAllTutorials(false);
    Utils::tutorialScreen = screen;
    return screen;
}

} // namespace Island
