/*
 * Keeps a rewarded video ready by asking the advert service for one and replacing it when it grows
 * old. The first request and the refreshes differ in their conditions but meet in
 * RequestAndLoadRewardedVideo, which drops the held video and asks for another. A good answer goes
 * to OnAdLoaded, which hooks up the video's events and announces it. The request time and the
 * count of attempts since the last success together space out the refreshes.
 */
#include "platform/AdvertService.h"
#include "services/KestruneUtils.h"
#include "services/VideoAds.h"
#include "services/adverts/AdvertIds.h"

namespace Common {
namespace {

/// A little less than the hour after which the service no longer pays for a video.
constexpr int kExpiryMinutes = 55;
// The text repeats the number in kExpiryMinutes, so the two must change together.
constexpr std::string_view kExpiredLine = "RefreshVideoAdIfExpired: Loaded more than 55 minutes ago. Load a new one";

// Takes the number of requests since the last success. After one request the wait is 1 minute,
// after two 3, and from the third on 5.
int BackOffMinutes(int attempts)
{
    return attempts < 2 ? 1 : attempts == 2 ? 3 : 5;
}

void LeaveBreadcrumb(std::string_view what)
{
    KestruneUtils::CrashReport_SetCustomLogMessage(fmt::format("VideoAds.RequestAndLoadRewardedVideo: {}", what));
}

std::string NetworkOf(const Platform::RewardedAd* ad)
{
    // The name is only a detail of the payment event, so an exception here becomes "error" and the
    // event still goes out.
    try {
        return ad ? ad->AdapterName().value_or("unknown") : "unknown";
    } catch (const std::exception&) {
        return "error";
    }
}

} // namespace

bool VideoAds::IsRewardedVideoAvailable() const
{
    return rewardedVideoAd && rewardedVideoAd->CanShow();
}

bool VideoAds::HasExpired() const
{
    // A video loaded at 12:00 counts as expired once the clock has passed 12:55. Both times are
    // local.
    return TimeLastAdLoaded.AddMinutes(kExpiryMinutes) < DateTime::Now();
}

bool VideoAds::AdRefreshRequestAllowed() const
{
    // The minimum date means that nothing has been requested yet. Refreshes then hold back and
    // leave the opening request to RequestFirstAdLoad.
    if (TimeLastAdRequested == DateTime::MinValue())
        return false;
    const int minutes = BackOffMinutes(consecutiveAdLoadAttempts);
    Utils::Log(fmt::format("Check time: {} Minute{}", minutes, minutes == 1 ? "" : "s"));
    return TimeLastAdRequested.AddMinutes(minutes) < DateTime::Now();
}

void VideoAds::RequestFirstAdLoad()
{
    // AdRefreshRequestAllowed is not asked here, since it refuses until a first request has been
    // made.
    if (!IsBusy() && !IsRewardedVideoAvailable())
        RequestAndLoadRewardedVideo(true);
}

void VideoAds::RefreshVideoAdIfExpiredOrUnloaded()
{
    Utils::Log("RefreshVideoAdIfExpiredOrUnloaded");
    if (IsBusy() || !AdRefreshRequestAllowed())
        return;
    Utils::Log("RefreshVideoAdIfExpired: No ads playing or being loaded and enough time has passed");
    // An available video is kept until it expires. One that is missing or can no longer be shown
    // is replaced whatever its age.
    if (IsRewardedVideoAvailable() && !HasExpired())
        return;
    Utils::Log(IsRewardedVideoAvailable() ? kExpiredLine : "RefreshVideoAdIfExpired: No ad loaded. Load a new one");
    RequestAndLoadRewardedVideo(false);
}

void VideoAds::RefreshVideoAdIfExpired()
{
    Utils::Log("RefreshVideoAdIfExpired");
    // The same test as above, except that a missing video ends the matter instead of causing a
    // load.
    if (IsBusy() || !AdRefreshRequestAllowed() || !IsRewardedVideoAvailable() || !HasExpired())
        return;
    Utils::Log("RefreshVideoAdIfExpired: No ads playing or being loaded");
    Utils::Log(kExpiredLine);
    RequestAndLoadRewardedVideo(false);
}

Routine VideoAds::RefreshVideoAdIfExpired_Delayed(float delay)
{
    co_await Seconds(delay);
    RefreshVideoAdIfExpired();
}

void VideoAds::RequestAndLoadRewardedVideo(bool isFirstRequest)
{
    // Leaving before the time and the count are touched means that a call made too early does not
    // count as a request.
    if (!isInitialised)
        return;
    Utils::LogWithTimestamp3("Start Video Ad Request");
    Utils::Log("RequestAndLoadRewardedVideo");
    TimeLastAdRequested = DateTime::Now();
    adIsBeingLoaded = true;
    adIsPlaying = false;
    // Counted before the outcome is known, so failures and exceptions lengthen the wait.
    // OnAdLoaded sets it back to zero.
    ++consecutiveAdLoadAttempts;
    // From here until OnAdLoaded no video is available. If the load fails the old one is not
    // restored, and RefreshVideoAdIfExpired alone will not fetch another.
    rewardedVideoAd.reset();

    // A video that comes with an error text is treated as a failure and is not kept.
    const auto answer = [self = Ref(this), isFirstRequest](auto ad, std::string_view error) {
        if (ad && error.empty())
            return self->OnAdLoaded(std::move(ad), isFirstRequest);
        LeaveBreadcrumb(fmt::format("Ad load failed - {}", error));
        Utils::LogWithTimestamp3("End Video Ad Request (Error)");
    };
    LeaveBreadcrumb("Ad load starting");
    try {
        const AdvertIds& ids = AdvertIds::Get();
        const bool useTestAds = Utils::TestMode && Utils::TestMode_UseTestAds;
        Platform::Adverts().LoadRewarded(useTestAds ? ids.testAdUnitId : ids.adUnitId, answer);
    } catch (const std::exception&) {
        LeaveBreadcrumb("An exception occurred");
        Utils::LogWithTimestamp3("End Video Ad Request (Exception)");
    }
    adIsBeingLoaded = false;
}

void VideoAds::OnAdLoaded(std::shared_ptr<Platform::RewardedAd> ad, bool isFirstRequest)
{
    LeaveBreadcrumb("Ad load complete");
    consecutiveAdLoadAttempts = 0;
    TimeLastAdLoaded = DateTime::Now();
    // The events are subscribed before the move below, which leaves ad empty.
    ad->Closed.Subscribe(this, [this] { rewardedAdWasClosed = true; });
    ad->FailedToShow.Subscribe(this, &VideoAds::OnAdFullScreenContentFailed);
    ad->Paid.Subscribe(this, [this](const Platform::AdValue& value) { OnAdPaid(value); });
    rewardedVideoAd = std::move(ad);
    Utils::LogWithTimestamp3("End Video Ad Request (Success)");
    // Raised last, so a listener already finds the new video, its load time and the cleared count
    // in place.
    RewardedVideoAdLoaded.Raise(isFirstRequest);
    Utils::Log("RewardedVideoAdLoaded: Event Fired");
}

void VideoAds::OnAdPaid(const Platform::AdValue& value) const
{
    KestruneUtils::LogEvent("paid_ad_impression",
                            {{"valuemicros", value.Micros},
                             {"currency", value.Currency},
                             {"precision", value.Precision},
                             {"adunitid", AdvertIds::Get().adUnitId},
                             {"network", NetworkOf(rewardedVideoAd.get())}},
                            false, true);
}

} // namespace Common
