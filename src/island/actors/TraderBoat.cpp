/*
 * Shows the trader's boat either docked and bobbing or sailing in, with cargo, barge and bubble
 * chosen from the purchase and delivery state. Entry points first call StopMoving to end whatever
 * is running, then start the entrance routine or go straight to ShowDocked, where the entrance
 * ends too. While a delivery is pending, a hidden timer runs, and its end refreshes the bubble and
 * the sprites.
 */
#include "island/actors/TraderBoat.h"

#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Tween.h"
#include "foundation/Utils.h"
#include "foundation/animation/AnimationUtils.h"
#include "foundation/animation/Bounce.h"
#include "foundation/animation/LeanFade.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/util/SceneUtils.h"
#include "foundation/util/TextUtils.h"
#include "foundation/widgets/OutlinedText.h"
#include "foundation/widgets/TimeRemainingLabel.h"
#include "progress/purchases/Purchases.h"
#include "shop/offers/Offers.h"

namespace Island {
namespace {

constexpr float kVoyageStartX = 200;
constexpr float kVoyageSeconds = 4;
constexpr float kFadeInSeconds = 1;
constexpr float kFadeOutSeconds = 0.25f;
constexpr float kSecondsBeforeReturn = 0.33f;

// The bob reaches the ropes and the barge a little after the boat.
constexpr float kRopePhase = 0.15f;
constexpr float kBargePhase = 0.3f;

constexpr float kTimerStartY = 40;
constexpr float kTimerEndY = 56;
constexpr float kTimerSeconds = 2;
constexpr float kTimerFadeSeconds = 0.5f;

bool HasOffers()
{
    return !IAPDefinitions::GetCurrentOffers().empty() ||
           IAPDefinitions::GetCurrentMaxLivesOffer(/*allowDefault=*/false);
}

} // namespace

void TraderBoat::Awake()
{
    // Collecting and running out share one handler because it reads the state afresh: after a
    // collection it starts the countdown, and after the countdown it shows the bubble.
    InvisibleTimer->TimerRanOut.Subscribe(this, &TraderBoat::HandleDiamondsCollected);
}

void TraderBoat::RefreshBoat(bool allowEntrance)
{
    TimerBubble->SetActive(false);
    StopMoving();
    SetActive(Utils::IsTraderPurchased() || HasOffers());
    // An entrance is played just when a delivery is ready; otherwise the boat appears at the dock
    // at once.
    if (allowEntrance && Utils::AreTraderDiamondsReady())
        StartRoutine(ShowEnterAnimation(false));
    else
        ShowDocked();
}

void TraderBoat::ShowEnterAnimation_AllowFadeOut()
{
    // Read before the boat is switched on, since afterwards the answer would be true in every
    // case.
    const bool wasThere = ActiveSelf();
    StopMoving();
    SetActive(true);
    StartRoutine(ShowEnterAnimation(wasThere));
}

void TraderBoat::HandleDiamondsCollected()
{
    RefreshBubble(false);
    RefreshSprites();
}

void TraderBoat::ShowTimerBubble()
{
    // A bubble already on show is left to finish, so repeated calls do not restart its rise.
    if (IsDiamondBubbleActive() || Utils::AreTraderDiamondsReady() || TimerBubble->ActiveSelf())
        return;
    TimerLabel->SetText(
        Utils::GetTimerStringWithFormattedLetters_Short(Utils::GetSecondsUntilTraderDiamondsAreReady()));
    if (TimerLabel->GetText().empty())
        return;

    TimerBubble->SetActive(true);
    Utils::SetLocalY(TimerBubble, kTimerStartY);
    // The rise lasts 2.5 seconds: 2 at full alpha and 0.5 fading. The bubble is therefore switched
    // off as the fade ends.
    Tween::MoveLocalY(TimerBubble, kTimerEndY, kTimerSeconds + kTimerFadeSeconds)
        .Ease(Ease::OutQuad)
        .OnComplete([this] { TimerBubble->SetActive(false); });
    for (const FadeTarget& part : {FadeTarget(TimerBubble), FadeTarget(TimerIcon), FadeTarget(TimerLabel)}) {
        // The previous showing left the parts at zero alpha.
        part.SetAlpha(1);
        StartRoutine(LeanFade::FadeWithDelay(part, 1, 0, kTimerFadeSeconds, kTimerSeconds));
    }
}

Routine TraderBoat::ShowEnterAnimation(bool fadeOutFirst)
{
    // Forcing the bubble off also clears the hidden timer, so no countdown can end during the
    // voyage. ShowDocked brings back whichever applies.
    RefreshBubble(true);
    if (fadeOutFirst) {
        Fade(1, 0, kFadeOutSeconds);
        // The fade takes 0.25 seconds and the wait 0.33, so the cargo pictures change and the boat
        // jumps to its starting point while nothing can be seen.
        co_await Seconds(kSecondsBeforeReturn);
    }
    RefreshSprites();
    for (const auto& bob : {BounceScript1, BounceScript2, BounceScriptBarge, BounceScriptRopes})
        bob->Stop(true);
    Utils::SetLocalX(BoatSprite, kVoyageStartX);
    Tween::MoveLocalX(BoatSprite, 0, kVoyageSeconds).Ease(Ease::OutQuad);
    Fade(0, 1, kFadeInSeconds);
    Ripples->SetActive(true);
    Ripples->Play();
    co_await Seconds(kVoyageSeconds);
    ShowDocked();
}

void TraderBoat::ShowDocked()
{
    RefreshSprites();
    Utils::SetLocalX(BoatSprite, 0);
    // StopMoving may have cut a fade short, so position and alpha are set outright instead of
    // being trusted to have reached their ends.
    for (const auto& part : {BoatSprite, RopeSprite, BargeSprite})
        part->SetAlpha(1);
    BounceScript1->Play(0);
    BounceScript2->Play(0);
    BounceScriptRopes->Play(kRopePhase);
    BounceScriptBarge->Play(kBargePhase);
    RefreshBubble(false);
    Ripples->SetActive(false);
}

// Ends the routines as well as the tween and the fades; a suspended entrance would otherwise wake
// later and dock the boat in the middle of a new voyage. Position and alpha stay as they were, for
// the caller to set.
void TraderBoat::StopMoving()
{
    StopAllRoutines();
    Tween::Cancel(BoatSprite);
    BoatSprite->Owner().SetLocalScale(1);
    for (const auto& part : {BoatSprite, RopeSprite, BargeSprite})
        LeanFade::RemoveAllFadesForGameObject(part);
}

void TraderBoat::Fade(float from, float to, float seconds)
{
    for (const auto& part : {BoatSprite, RopeSprite, BargeSprite})
        LeanFade::Fade(part, from, to, seconds);
}

void TraderBoat::RefreshSprites()
{
    const bool hired = Utils::IsTraderPurchased();
    // A boat not yet hired is shown full, without barge or rope. Once hired it is full just while
    // a delivery is ready.
    const bool laden = !hired || Utils::AreTraderDiamondsReady();
    BoatSprite->SetSprite(laden ? "building_diamond_trader_full" : "building_diamond_trader_empty");
    BargeSprite->SetSprite(laden ? "building_diamond_trader_barge_full" : "building_diamond_trader_barge_empty");
    BargeSprite->SetActive(hired);
    RopeSprite->SetActive(hired);
}

void TraderBoat::RefreshBubble(bool forceOff)
{
    const bool hired = !forceOff && Utils::IsTraderPurchased();
    const bool ready = hired && Utils::AreTraderDiamondsReady();
    // Must be worked out before the bubble is switched on below, or it would never be true. It
    // keeps a refresh from repeating the bounce and sound for a bubble already showing.
    const bool popsUp = ready && !IsDiamondBubbleActive();

    Bubble->SetActive(ready);
    if (popsUp) {
        AnimationUtils::UpBounce(Bubble);
        Utils::soundManager->PlaySound(SoundManager::EffectType::MessagePop);
    }
    if (hired && !ready) {
        // A second late, so that the delivery is surely due when the countdown reads zero.
        const DateTime due = DateTime(Utils::IAP_TraderLastCollectionDate.Get(), DateTimeKind::Utc).AddSeconds(1);
        InvisibleTimer->SetupTimer(due, {.UseColonFormat = true});
    } else {
        InvisibleTimer->ClearTimer();
    }
}

} // namespace Island
