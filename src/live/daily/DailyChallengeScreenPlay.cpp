// Starting a day's levels, and recording how they went.

#include "foundation/animation/AnimationUtils.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/ui/Buttons.h"
#include "level/rules/LevelDefinitions.h"
#include "live/daily/DailyCalendar.h"
#include "live/daily/DailyChallengeScreen.h"
#include "progress/Diamonds.h"
#include "progress/PlayerSave.h"
#include "progress/SaveUtils.h"
#include "services/KestruneUtils.h"
#include "services/VideoAds.h"
#include "shell/Game_UI.h"

namespace Island {

using namespace DailyCalendar;
using MonthProgress = PlayerSave_MonthlyChallengeProgress;
using Utils::playerSave;

/// Asked before anything is paid, watched or counted.
bool DailyChallengeScreen::CanPlaySelectedLevel() const
{
    // A negative index stops the test before anything else is asked. While a level is loading the
    // answer is no, so a second press during the load neither pays nor counts.
    return SelectedIndex >= 0 && !Utils::gameUI->IsLoadingLevel() &&
           LevelDefinitions::RulesExist(LevelDefinitions::kCoreGroup, SelectedLevel);
}

void DailyChallengeScreen::HandlePlayButton_Free()
{
    if (!CanPlaySelectedLevel())
        return AnimationUtils::DownBounceSubtle(Daily_PlayButton_Free);
    Utils::soundManager->PlaySound(SoundManager::EffectType::Click);
    PlayDailyChallenge(false, &MonthProgress::Stat_StartLevel_Free);
}

// Starts no level itself: it shows the video, and PlayDailyChallengeAfterAdWatch does the counting
// and loading. A refusal bounces the button passed as source.
void DailyChallengeScreen::PlayDailyChallenge_VideoAd(bool isRetry, Button& source)
{
    using Video = VideoAds::VideoAdType;
    // In this test mode the selected level is recorded as complete at once, with no video shown
    // and no attempt counted.
    if (Utils::TestMode && Utils::TestMode_DailyChallengeAdPlayInstantWin) {
        RecordDailyChallengeProgress(SelectedDate, SelectedIndex);
        SaveUtils::Save("Temp");
        Hide(true, false);
    } else if (CanPlaySelectedLevel() && Utils::videoAds->IsRewardedVideoAvailable()) {
        Utils::videoAds->ShowRewardedVideo(isRetry ? Video::Daily_Challenge_Retry : Video::Daily_Challenge);
    } else {
        AnimationUtils::DownBounceSubtle(source);
    }
}

void DailyChallengeScreen::PlayDailyChallengeAfterAdWatch(bool isRetry)
{
    // Asked a second time, because the selection or the loading state may have changed while the
    // video ran.
    if (CanPlaySelectedLevel())
        PlayDailyChallenge(isRetry, &MonthProgress::Stat_StartLevel_Ad);
}

void DailyChallengeScreen::PlayDailyChallenge_Diamonds(bool isRetry)
{
    // Asked before SpendDiamonds, so that a refused press costs nothing.
    if (!CanPlaySelectedLevel())
        return AnimationUtils::DownBounceSubtle(Daily_PlayButton_Diamonds);
    if (!Utils::SpendDiamonds(Utils::DAILY_CHALLENGE_COST, Utils::DiamondSpendType::DailyChallenge))
        return Utils::gameUI->ShowNotEnoughDiamondsDialog(false);
    Utils::soundManager->PlaySound(SoundManager::EffectType::Click);
    PlayDailyChallenge(isRetry, &MonthProgress::Stat_StartLevel_Diamonds);
}

// The common end of the free, ad and diamond paths. Each passes the member counter that its kind
// of start adds to, so one body serves all three.
void DailyChallengeScreen::PlayDailyChallenge(bool isRetry, int MonthProgress::*startCounter)
{
    // Loading comes first, so that a level that fails to load leaves the month's counts as they
    // were.
    if (!LevelDefinitions::LoadDailyChallengeLevel(SelectedLevel, SelectedDate, SelectedIndex))
        return;
    MonthProgress& month = ProgressOf(SelectedDate);
    // Read before the counts below change, while zero still means that the month has seen no
    // attempt.
    const bool isFirstPlay = month.GetTotalAttempts() == 0;
    // The brackets are needed: ++ binds tighter than .* and would otherwise apply to month.
    ++(month.*startCounter);
    month.RecordLevelAttempt(SelectedDate.Day());
    // A retry counts as a start and an attempt, but skips the time stamp, the first-play event and
    // the closing of the sheet.
    if (isRetry)
        return Utils::gameUI->RetryGame();

    const DateTime now = DateTime::Now();
    // Keeps the first play of the day: after a start at 9:00, one at 18:00 changes nothing.
    // Playing an earlier day's level leaves the stamp alone.
    if (SelectedDate == now.Date() && playerSave->TimePlayedTodaysDailyChallenge.Date() != now.Date())
        playerSave->TimePlayedTodaysDailyChallenge = now;
    if (isFirstPlay)
        KestruneUtils::LogEvent("DailyChallenge_FirstPlay", "Key", MonthKey(now), false, true);
    // The sheet and its dim go as the sky closes over the island, rather than vanish at once as the level's loading
    // closes what is open: a sheet on its way out counts as closed there. A day's level has no price to turn it back.
    CloseSheet(true);
    Utils::gameUI->NewGame();
}

void DailyChallengeScreen::RecordDiamondDoublerAdWatch()
{
    ++ProgressOf(SelectedDate).Stat_DoubleDiamonds;
}

void DailyChallengeScreen::RecordDailyChallengeProgress(DateTime date, int index)
{
    ProgressOf(date).RecordLevelComplete(date.Day(), index);
    playerSave->LastLevelPlayedWasDailyChallenge = true;
    playerSave->LastPlayedDailyChallengeDate = date;
}

std::string DailyChallengeScreen::GetSelectedLevelName() const
{
    // The index counts from 0 and the name from 1: index 0 of 5 March 2024 with level 12 gives
    // 2024_03_05_L1_12.
    return fmt::format("{}_L{}_{}", SelectedDate.ToString("yyyy_MM_dd"), SelectedIndex + 1, SelectedLevel);
}

} // namespace Island
