#pragma once

#include "foundation/Utils.h"

namespace Platform {
class RewardedAd;
struct AdValue;
struct ConsentError;
} // namespace Platform

namespace Common {

/// The game's layer over the advert service, Utils::videoAds: it asks for consent, keeps one rewarded video loaded,
/// shows it for a purpose and pays for it afterwards. It outlives the loader scene.
class VideoAds : public Component {
public:
    ENGINE_NESTED_ENUM(VideoAdType, None, Double_Diamonds, Triple_Diamonds, Double_EventItems, Extra_Life, Daily_Reward,
                       Event_Ticket, Daily_Challenge, Daily_Challenge_Retry, BalloonOffer);
    ENGINE_NESTED_ENUM(BalloonOfferResult, WatchedAd, FreeOption, Cancelled, Ignored);

    // Consent and start

    /// Goes on to Initialise, or raises RequiresGDPRExplainer and leaves the rest to ShowFirstTimePrivacyConsent.
    Routine UpdateCMPConsentInformation();
    void ShowFirstTimePrivacyConsent();
    void Initialise();
    bool IsGDPRManageConsentAllowed() const;
    void ShowPrivacyOptionsForm();

    /// Only some platforms ask for permission to track; this one does not.
    static bool NeedsIDFAPermission() { return false; }
    Routine RequestIDFATrackingOnLaunch();
    Routine RequestIDFATracking(VideoAdType followUp);

    // Loading

    void RequestFirstAdLoad();
    void RefreshVideoAdIfExpiredOrUnloaded();
    /// Never loads while no video is held.
    void RefreshVideoAdIfExpired();
    Routine RefreshVideoAdIfExpired_Delayed(float delay);

    // Showing

    bool IsRewardedVideoAvailable() const;
    /// When the video closes, the reward operation of that type is told whether it was watched to its end.
    void ShowRewardedVideo(VideoAdType type);
    /// Takes back a video of that type asked for that has not opened yet: nothing was watched, so nothing is owed.
    void WithdrawPendingShow(VideoAdType type);
    /// Whether a video has been asked for and is yet to open.
    bool IsShowPending() const { return showIsPending; }
    static std::string_view GetPlacementName(VideoAdType type);
    void LogBalloonAdOffered(BalloonOfferResult result);

    void OpenAdInspector();
    static std::vector<std::string> GetTestDeviceIds();

    /// With whether it was the first request.
    Event<bool> RewardedVideoAdLoaded;
    /// Also when starting the service failed.
    Event<> VideoAdsInitialised;
    Event<> RequiresGDPRExplainer;
    Event<> RequiresATTExplainer;

    VideoAdType NowShowing = VideoAdType::None;
    /// Local times; the minimum date until the first.
    DateTime TimeLastAdRequested;
    DateTime TimeLastAdLoaded;

protected:
    void Awake() override;
    void Update() override;

private:
    void OnCMPConsentInfoUpdated(const std::optional<Platform::ConsentError>& error);
    void HandleGDPRCheckFinished();
    void OnServiceInitialised();

    bool IsBusy() const { return adIsPlaying || adIsBeingLoaded; }
    bool HasExpired() const;
    bool AdRefreshRequestAllowed() const;
    void RequestAndLoadRewardedVideo(bool isFirstRequest);
    void OnAdLoaded(std::shared_ptr<Platform::RewardedAd> ad, bool isFirstRequest);
    void OnAdFullScreenContentFailed(std::string_view error);
    void OnAdPaid(const Platform::AdValue& value) const;

    Routine ShowAdWithDelay(float delay);
    void GiveUpShowing();
    Routine AdFinished();
    void PayOut() const;
    Routine OpenAdInspectorAfterFrame();

    bool isInitialised = false;
    bool adIsBeingLoaded = false;
    bool adIsPlaying = false;
    bool rewardEarnt = false;
    // The video's events only set these two; Update does the work.
    bool rewardedAdWasClosed = false;
    bool rewardedAdFailedToShow = false;
    /// From the moment a video is asked for until it is handed to the service (or given up).
    bool showIsPending = false;
    RoutineHandle pendingShow;
    /// Requests since the last one that succeeded.
    int consecutiveAdLoadAttempts = 0;
    std::shared_ptr<Platform::RewardedAd> rewardedVideoAd;
};

} // namespace Common
