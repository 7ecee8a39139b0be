/*
 * Draws what a survivor says: the need bubble, its flashing on the last turn, the thumbs-up on
 * rescue and the movement of the VIP tag. UpdateSpeechBubble picks the need from the countdowns
 * and ShowBubble puts it on the two sprites. UpdateAnimation then bobs and flashes them frame by
 * frame, while PulseBubble answers a completed turn. The thumbs-up borrows the same sprites, so
 * fades left on them must be removed before they are used again.
 */
#include "engine/render/Sprite.h"
#include "engine/scene/Tween.h"
#include "foundation/animation/LeanFade.h"
#include "foundation/animation/Mathfx.h"
#include "foundation/animation/PingPong.h"
#include "foundation/widgets/OutlinedText.h"
#include "level/Rescues.h"
#include "level/rules/GameRules.h"
#include "level/tile/Person_Game.h"

namespace Island {
namespace {

constexpr const char* kCalmBubble = "bubble_white_base";
constexpr const char* kWorriedBubble = "bubble_orange_base";
constexpr const char* kUrgentBubble = "bubble_red_base";
constexpr int kWorriedTurns = 7;
// Sets the bubble's colour only. The constant of the same name in Person_Game.cpp is a separate
// one for hints, with another value.
constexpr int kUrgentTurns = 3;

constexpr float kBobLow = 41;
constexpr float kBobHigh = 44;
constexpr float kFlashesPerSecond = 5;
constexpr float kPulseScale = 1.2f;
constexpr float kPulseSeconds = 0.12f;
constexpr float kThumbsUpSeconds = 3;
constexpr float kThumbsUpFadeSeconds = 0.5f;
/// Units a second: the VIP tag climbs over a bubble that comes, and comes down to the head once it has gone.
constexpr float kVIPTagSpeed = 160;

/// Where the goal is a height, the bubble is kept for the thumbs-up.
bool LevelShowsNeeds()
{
    const Utils::WinCondition goal = GameRules::Rules->WinCondition;
    return goal != Utils::WinCondition::GetSurvivorsToLayer && goal != Utils::WinCondition::GetSurvivorsToMountain;
}

} // namespace

void Person_Game::ResetBubble()
{
    // A fade left from an earlier thumbs-up would go on lowering the alpha and switch the new
    // bubble off at its end.
    LeanFade::RemoveAllFadesForGameObject(BubbleSprite);
    LeanFade::RemoveAllFadesForGameObject(NeedSprite);
    // Needed even though an update follows, because UpdateSpeechBubble does not touch the sprite
    // in levels that hide needs.
    BubbleSprite->SetActive(false);
    UpdateSpeechBubble();
}

void Person_Game::UpdateSpeechBubble()
{
    if (LevelShowsNeeds()) {
        for (const Need& need : kNeeds) {
            // The first need that calls takes the bubble, and only that one is reported through
            // CountCall. The return below also keeps the flashing that ShowSpeechBubble has just
            // set.
            if (!IsCallingFor(need))
                continue;
            ShowSpeechBubble(need.Icon, this->*need.Countdown);
            if (need.CountCall)
                need.CountCall();
            return;
        }
        BubbleSprite->SetActive(false);
    }
    TurnOnCiriticalSpeachBubble(false);
}

Routine Person_Game::UpdateSpeechBubbleLater(float delay)
{
    // The need and its number are read after the wait, so the bubble shows the state of that
    // moment.
    co_await Seconds(delay);
    UpdateSpeechBubble();
}

const char* Person_Game::GetSpeechBubbleSpriteName(int turns)
{
    // 3 turns give red, 4 to 7 orange, and 8 or more white.
    return turns <= kUrgentTurns ? kUrgentBubble : turns <= kWorriedTurns ? kWorriedBubble : kCalmBubble;
}

void Person_Game::ShowSpeechBubble(std::string_view icon, int turns)
{
    ShowBubble(icon, GetSpeechBubbleSpriteName(turns));
    TurnOnCiriticalSpeachBubble(turns == 1);
}

void Person_Game::ShowBubble(std::string_view icon, std::string_view background)
{
    NeedSprite->SetSprite(icon);
    // A finished thumbs-up fade leaves the alpha at 0, so it is restored with the picture.
    NeedSprite->SetAlpha(1);
    BubbleSprite->SetSprite(background);
    BubbleSprite->SetAlpha(1);
    BubbleSprite->SetActive(true);
}

void Person_Game::HideSpeechBubble_Temporarily()
{
    BubbleSprite->SetActive(false);
}

void Person_Game::TurnOnCiriticalSpeachBubble(bool turnOn)
{
    // The flash starts over only when it was off. Several updates within one turn would otherwise
    // keep setting the counter back.
    if (turnOn && !bubbleCritical_Show) {
        bubbleCritical_Counter = 0;
        bubbleCritical_FlashOn = true;
    }
    bubbleCritical_Show = turnOn;
}

void Person_Game::ShowThumbsUpBubble(float delay)
{
    if (!WaitingToGiveThumbsUp)
        StartRoutine(showThumbsUpBubble(delay));
}

Routine Person_Game::showThumbsUpBubble(float delay)
{
    // Stays true after the thumbs-up, so further calls do nothing until Activate clears it.
    WaitingToGiveThumbsUp = true;
    co_await Seconds(delay);

    GivenThumbsUp = true;
    ShowBubble("bubble_thumbs_up_icon", kCalmBubble);
    TurnOnCiriticalSpeachBubble(false);
    for (const Ref<Sprite>& part : {BubbleSprite, NeedSprite}) {
        // The bubble switches itself off after its fade. The picture is only faded out.
        const auto atEnd = part == BubbleSprite ? LeanFade::ActionOnEnd::SetInactive : LeanFade::ActionOnEnd::None;
        LeanFade::RemoveAllFadesForGameObject(part);
        StartRoutine(LeanFade::FadeWithDelay(part, 1, 0, kThumbsUpFadeSeconds, kThumbsUpSeconds, atEnd));
    }
    // The rescue counts as soon as the thumbs-up appears, without waiting for the fade.
    Rescues::AddSurvivor(this);
}

void Person_Game::OnDisable()
{
    // The routine has ended with the object, and the board must not wait for it.
    if (!GivenThumbsUp)
        WaitingToGiveThumbsUp = false;
}

void Person_Game::UpdateAnimation()
{
    // A VIP goes on even without a bubble, because the tag bobs with the same parent.
    if (!Definition.IsVIP && !BubbleSprite->ActiveSelf())
        return;

    PingPong(bounceCounter, bounceUp, Time::Delta());
    BounceParent->SetLocalPosition({0, Mathfx::EaseInAndOut(kBobLow, kBobHigh, bounceCounter), 0});
    if (Definition.IsVIP) {
        const Vec3 target = BubbleSprite->ActiveSelf() ? kVIPTagOverBubble : kVIPTagOverHead;
        Node& tag = *VIPLabel->Owner().Parent();
        const Vec3 at = tag.LocalPosition();
        const Vec3 step = target - at;
        const float reach = kVIPTagSpeed * Time::Delta();
        // Within one frame's reach the tag lands exactly on the target, which also keeps a zero
        // length out of the division. The way from head to bubble is about 28 units, or 0.18
        // seconds.
        tag.SetLocalPosition(glm::length(step) <= reach ? target : at + step * (reach / glm::length(step)));
    }

    if (!bubbleCritical_Show)
        return;
    bubbleCritical_Counter += kFlashesPerSecond * Time::Delta();
    // The sprite changes every 0.2 seconds. The first change sets red, which a bubble on its last
    // turn already shows, so white first appears after 0.4 seconds.
    if (bubbleCritical_Counter >= 1) {
        bubbleCritical_Counter = 0;
        BubbleSprite->SetSprite(bubbleCritical_FlashOn ? kUrgentBubble : kCalmBubble);
        bubbleCritical_FlashOn = !bubbleCritical_FlashOn;
    }
}

void Person_Game::PulseBubble()
{
    if (!BubbleSprite->Owner().ActiveInHierarchy())
        return;
    Tween::Scale(BubbleSprite, kPulseScale, kPulseSeconds).Ease(Ease::InOutQuad);
    // Delayed by the length of the first tween, so the bubble grows and then shrinks, 0.24 seconds
    // in all.
    Tween::Scale(BubbleSprite, 1, kPulseSeconds).Ease(Ease::InOutQuad).Delay(kPulseSeconds);
}

} // namespace Island
