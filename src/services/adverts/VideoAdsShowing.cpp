#include "foundation/sound/SoundManager.h"
#include "platform/AdvertService.h"
#include "progress/PlayerSave.h"
#include "services/Attempt.h"
#include "services/VideoAds.h"
#include "shell/Game_UI.h"
#include "shell/prompts/MessageBox.h"

namespace Common {
namespace {

/// Time for the sound to stop or start, around the video.
constexpr float kSettleSeconds = 0.05f;
constexpr float kReturnSeconds = 0.1f;
constexpr float kSecondsToOpen = 5;

/// The game may have kept the focus throughout, so its own handling of a return cannot be relied on for this.
void ReturnFromVideo()
{
    Utils::soundManager->UnpauseAllSoundOnAppEntry();
    Utils::ExitingAppToWatchAd = false;
}

} // namespace

void VideoAds::ShowRewardedVideo(VideoAdType type)
{
    if (!IsRewardedVideoAvailable() || NowShowing != VideoAdType::None)
        return;
    NowShowing = type;
    Utils::ExitingAppToWatchAd = true;
    Utils::soundManager->PauseAllSoundOnAppExit();
    showIsPending = true;
    pendingShow = StartRoutine(ShowAdWithDelay(kSettleSeconds));
}

void VideoAds::WithdrawPendingShow(VideoAdType type)
{
    // Once handed to the service, the video's close pays out as usual, even when the screen has gone.
    if (NowShowing != type || !showIsPending)
        return;
    showIsPending = false;
    pendingShow.Stop();
    NowShowing = VideoAdType::None;
    ReturnFromVideo();
}

Routine VideoAds::ShowAdWithDelay(float delay)
{
    co_await Seconds(delay);
    showIsPending = false;
    if (!IsRewardedVideoAvailable()) {
        GiveUpShowing();
        co_return;
    }
    rewardEarnt = rewardedAdWasClosed = false;
    adIsPlaying = true;
    Utils::soundManager->PauseAllSoundOnAppExit();
    KestruneUtils::CrashReport_SetCustomLogMessage(fmt::format("VideoAds.ShowAdWithDelay: {}", NowShowing));

    const std::shared_ptr<Platform::RewardedAd> ad = rewardedVideoAd;
    const auto show = [&] {
        ad->Show([self = Ref(this)] {
            self->rewardEarnt = true;
            Utils::Log("Video Ad Reward given");
        });
    };
    if (Attempt(show))
        co_await RealSeconds(kSecondsToOpen);
    if (ad == rewardedVideoAd && !ad->HasOpened())
        OnAdFullScreenContentFailed("The video did not open");
}

void VideoAds::OnAdFullScreenContentFailed(std::string_view error)
{
    Utils::Log(fmt::format("OnAdFullScreenContentFailed: {}", error));
    rewardedAdFailedToShow = true;
}

void VideoAds::Update()
{
    const bool failed = std::exchange(rewardedAdFailedToShow, false);
    if (std::exchange(rewardedAdWasClosed, false)) {
        RequestAndLoadRewardedVideo(false);
        StartRoutine(AdFinished());
    } else if (failed) {
        GiveUpShowing();
    }
}

void VideoAds::GiveUpShowing()
{
    // The player pressed for a video and saw none: say so, rather than leave the press unanswered.
    if (NowShowing != VideoAdType::None && Utils::gameUI)
        Utils::gameUI->MessageBox->ShowNotice("Message/VideoFailed");
    NowShowing = VideoAdType::None;
    ReturnFromVideo();
    RequestAndLoadRewardedVideo(false);
}

Routine VideoAds::AdFinished()
{
    adIsPlaying = false;
    co_await RealSeconds(kReturnSeconds);
    Utils::Log(fmt::format("Gving Reward ({}): {}", NowShowing, rewardEarnt ? "True" : "False"));
    co_await Seconds(kSettleSeconds);
    ReturnFromVideo();
    co_await Seconds(kSettleSeconds);

    Guarded([this] { PayOut(); });
    KestruneUtils::LogEvent("Video_Ad_Watched_Any", "Number_Watched", Utils::playerSave->Stat_TotalAdsWatched(), false,
                            true);
    NowShowing = VideoAdType::None;
    rewardEarnt = false;
}

} // namespace Common
