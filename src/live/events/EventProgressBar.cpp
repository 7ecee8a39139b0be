/*
 * Shows event points within the current reward tier and pours new points in over several frames.
 * AnimateToNextReward sets the target and starts a fill, which Update carries on through a pause,
 * an optional bonus count and then Fill. A fill stops at the end of the tier or at the target,
 * whichever comes first. At the end of a tier it raises RewardCompleted and rests until
 * ContinueAnimation moves on to the next; short of that it raises AnimationCompleted.
 */
#include "live/events/EventProgressBar.h"

#include "engine/core/Time.h"
#include "engine/render/SlicedSprite.h"
#include "engine/scene/Tween.h"
#include "engine/text/Culture.h"
#include "foundation/animation/LeanFade.h"
#include "foundation/effects/ObjectManager.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/util/SceneUtils.h"
#include "foundation/widgets/OutlinedText.h"
#include "live/EventDefinitions.h"
#include "live/events/EventRewardIcon.h"

namespace Island {
namespace {

constexpr float kPauseBeforeBonus = 0.4f;
constexpr float kPauseAfterBonus = 0.5f;
constexpr float kFirstFillSeconds = 1.5f;
constexpr float kLaterFillSeconds = 2;
// A floor in points per second, so that a small gain does not crawl.
constexpr float kSlowestFill = 12.5f;

constexpr float kBonusStartY = 5;
constexpr float kBonusEndY = 50;
constexpr float kBonusHoldSeconds = 1;
constexpr float kBonusFadeSeconds = 0.75f;
constexpr float kBonusSparkleScale = 0.45f;

} // namespace

void EventProgressBar::Setup(float progress)
{
    if (BonusAwardParent)
        BonusAwardParent->SetActive(false);
    EventIcon->SetSprite(EventDefinitions::GetActiveEventIconSprite());
    Utils::SetLocalY(EventIcon, EventDefinitions::GetActiveEventIconY());
    // The tier has to be found first, because the redraw reads the requirements it sets.
    SetCurrentRewardTier(progress);
    UpdateForCurrentValues();
}

// Stops at the first tier whose requirement is above the progress. With requirements 10, 30 and
// 60, progress 35 gives tier 2, between 30 and 60, and exactly 30 gives the same tier. Past 60 the
// last tier stays current. Without an event everything stays 0.
void EventProgressBar::SetCurrentRewardTier(float progress)
{
    currentProgress = progress;
    currentRewardTier = 0;
    previousRequirement = currentRequirement = 0;
    for (int tier = 0; const EventReward* reward = ActiveEventReward(tier); ++tier) {
        currentRewardTier = tier;
        previousRequirement = std::exchange(currentRequirement, static_cast<float>(reward->Requirement));
        if (currentRequirement > progress)
            break;
    }
}

void EventProgressBar::UpdateForCurrentValues()
{
    const EventDefinition* event = EventDefinitions::ActiveEvent;
    if (event && currentRewardTier == event->RewardCount() - 1 && currentProgress >= currentRequirement) {
        ProgressLabel->SetLocalisationTerm("Label/Complete");
        SetBarLength(1);
    } else {
        // Points are counted from the start of the tier: 35 between 30 and 60 reads 5/30.
        const float points = currentProgress - previousRequirement;
        const float span = currentRequirement - previousRequirement;
        ProgressLabel->SetText(
            fmt::format("{}/{}", Culture::Grouped(RoundToInt(points)), Culture::Grouped(RoundToInt(span))));
        // A span of 0, as when no event is active, would divide by zero.
        if (span > 0 && points <= span)
            SetBarLength(points / span);
    }
    RewardIcon->Setup(ActiveEventReward(currentRewardTier), false, true);
}

void EventProgressBar::SetBarLength(float fraction)
{
    // Hidden at 0, because even the shortest bar is 64 wide and would look like progress. Half
    // full is 432.
    ProgressBar->SetActive(fraction > 0);
    ProgressBar->SetDimensions({std::lerp(MIN_BAR_LENGTH, MAX_BAR_LENGTH, fraction), ProgressBar->Dimensions().y});
}

bool EventProgressBar::AnimateToNextReward(float endProgress, int totalNewProgress)
{
    if (BonusAwardParent) {
        BonusAwardParent->SetActive(false);
        // Kept only where there is a node to show it, which is why ShowBonusCount can use
        // BonusAwardParent unchecked.
        progressCountToShow = totalNewProgress;
    }
    animate_waitCounter = kPauseBeforeBonus;
    SetCurrentRewardTier(currentProgress);
    if (endProgress <= currentProgress)
        return false;
    animate_progressEnd = endProgress;
    StartFilling(kFirstFillSeconds);
    return true;
}

bool EventProgressBar::ContinueAnimation(float waitTime)
{
    animate_waitCounter = waitTime;
    // After a completed tier the progress equals its requirement, so this step moves on to the
    // next tier, if there is one.
    SetCurrentRewardTier(currentProgress);
    // Nothing is left when the target is reached or the last tier is full. The redraw then shows
    // the tier just entered, and no event is raised.
    if (currentProgress >= std::min(currentRequirement, animate_progressEnd)) {
        UpdateForCurrentValues();
        return false;
    }
    StartFilling(kLaterFillSeconds);
    return true;
}

void EventProgressBar::StartFilling(float seconds)
{
    animate = true;
    // 30 points over 2 seconds run at 15 a second; 5 points would run at 2.5, so the floor of 12.5
    // applies and they take 0.4 seconds.
    animateSpeed =
        std::max(kSlowestFill, (std::min(animate_progressEnd, currentRequirement) - currentProgress) / seconds);
}

void EventProgressBar::Update()
{
    if (!animate)
        return;
    if (animate_waitCounter <= 0)
        return Fill();
    animate_waitCounter -= Time::Delta();
    // The count appears when the first pause runs out, and a second pause follows it. The exchange
    // clears the amount, so the next time the wait ends the filling begins.
    if (animate_waitCounter <= 0 && progressCountToShow > 0) {
        ShowBonusCount(std::exchange(progressCountToShow, 0));
        animate_waitCounter = kPauseAfterBonus;
    }
}

void EventProgressBar::Fill()
{
    const float stop = std::min(currentRequirement, animate_progressEnd);
    // Held at the stop, so that points never spill into the next tier before its predecessor's
    // reward is announced.
    currentProgress = std::min(stop, currentProgress + animateSpeed * Time::Delta());
    UpdateForCurrentValues();
    if (currentProgress < stop)
        return;
    // Cleared before the events are raised: a handler may call ContinueAnimation, which sets it
    // again.
    animate = false;
    // When the target falls exactly on the requirement, the reward is what gets announced.
    if (currentProgress >= currentRequirement)
        RewardCompleted.Raise(currentRewardTier);
    else
        AnimationCompleted.Raise();
}

void EventProgressBar::ShowBonusCount(int amount)
{
    BonusAwardParent->SetActive(true);
    if (BonusAwardSprite) {
        BonusAwardSprite->SetSprite(EventDefinitions::GetActiveEventIconSprite());
        Utils::SetLocalY(BonusAwardSprite, std::floor(EventDefinitions::GetActiveEventIconY() * 0.5f));
        // An earlier showing has faded this to 0.
        BonusAwardSprite->SetAlpha(1);
        StartRoutine(LeanFade::FadeWithDelay(BonusAwardSprite, 1, 0, kBonusFadeSeconds, kBonusHoldSeconds));
    }
    BonusAwardLabel->SetAlpha(1);
    BonusAwardLabel->SetText(fmt::format("+{}", Culture::Grouped(amount)));

    BonusAwardParent->SetLocalScale(0);
    Utils::SetLocalY(BonusAwardParent, kBonusStartY);
    Tween::Scale(BonusAwardParent, 1, 0.15f).Ease(Ease::OutBack);
    // The rise lasts 1 + 0.75 = 1.75 seconds, as long as the hold and the fade together.
    Tween::MoveLocalY(BonusAwardParent, kBonusEndY, kBonusHoldSeconds + kBonusFadeSeconds);
    Utils::soundManager->PlaySound(SoundManager::EffectType::Pickup);
    // Small, so that it stays in the stretch that the points rise from; it rises with them, over the bar and behind
    // their digits, and lies on the widget as they do.
    Utils::objectManager->ShowTextSparkleBurst(BonusAwardParent, kBonusSparkleScale, true, true);
    StartRoutine(LeanFade::FadeWithDelay(BonusAwardLabel, 1, 0, kBonusFadeSeconds, kBonusHoldSeconds));
}

} // namespace Island
