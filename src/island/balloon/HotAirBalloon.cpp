#include "island/balloon/HotAirBalloon.h"

#include "engine/render/SlicedSprite.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Screen.h"
#include "foundation/Utils.h"
#include "foundation/animation/AnimationUtils.h"
#include "foundation/animation/LeanFade.h"
#include "foundation/animation/Mathfx.h"
#include "foundation/display/DeviceDisplay.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/ui/TopBars.h"
#include "foundation/util/SceneUtils.h"
#include "island/balloon/BalloonOfferScreen.h"
#include "live/events/EventScreen.h"
#include "progress/PlayerSave.h"
#include "services/VideoAds.h"
#include "shell/Game_UI.h"
#include "shell/tutorial/TutorialHand.h"
#include "shell/tutorial/TutorialScreen.h"

#include <fmt/format.h>
#include <glm/trigonometric.hpp>

namespace Island {
namespace {

using Utils::playerSave;

/// While a prize is celebrated, a hand on the balloon would stand in the middle of it, under its darkening.
bool IsPrizeCelebrated()
{
    return Utils::gameUI && Utils::gameUI->Background_Blocking_Black->ActiveSelf();
}

/// On its circle the balloon passes under the menu's top bar, or beside the screen, wherever the camera stands: a hand
/// on its basket there taps at nothing, over the bar's counters. The whole hand stays in the open view between the
/// menu's bars.
bool OutOfSight(const Sprite& hand)
{
    const DeviceDisplay& device = *Utils::Device;
    const Rect bounds = hand.WorldBounds();
    const float half = device.GameScreenHeight / 2;
    const float top = half - DeviceDisplay::SafeAreaYDistance_Top - ui::Reach.MenuTop;
    const float foot = DeviceDisplay::SafeAreaYDistance_Bottom + ui::Reach.MenuFoot - half;
    const Vec2 left = device.GameCamera->WorldToScreen(bounds.Min);
    const Vec2 right = device.GameCamera->WorldToScreen(bounds.Max);
    return device.UnitsAboveCentre(*device.GameCamera, bounds.Max) > top ||
           device.UnitsAboveCentre(*device.GameCamera, bounds.Min) < foot || left.x < 0 ||
           right.x > static_cast<float>(Screen::Width());
}

/// While the guide points at something else, a second hand would contradict it.
bool HandWouldIntrude(const TutorialHand& hand)
{
    const bool guideSpeaks = Utils::tutorialScreen && Utils::tutorialScreen->ShowingTutorial();
    return guideSpeaks || IsPrizeCelebrated() || OutOfSight(*hand.HandSprite);
}

constexpr int kAppearancesPerOffer = 3;
constexpr int kHandShowings = 3;

constexpr Vec3 Centre{790, 1020, -10};
constexpr float Radius = 190;
/// Degrees a second on the circle, and units a second off it.
constexpr float Speed = 3;
constexpr float StraightSpeed = 14;
/// Successive appearances begin at these angles in turn.
constexpr float kStartAngles[] = {270, 100, 35, 220};
constexpr float kFirstAngleOnAppOpen = 290;

/// While an event runs its widget hangs below the menu's top bar: the circle's top comes down by twice this much, and
/// its foot stays where it is, so that the balloon and its bubble pass below the widget and above the bottom bar. The
/// circle changes at this pace in units a second.
constexpr float kEventWidgetRoom = 55;
constexpr float kDropSpeed = 60;
constexpr float kBobHeight = 2;
constexpr float kBobRate = 0.5f;
constexpr float kPaceReach = 2;
constexpr float kPaceRate = 1.25f;
constexpr float kShadowAlpha = 0.7f;
constexpr float kDriftSeconds = 20 / 0.75f;

constexpr float kBubbleShownSeconds = 2.5f;
constexpr float kBubbleHiddenSeconds = 7;

void RecordPassedOver()
{
    using enum VideoAds::BalloonOfferResult;
    Utils::Log(fmt::format("BalloonOfferShowCount: {}", playerSave->BalloonOfferAppearCount));
    Utils::videoAds->LogBalloonAdOffered(playerSave->BalloonOfferOpenedCount == 0 ? Ignored : Cancelled);
}

/// True in the frame in which the time runs out.
bool CountDown(float& seconds)
{
    return seconds > 0 && (seconds -= Time::Delta()) <= 0;
}

} // namespace

void HotAirBalloon::Awake()
{
    loiterPositionYOffset = Character->Owner().LocalPosition().y;
}

bool HotAirBalloon::ShowIfAllowed(bool isAppOpen)
{
    HideDiamondBubble(false);
    Hide();
    if (!BalloonOfferScreen::IsABalloonOfferAvailable())
        return false;
    const bool unlimited = Utils::TestMode && Utils::TestMode_IgnoreBalloonOfferCooldown;
    if (playerSave->BalloonOfferAppearCount >= kAppearancesPerOffer && !unlimited) {
        RecordPassedOver();
        return false;
    }

    SetActive(true);
    ShowHoldingDiamonds(isAppOpen);
    FollowEventWidget(kEventWidgetRoom);
    PlaceOnCircle();
    ++playerSave->BalloonOfferAppearCount;
    SetAlpha(isAppOpen ? 0 : 1);
    return true;
}

void HotAirBalloon::Hide()
{
    HasDiamonds = false;
    SetActive(false);
}

void HotAirBalloon::ShowHoldingDiamonds(bool isAppFirstOpen)
{
    int& position = playerSave->BalloonOfferLastStartPosition;
    if (position < 0 || position >= std::ssize(kStartAngles))
        position = 0;
    CurrentAngle = position == 0 && isAppFirstOpen ? kFirstAngleOnAppOpen : kStartAngles[position];
    ++position;
    SetCargo(true);
}

void HotAirBalloon::ShowEmpty()
{
    SetCargo(false);
    const float angle = glm::radians(CurrentAngle);
    straightVector = {-std::sin(angle), std::cos(angle)};
    fadeWaitCounter = kDriftSeconds;
    HideDiamondBubble(false);
}

void HotAirBalloon::SetCargo(bool diamonds)
{
    HasDiamonds = diamonds;
    Diamonds->SetActive(diamonds);
    Character->SetSprite(diamonds ? "hotairballoon_character_diamond" : "hotairballoon_character");
}

void HotAirBalloon::SetAlpha(float alpha)
{
    fadeAlpha = std::clamp(alpha, 0.0f, 1.0f);
    for (const auto& part : {Balloon, BalloonBack, Character, Diamonds})
        part->SetAlpha(fadeAlpha);
    BalloonShadow->SetAlpha(kShadowAlpha * fadeAlpha);
}

Routine HotAirBalloon::StartShowingDiamondBubble_Delayed(float delay)
{
    co_await Seconds(delay);
    if (!playerSave->SeenHotAirBalloon && HasDiamonds && playerSave->BalloonOfferAppearCount > 1)
        showTutorialHandCounter = kHandShowings;
    ShowDiamondBubble();
}

void HotAirBalloon::ShowDiamondBubble()
{
    if (DiamondBubble->ActiveSelf() || !HasDiamonds || !Owner().ActiveInHierarchy())
        return;
    DiamondBubble->SetActive(true);
    DiamondBubble->SetAlpha(1);
    DiamondBubbleIcon->SetAlpha(1);
    AnimationUtils::UpBounce(DiamondBubble);
    Utils::soundManager->PlaySound(SoundManager::EffectType::MessagePop);
    showBubble = true;
    showBubbleCounter = kBubbleShownSeconds;
    showBubbleWaitCounter = 0;

    // A showing that would intrude is kept for later.
    if (showTutorialHandCounter > 0 && !TutorialHand->ActiveSelf() && !HandWouldIntrude(*TutorialHand)) {
        --showTutorialHandCounter;
        TutorialHand->ShowTapAnimationOneShot(true, -5, 0);
    }
}

void HotAirBalloon::HideDiamondBubble(bool animate)
{
    if (animate && DiamondBubble->ActiveSelf()) {
        LeanFade::Fade(DiamondBubble, 1, 0, 0.11f, LeanFade::ActionOnEnd::SetInactive);
        LeanFade::Fade(DiamondBubbleIcon, 1, 0, 0.1f);
        return;
    }
    showBubble = false;
    DiamondBubble->SetActive(false);
    StopShowingTutorialHand();
}

void HotAirBalloon::StopShowingTutorialHand()
{
    showTutorialHandCounter = 0;
    TutorialHand->Hide();
}

void HotAirBalloon::Update()
{
    Bob();
    Fly();
    PacePilot();
    StepFade();
    // A showing under way gives way to a celebration that begins, or to a drag that takes the balloon out of sight; the
    // next bubble shows the hand again.
    if (TutorialHand->ActiveSelf() && (IsPrizeCelebrated() || OutOfSight(*TutorialHand->HandSprite)))
        TutorialHand->Hide();
    if (showBubble)
        StepBubble();
}

void HotAirBalloon::Bob()
{
    bobCounter = std::min(bobCounter + Time::Delta() * kBobRate, 1.0f);
    const float end = bobDirection ? kBobHeight : -kBobHeight;
    Utils::SetLocalY(BalloonParent, Mathfx::EaseInAndOut(-end, end, bobCounter));
    if (bobCounter >= 1) {
        bobCounter = 0;
        bobDirection = !bobDirection;
    }
}

void HotAirBalloon::Fly()
{
    if (!HasDiamonds)
        return Owner().SetLocalPosition(Owner().LocalPosition() +
                                        Vec3(straightVector * StraightSpeed * Time::Delta(), 0));
    CurrentAngle = std::fmod(CurrentAngle + Time::Delta() * Speed, 360.0f);
    FollowEventWidget(kDropSpeed * Time::Delta());
    PlaceOnCircle();
}

void HotAirBalloon::FollowEventWidget(float maxStep)
{
    const Ref<EventScreen>& events = Utils::gameUI ? Utils::gameUI->EventScreen : Ref<EventScreen>();
    const bool widgetShown = events && (events->IsFullHomeUIActive() || events->IsComingSoonHomeUIActive());
    circleDrop = std::clamp(widgetShown ? kEventWidgetRoom : 0, circleDrop - maxStep, circleDrop + maxStep);
}

void HotAirBalloon::PlaceOnCircle()
{
    const float angle = glm::radians(CurrentAngle);
    Owner().SetLocalPosition(Centre - Vec3(0, circleDrop, 0) +
                             (Radius - circleDrop) * Vec3(std::cos(angle), std::sin(angle), 0));
}

/// Two hops across the basket, a pause, and back.
void HotAirBalloon::PacePilot()
{
    const bool rightwards = Character->Scale().x > 0;
    if (loiterWaitCounter > 0) {
        if (CountDown(loiterWaitCounter))
            Character->SetMirrored(rightwards);
        return;
    }

    loiterCounter = std::clamp(loiterCounter + (rightwards ? 1 : -1) * Time::Delta() * kPaceRate, 0.0f, 1.0f);
    const float hop = 1 - std::abs(std::fmod(4 * loiterCounter, 2.0f) - 1);
    Utils::SetLocalXY(Character, Mathfx::Lerp(-kPaceReach, kPaceReach, loiterCounter),
                      loiterPositionYOffset + Mathfx::EaseInAndOut(0, 1, hop));
    if (loiterCounter == (rightwards ? 1 : 0)) {
        const float pause = Utils::random.Range(0, 4);
        loiterWaitCounter = pause < 1 ? 0.1f : pause;
    }
}

void HotAirBalloon::StepFade()
{
    if (HasDiamonds)
        return SetAlpha(fadeAlpha + Time::Delta());
    fadeWaitCounter -= Time::Delta();
    if (fadeWaitCounter > 0)
        return;
    SetAlpha(fadeAlpha - Time::Delta());
    if (fadeAlpha <= 0)
        Hide();
}

void HotAirBalloon::StepBubble()
{
    if (CountDown(showBubbleWaitCounter)) {
        ShowDiamondBubble();
    } else if (CountDown(showBubbleCounter)) {
        HideDiamondBubble(true);
        showBubbleWaitCounter = kBubbleHiddenSeconds;
    }
}

} // namespace Island
