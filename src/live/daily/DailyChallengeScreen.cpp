/*
 * Opens and closes the calendar sheet, keeps it in step with the clock and places the menu's
 * button and badge. Awake wires the clicks: days and arrows go through SelectDay, while Show and a
 * change of date call SetSelectedDate, and both end in a redraw of the month. playerSave holds
 * when the screen was last seen and which played day still waits to be celebrated. Show has to
 * read both before it updates them.
 */
#include "live/daily/DailyChallengeScreen.h"

#include "engine/render/ParticleSystem.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/ui/Buttons.h"
#include "foundation/util/SceneUtils.h"
#include "foundation/widgets/Dialogs.h"
#include "island/WorldScreen.h"
#include "live/daily/DailyCalendar.h"
#include "live/daily/DailyWidgets.h"
#include "live/events/EventScreen.h"
#include "progress/PlayerSave.h"
#include "progress/SaveUtils.h"
#include "services/KestruneUtils.h"
#include "services/VideoAds.h"
#include "shell/Depth.h"
#include "shell/Game_UI.h"
#include "shop/offers/Offers.h"

namespace Island {
namespace {

using namespace DailyCalendar;
using Utils::playerSave;

/// What the content needs; a taller screen gives the sheet more.
constexpr float kSheetHeight = 860;
constexpr float kMostExtraGap = 56;

// The menu's button stands below whatever the events show.
constexpr float kHomeButtonY = -149;
constexpr float kHomeButtonYBelowComingSoon = -227;
constexpr float kHomeButtonYBelowEvent = -262;

/// What follows an opening waits this much longer after the slower one.
constexpr float kSlowerOpeningSeconds = 0.25f;
constexpr float kSparkleDelay = 0.35f;
constexpr float kSaveDelay = 1.85f;

bool WasLastSeenBeforeThisMonth()
{
    return playerSave->LastSeenDailyChallengeScreen < FirstOfMonth(DateTime::Now());
}

// MinValue means that no day is waiting. A day whose month has since left the allowed window is
// passed over too, as the calendar cannot show it.
bool HasDateToCelebrate()
{
    const DateTime played = playerSave->LastPlayedDailyChallengeDate;
    return played != DateTime::MinValue() && IsMonthAllowed(played);
}

} // namespace

void DailyChallengeScreen::Awake()
{
    // Taken before HideForShop can change the depth, so that Show has a value to return to.
    restingZ = Owner().LocalPosition().z;
    // The action is copied into the subscription, because the click comes long after this helper
    // has returned.
    const auto onClick = [this](Button& button, auto action) {
        button.Clicked.Subscribe(this, [action](Button&) { action(); });
    };
    onClick(*NextMonthButton->Button, [this] { StepMonth(1); });
    onClick(*PreviousMonthButton->Button, [this] { StepMonth(-1); });
    onClick(*Daily_PlayButton_Free->Button, [this] { HandlePlayButton_Free(); });
    onClick(*Daily_PlayButton_Diamonds->Button, [this] { PlayDailyChallenge_Diamonds(false); });
    onClick(*Daily_PlayButton_VideoAd->Button,
            [this] { PlayDailyChallenge_VideoAd(false, *Daily_PlayButton_VideoAd->Button); });
    // SelectedDate is read at the click, not now, so button 12 means the 12th of whichever month
    // is on show.
    for (const Ref<DailyDateButton>& day : dailyDateButtons)
        onClick(*day->Button, [this, day] { SelectDay(FirstOfMonth(SelectedDate).AddDays(day->Date - 1)); });
    Utils::TimerSecondsChanged.Subscribe(this, &DailyChallengeScreen::FollowTheDay);
}

void DailyChallengeScreen::FollowTheDay()
{
    const DateTime today = DateTime::Today();
    if (today == shownDay)
        return;
    // Stores the new day first, so the work below runs once per change, and keeps the old one to
    // tell whether it was selected.
    const DateTime previousDay = std::exchange(shownDay, today);
    // Runs even with the sheet closed, since the badge and the menu's button depend on the date.
    RefreshChallenges();
    if (!IsActive())
        return;
    // The calendar shows what it would if opened now: the new day open, yesterday's free start gone.
    const bool movedOn = SelectedDate == previousDay || SelectedDate > today || !IsMonthAllowed(SelectedDate);
    // The choice moves if it was the day just ended, lies in the future after the clock went back,
    // or is in a month no longer allowed. Otherwise the player's choice stays and only the drawing
    // changes.
    if (movedOn)
        SetSelectedDate(FindNextAvailableDate(DateTime::Now(), Search::AllMonths));
    else
        UpdateCalendar(DayBarChange::AtOnce);
}

bool DailyChallengeScreen::NeedToShowNewDailyChallengeScreen() const
{
    return IsUnlocked() && (!playerSave->SeenDailyChallenge || WasLastSeenBeforeThisMonth());
}

bool DailyChallengeScreen::NeedToShowDailyChallengeProgress() const
{
    return playerSave->LastLevelPlayedWasDailyChallenge && HasDateToCelebrate();
}

bool DailyChallengeScreen::IsActive() const
{
    return dialog->IsActive();
}

void DailyChallengeScreen::RefreshChallenges()
{
    DailyChallengeHomeUIButton->SetActive(IsUnlocked());
    Utils::SetLocalY(DailyChallengeHomeUIButton,
                     Utils::gameUI->EventScreen->IsFullHomeUIActive() ? kHomeButtonYBelowEvent : HomeButtonRestY());

    const DateTime yesterday = DateTime::Today().AddDays(-1);
    // True when yesterday was completed and the screen has not been opened today. Opening it sets
    // the last visit to today, which ends this condition until tomorrow.
    const bool hasRunToKeepUp = playerSave->HasCompletedDailyChallengeForDate(yesterday) &&
                                playerSave->LastSeenDailyChallengeScreen.Date() <= yesterday;
    DailyChallengeNotificationBadge->SetActive(NeedToShowNewDailyChallengeScreen() || hasRunToKeepUp);
}

void DailyChallengeScreen::AdjustHomeUIPositionForEventStart()
{
    // A hidden button needs no move, as RefreshChallenges places it whenever it shows it.
    if (DailyChallengeHomeUIButton->ActiveSelf())
        Tween::MoveLocalY(DailyChallengeHomeUIButton, kHomeButtonYBelowEvent, 0.6f).Ease(Ease::OutBack);
}

void DailyChallengeScreen::AdjustHomeUIPositionForEventEnd()
{
    if (!DailyChallengeHomeUIButton->ActiveSelf())
        return;
    Utils::SetLocalY(DailyChallengeHomeUIButton, kHomeButtonYBelowEvent);
    Tween::MoveLocalY(DailyChallengeHomeUIButton, HomeButtonRestY(), 0.6f).Ease(Ease::OutBack).Delay(0.3f);
}

float DailyChallengeScreen::HomeButtonRestY()
{
    return Utils::gameUI->EventScreen->IsComingSoonHomeUIActive() ? kHomeButtonYBelowComingSoon : kHomeButtonY;
}

void DailyChallengeScreen::Show(bool openSlower, bool skipRefresh)
{
    if (!IsUnlocked())
        return;
    DailyChallengeNotificationBadge->SetActive(false);
    // Undoes the depth that HideForShop leaves behind.
    Utils::SetLocalZ(Owner(), restingZ);
    AllowNewOffersOnClose = false;
    slowAnimations = openSlower;
    // The room that the content leaves goes, in thirds, above the month, above the day and below the buttons, as
    // far as the parts still read as one sheet.
    const float gap = std::clamp((DialogPullUp::Room() - kSheetHeight) / 3, 0.f, kMostExtraGap);
    // A room of 980 gives gaps of 40 and a sheet of 980. From 1028 up the gaps stay at 56 and the
    // height at 1028; below 860 the gaps are 0 and the height remains 860.
    const float height = kSheetHeight + 3 * gap;
    Utils::SetLocalY(MonthParent, -gap);
    Utils::SetLocalY(SelectedDayParent, -2 * gap);
    dialog->Open(height, openSlower);

    // Must come before the last visit is overwritten below, after which the test would be false.
    const bool isFirstOpen = WasLastSeenBeforeThisMonth();
    if (isFirstOpen)
        KestruneUtils::LogEvent("DailyChallenge_FirstOpen", "Key", MonthKey(DateTime::Now()), false, true);
    playerSave->LastSeenDailyChallengeScreen = DateTime::Now();

    // With skipRefresh a waiting day is left in the save, so a later opening can still celebrate
    // it.
    const bool celebrates = !skipRefresh && HasDateToCelebrate();
    if (celebrates)
        ShowLastPlayedDate();
    else if (!skipRefresh)
        SetSelectedDate(FindNextAvailableDate(DateTime::Now(), Search::AllMonths));
    if (celebrates || isFirstOpen)
        StartRoutine(SaveAfterAnimations());
}

void DailyChallengeScreen::ShowLastPlayedDate()
{
    // Offers may follow the closing only after a played day was shown and a level was attempted
    // this session.
    AllowNewOffersOnClose = playerSave->CurrentSession.LevelsAttempted > 0;
    playerSave->LastLevelPlayedWasDailyChallenge = false;
    // Clears the waiting day as it is taken, so it is celebrated once.
    SetSelectedDate(std::exchange(playerSave->LastPlayedDailyChallengeDate, {}), DayBarChange::Animated);
    StartRoutine(SparkleOnDay(SelectedDate.Day(), kSparkleDelay + (slowAnimations ? kSlowerOpeningSeconds : 0)));
}

Routine DailyChallengeScreen::SparkleOnDay(int day, float delay)
{
    co_await Seconds(delay);
    Utils::soundManager->PlaySound(SoundManager::EffectType::Pickup);
    Node& burst = DaySparkleEffect->Owner();
    // Read after the wait rather than before, as the sheet may still have been sliding in.
    const Vec3 at = dailyDateButtons[day - 1]->Owner().WorldPosition();
    burst.SetWorldPosition({at.x, at.y, burst.Parent()->WorldPosition().z});
    DaySparkleEffect->SetActive(true);
    DaySparkleEffect->Play();
}

// Waits 1.85 seconds, or 2.1 after a slower opening, well past the sparkle's start at 0.35 or 0.6.
Routine DailyChallengeScreen::SaveAfterAnimations()
{
    co_await Seconds(kSaveDelay + (slowAnimations ? kSlowerOpeningSeconds : 0));
    SaveUtils::Save("Daily challenge screen");
}

// At most one thing follows an animated close: a new event's screen goes before an offer. Closed
// without animation, nothing follows.
void DailyChallengeScreen::Hide(bool animate, bool allowNewOffersOnClose)
{
    CloseSheet(animate);
    if (!animate)
        return;
    if (Utils::gameUI->EventScreen->NeedToShowNewEventScreen()) {
        // Started on gameUI, so the routine does not belong to the sheet that is closing.
        Utils::gameUI->StartRoutine(Utils::gameUI->ShowNewEventScreenDelayed(0.5f));
        return;
    }
    // SetupNextOfferIfReady stands last so that it is not called when the caller or the last
    // opening rules offers out.
    if (allowNewOffersOnClose && AllowNewOffersOnClose && IAPDefinitions::SetupNextOfferIfReady(false))
        Utils::worldScreen->ShowTraderOfferAfterDialogClose();
}

void DailyChallengeScreen::HideForShop()
{
    // It slides away behind the sky that closes for the shop, and under the shop's title bar that slides in.
    Utils::SetWorldZ(Owner(), Depth::kBehindClouds);
    // Calls CloseSheet rather than Hide, which could bring up an event or an offer over the shop.
    CloseSheet(true);
}

void DailyChallengeScreen::CloseSheet(bool animate)
{
    // A day played by video starts only once the video has been watched; left before it opens, it is not shown.
    if (Utils::videoAds)
        Utils::videoAds->WithdrawPendingShow(VideoAds::VideoAdType::Daily_Challenge);
    dialog->Close(animate);
}

void DailyChallengeScreen::StepMonth(int months)
{
    // The shifted date only names the month; the day chosen is its latest one not completed, or
    // its latest day if all are. UpdateCalendar disables an arrow that would lead out of the
    // allowed months.
    SelectDay(FindNextAvailableDate(SelectedDate.AddMonths(months), Search::ThatMonthOnly));
}

} // namespace Island
