/*
 * Plays looping or one-shot hand gestures by moving, fading and swapping the picture of a single
 * sprite. A gesture's offsets are stored first, then Restart clears whatever was playing, and only
 * then does a routine start, which reads those offsets as it runs. Hiding the node is also how a
 * gesture is stopped.
 */
#include "shell/tutorial/TutorialHand.h"

#include "foundation/Utils.h"
#include "foundation/animation/LeanFade.h"
#include "foundation/display/DeviceDisplay.h"
#include "foundation/ui/Kit.h"

namespace Island {
namespace {

constexpr const char* kReleased = "tutorial_hand_default";
constexpr const char* kPressed = "tutorial_hand_active";
constexpr float kFadeSeconds = 0.33f;
constexpr float kSwapDistance = 55;
/// In the order of the directions.
constexpr Vec2 kHeadings[] = {{0, 1}, {0, -1}, {1, 0}, {-1, 0}};

} // namespace

void TutorialHand::Awake()
{
    Utils::NormalTurnCompleted.Subscribe(this, &TutorialHand::Hide);
}

void TutorialHand::Hide()
{
    SetActive(false);
}

void TutorialHand::SetShowTouchHand(bool pressed)
{
    _showTouchHand = pressed;
    HandSprite->SetSprite(pressed ? kPressed : kReleased);
}

void TutorialHand::ShowTapAnimation(bool adjustSpriteScale, float yOffset)
{
    yTapOffset = yOffset;
    Restart(adjustSpriteScale);
    StartRoutine(TapForever());
}

void TutorialHand::ShowTapAnimationOneShot(bool adjustSpriteScale, float yOffset, float delay)
{
    yTapOffset = yOffset;
    Restart(adjustSpriteScale);
    StartRoutine(TapOnce(delay));
}

void TutorialHand::ShowSwapAnimation(Direction direction)
{
    // The direction is an index into kHeadings, so both orders must match: East is 2, which gives
    // {1, 0} and an end 55 to the right.
    endSwapPosition = Vec3(kHeadings[static_cast<int>(direction)] * kSwapDistance, 0);
    Restart(true);
    StartRoutine(SwapForever());
}

void TutorialHand::Restart(bool adjustSpriteScale)
{
    Hide(); // Ends the routine of the gesture before.
    // The move and the fade run beside the routine that began them, so each is cancelled here lest
    // it act on the next gesture.
    Tween::Cancel(HandSprite);
    LeanFade::RemoveAllFadesForGameObject(HandSprite);
    // Keeps the hand unseen until Appear, which TapOnce may put off by its delay.
    HandSprite->SetAlpha(0);
    if (adjustSpriteScale)
        HandSprite->Owner().SetLocalScale(1 / Utils::Device->CurrentZoomModifer());
    SetActive(true);
}

void TutorialHand::Appear(float yOffset, float seconds)
{
    // With the default offset and a yOffset of 30, the hand starts at y -20 and Tap lowers it to
    // -50.
    HandSprite->Owner().SetLocalPosition(handSpriteOffset + Vec3(0, yOffset, 0));
    SetShowTouchHand(false);
    LeanFade::Fade(HandSprite, 0, 1, seconds);
}

Routine TutorialHand::Tap()
{
    Appear(yTapOffset, 0.5f);
    Tween::MoveLocalY(HandSprite, handSpriteOffset.y, 1).Ease(Ease::OutQuad);
    co_await Seconds(1.2f);
    SetShowTouchHand(true);
    co_await Seconds(1);
    // Tap returns as this fade begins, so callers wait longer than its 0.33 seconds before they
    // move or hide the hand.
    LeanFade::Fade(HandSprite, 1, 0, kFadeSeconds);
}

Routine TutorialHand::TapForever()
{
    while (true) {
        co_await Tap();
        co_await Seconds(0.66f);
    }
}

Routine TutorialHand::TapOnce(float delay)
{
    co_await Seconds(delay);
    co_await Tap();
    co_await Seconds(1);
    Hide();
}

Routine TutorialHand::SwapForever()
{
    while (true) {
        Appear(0, kFadeSeconds);
        co_await Seconds(0.5f);
        SetShowTouchHand(true);
        co_await Seconds(0.15f);
        Tween::MoveLocal(HandSprite, handSpriteOffset + endSwapPosition, 1).Ease(Ease::InOutQuad);
        // Outlasts the one-second move, so the hand rests 0.15 seconds at the end before it lets
        // go.
        co_await Seconds(1.15f);
        SetShowTouchHand(false);
        LeanFade::Fade(HandSprite, 1, 0, kFadeSeconds);
        co_await Seconds(0.65f);
    }
}

Ref<TutorialHand> BuildTutorialHand(Node& parent, Vec2 at)
{
    Node& root = ui::Group(parent, "TutorialHand", at);
    const auto hand = root.Add<TutorialHand>();
    hand->HandSprite = ui::Picture(root, {0, 0}, kReleased);
    hand->Hide();
    return hand;
}

} // namespace Island
