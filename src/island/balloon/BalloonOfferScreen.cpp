/*
 * Decides when the balloon may bring an offer and runs the sheet with its two prizes. Amounts and
 * waits come from remote config, and the player's save supplies the history that picks the wait.
 * While the sheet is open it listens for loaded videos and sets itself up again; Hide ends that.
 * No prize is paid here and LastBalloonOfferDate is only read, so both are left to the callers.
 */
#include "island/balloon/BalloonOfferScreen.h"

#include "engine/text/Culture.h"
#include "foundation/Utils.h"
#include "foundation/animation/AnimationUtils.h"
#include "foundation/ui/Buttons.h"
#include "foundation/widgets/Dialogs.h"
#include "progress/PlayerSave.h"
#include "services/KestruneUtils.h"
#include "services/VideoAds.h"

#include <fmt/format.h>

namespace Island {
namespace {

using KestruneUtils::GetRemoteConfigParamater_Int;
using KestruneUtils::RemoteConfigKey;
using Utils::playerSave;
using Utils::videoAds;

constexpr float kSheetHeight = 430;
constexpr float kPressedScale = 0.98f;

/// Fewer offers say nothing about a player's taste.
constexpr int kOffersToJudgeBy = 5;
// Shares of the offers that were watched.
constexpr float kKeen = 0.5f;
constexpr float kWilling = 0.33f;
constexpr float kOccasional = 0.1f;

// Tested from the keenest share down. With 10 offers, 5 watched gives VeryShort, 4 Short, 2 Medium
// and 0 Long. Having watched the last offer lifts a low share to Short: 1 of 20 would otherwise be
// Long.
RemoteConfigKey Cooldown()
{
    using enum RemoteConfigKey;
    const int offered = playerSave->Stat_VideoAd_BalloonAdOffered;
    if (offered < kOffersToJudgeBy)
        return Ad_Balloon_CooldownMinutes_Short;
    // The early return above keeps the divisor from being zero, and the cast prevents an integer
    // division that would turn 4 of 10 into 0.
    const float rate = static_cast<float>(playerSave->Stat_VideoAd_BalloonAdWatched) / offered;
    if (rate >= kKeen)
        return Ad_Balloon_CooldownMinutes_VeryShort;
    if (rate >= kWilling || playerSave->WatchedLastBalloonOffer)
        return Ad_Balloon_CooldownMinutes_Short;
    return rate >= kOccasional ? Ad_Balloon_CooldownMinutes_Medium : Ad_Balloon_CooldownMinutes_Long;
}

} // namespace

int BalloonOfferScreen::CooldownMinutes()
{
    return Utils::TestMode && Utils::TestMode_BalloonCooldownIsOneMinute ? 1 : GetRemoteConfigParamater_Int(Cooldown());
}

bool BalloonOfferScreen::IsABalloonOfferAvailable()
{
    const int firstLevel = GetRemoteConfigParamater_Int(RemoteConfigKey::Ad_Balloon_FirstAvailableLevel);
    // Without a video ready there is no offer at all, not even the free half.
    if (playerSave->GetCoreLevelProgress() < firstLevel || !videoAds->IsRewardedVideoAvailable())
        return false;
    // The wait is worked out afresh at each call, so a changed share or config also alters a wait
    // already running.
    return (Utils::TestMode && Utils::TestMode_IgnoreBalloonOfferCooldown) ||
           playerSave->LastBalloonOfferDate.AddMinutes(CooldownMinutes()) < DateTime::UtcNow();
}

void BalloonOfferScreen::Show()
{
    // Leaves before anything is counted, so an offer without amounts doesn't mark the balloon as
    // seen.
    if (!SetupOffers())
        return;
    playerSave->SeenHotAirBalloon = true;
    ++playerSave->BalloonOfferOpenedCount;
    // Dropping an earlier subscription first keeps a second Show without a Hide from subscribing
    // twice.
    videoAds->RewardedVideoAdLoaded.Unsubscribe(this);
    videoAds->RewardedVideoAdLoaded.Subscribe(this, [this](bool) { SetupOffers(); });
    pullUpDialog->Open(kSheetHeight);
}

void BalloonOfferScreen::Hide(bool animate)
{
    videoAds->RewardedVideoAdLoaded.Unsubscribe(this);
    pullUpDialog->Close(animate);
}

bool BalloonOfferScreen::IsActive() const
{
    return pullUpDialog->IsActive();
}

void BalloonOfferScreen::HandleAdButton()
{
    // Asked again at the tap, since the button was last set when the sheet opened or a video
    // loaded. Without a video the sheet stays open and the button only bounces.
    if (!videoAds->IsRewardedVideoAvailable())
        return AnimationUtils::DownBounceSubtle(AdButton);
    videoAds->ShowRewardedVideo(VideoAds::VideoAdType::BalloonOffer);
    Hide(true);
}

bool BalloonOfferScreen::SetupOffers()
{
    FreeOfferAmount = GetRemoteConfigParamater_Int(RemoteConfigKey::Ad_Balloon_FreeRewardAmount);
    AdOfferAmount = GetRemoteConfigParamater_Int(RemoteConfigKey::Ad_Balloon_AdRewardAmount);
    // One amount of zero or less cancels both offers. The fields have been overwritten by then,
    // but the texts keep their old numbers.
    if (FreeOfferAmount <= 0 || AdOfferAmount <= 0)
        return false;
    FreeDiamondAmount->SetText(fmt::format("+{}", Culture::Grouped(FreeOfferAmount)));
    AdDiamondAmount->SetText(fmt::format("+{}", Culture::Grouped(AdOfferAmount)));

    const bool hasVideo = videoAds->IsRewardedVideoAvailable();
    AdButton->SetOn(hasVideo);
    // A scale of 1 means no shrinking under the finger while there is no video.
    AdButton->Button->PressedScale = hasVideo ? kPressedScale : 1;
    return true;
}

} // namespace Island
