#include "progress/Waits.h"

#include "foundation/Utils.h"
#include "progress/PlayerSave.h"
#include "services/VideoAds.h"
#include "shop/page/DailyVideoPanel.h"

namespace Island::Utils {
namespace {

/// The trader's next delivery is never more than a day away.
void HoldTraderDelivery()
{
    if (IAP_TraderLastCollectionDate.Get() <= 0)
        return;
    DateTime next(IAP_TraderLastCollectionDate.Get());
    HoldWait(next, TimeSpan::FromDays(1));
    IAP_TraderLastCollectionDate = next.Ticks();
}

} // namespace

void HoldWait(DateTime& end, TimeSpan longest)
{
    const DateTime now = end.Kind() == DateTimeKind::Local ? DateTime::Now() : DateTime::UtcNow();
    end = std::min(end, now + longest);
}

void HoldSince(DateTime& since)
{
    HoldWait(since, {});
}

void HoldOtherWaits()
{
    PlayerSave& save = *playerSave;
    HoldWait(save.NextDailyRewardVideoAd, TimeSpan::FromMinutes(DailyVideoPanel::CooldownMinutes()));
    // The shop's badge comes back for a video that is ready after the one it was last seen for: a sighting ahead of the
    // clock would keep it away until the clock came back to it.
    HoldSince(save.DailyRewardBadgeSeenDate);
    HoldTraderDelivery();
    HoldSince(save.LastBalloonOfferDate);

    // The next offer's dates were all set when the current one was given. An offer's own end, the renewal's and a
    // mission's are time given to the player, which a clock put right again must find whole: they stay.
    for (DateTime* end : {&save.NextOfferShowDateMinimum, &save.NextOfferShowDate})
        HoldWait(*end, *end - save.CurrentOfferGivenDate);
    HoldSince(save.CurrentOfferGivenDate);
    HoldSince(save.EventOfferGivenDate);
    for (auto& [product, offered] : save.LastOfferedDate)
        HoldSince(offered);
    HoldSince(save.LuxuryBoatRenewalOfferGivenDate);

    HoldWait(save.NextAllowedMissionTime, TimeSpan::FromHours(MISSION_COOLDOWN_HOURS));
    HoldSince(save.Rate_DateTimeAtLastPrompt);

    // After a video that failed to load, the next is asked for only after a rest.
    if (videoAds) {
        HoldSince(videoAds->TimeLastAdRequested);
        HoldSince(videoAds->TimeLastAdLoaded);
    }
}

} // namespace Island::Utils
