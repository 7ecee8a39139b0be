/*
 * Plans the local notices that call a player back, and schedules them as the game is left. On exit
 * RefreshNotificationsOnAppExit cancels what is pending and lets ScheduleAll ask each planner in
 * kKinds for a notice; on entry ClearNotificationsOnAppEntry cancels them again. A planner returns
 * nothing when its notice does not apply, and otherwise a local delivery time. The planners read
 * the save without testing it, so they may run only once it is loaded.
 */
#include "services/Notifications.h"

#include "engine/text/Localisation.h"
#include "live/EventDefinition.h"
#include "live/EventDefinitions.h"
#include "platform/NotificationService.h"
#include "progress/Lives.h"
#include "progress/PlayerSave.h"
#include "progress/RescuedSurvivors.h"
#include "progress/SettingsSave.h"
#include "progress/purchases/Purchases.h"
#include "services/Attempt.h"
#include "services/NotificationManager.h"

namespace Island::Utils {
namespace {

using EventDefinitions::EventType;

constexpr int kFirstAwakeHour = 8;
// Inclusive, and only the hour is compared, so 21:59 still counts as awake.
constexpr int kLastAwakeHour = 21;
/// So that what a notice announces has surely happened.
constexpr int kGraceSeconds = 10;
// The least gap between the notice about missions and the one about lives.
constexpr int kSecondsBetweenNotices = 600;
constexpr int kEventEndWarningHours = 24;
constexpr int kComeBackHours = 71;
constexpr std::size_t kMostMissionsWithRoomForMore = 2;
constexpr int kNewMonthHour = 9;
constexpr int kEarliestChallengeHour = 6;
constexpr int kLatestChallengeHour = 22;

/// Terms of the category "Notifications", and a local time.
struct Notice {
    std::string Title;
    // A view, so it has to point at text that outlives the notice, such as a literal. The title is
    // a string because some titles are put together at run time.
    std::string_view Body;
    DateTime Delivery;
};
using PlannedNotice = std::optional<Notice>;

/// How the titles of an event's two notices end.
struct EventTitles {
    EventType Type;
    std::string_view New, Ending;
};

EventTitles TitlesOf(const EventDefinition& event)
{
    static constexpr EventTitles kTitles[] = {
        {EventType::BirthdayRescue, "_Birthday", "_Birthday"},    {EventType::PresentRescue, "_Holiday", "_Holiday"},
        {EventType::BeachBallRescue, "_BeachBall", "_BeachBall"}, {EventType::PicnicRescue, "_Picnic", "_Picnic"},
        {EventType::HalloweenRescue, "_Halloween", "_Halloween"}, {EventType::TreasureRescue, "_Treasure", "_Treasure"},
        {EventType::PenguinRescue, "_Penguin", "_Penguin"},       {EventType::LoveRescue, "", "_Special"},
    };
    const auto row = std::ranges::find(kTitles, event.EventType, &EventTitles::Type);
    // An event without a row gets two empty endings, and so the plain titles "NewEventTitle" and
    // "EndingEventTitle".
    return row != std::end(kTitles) ? *row : EventTitles{};
}

bool IsWorthAnnouncing(const EventDefinition* event)
{
    // The null test comes first, as there may be no next or active event.
    return event && !AlreadyPlayedEvent(event->EventID) && AllowedToPlayEvents();
}

bool HasLevelsLeft()
{
    return playerSave->GetCoreLevelProgress() < LEVEL_CAP;
}

/// 0 when there is no such notice.
int SecondsUntilLivesNotice()
{
    return playerSave->Lives == 0 ? SecondsUntilFullLives() + kGraceSeconds : 0;
}

/// Through UTC, so that a change to or from summer time does not shift it.
DateTime InSeconds(double seconds)
{
    return DateTime::UtcNow().AddSeconds(seconds).ToLocalTime();
}

PlannedNotice NewEvent()
{
    const EventDefinition* event = EventDefinitions::GetClosestNextEvent();
    if (!IsWorthAnnouncing(event))
        return {};
    // Moved later, never earlier, so the notice does not come before the event has begun. A start
    // at 05:30 local time is announced at 08:30.
    return Notice{fmt::format("NewEventTitle{}", TitlesOf(*event).New), "NewEventBody",
                  GetLocalTime_PushLaterForAwakeHours(event->StartDate)};
}

PlannedNotice EndingEvent()
{
    const EventDefinition* event = EventDefinitions::ActiveEvent;
    if (!IsWorthAnnouncing(event))
        return {};
    // Moved earlier, so that the warning still leaves at least the 24 hours. For an event that
    // ends at 06:00, the time falls at 06:00 the day before and is moved back to 21:00 on the day
    // before that.
    return Notice{fmt::format("EndingEventTitle{}", TitlesOf(*event).Ending), "EndingEventBody",
                  GetLocalTime_PushEarlierForAwakeHours(event->EndDate.AddHours(-kEventEndWarningHours))};
}

PlannedNotice LivesRefilled()
{
    if (playerSave->Lives != 0)
        return {};
    return Notice{"LivesRefilledTitle", "LivesRefilledBody", InSeconds(SecondsUntilLivesNotice())};
}

PlannedNotice TraderDiamonds()
{
    if (!IsTraderPurchased() || GetSecondsUntilTraderDiamondsAreReady() <= 0)
        return {};
    return Notice{"TraderDiamondsTitle", "TraderDiamondsBody",
                  InSeconds(GetSecondsUntilTraderDiamondsAreReady() + kGraceSeconds)};
}

PlannedNotice DailyMissions()
{
    const std::size_t active = playerSave->ActiveMissions.size();
    // Not above zero when a new mission is allowed already, and then there is nothing to announce.
    const TimeSpan wait = playerSave->NextAllowedMissionTime - DateTime::UtcNow();
    if (!HasLevelsLeft() || !playerSave->SeenMissions || active > kMostMissionsWithRoomForMore || wait <= TimeSpan() ||
        std::cmp_greater_equal(active, GetCountOfUniqueRescuedVIPTypes()))
        return {};
    const double missions = wait.WholeSeconds();
    const int lives = SecondsUntilLivesNotice();
    // With missions due in 1000 seconds and the lives notice in 1210, the gap is 210, so the
    // missions notice moves to 1810. Without a lives notice its time is 0, so a wait under 600
    // seconds counts as crowded as well and becomes 600.
    const bool crowded = std::abs(missions - lives) < kSecondsBetweenNotices;
    return Notice{"DailyMissionsTitle", "DailyMissionsBody",
                  InSeconds(crowded ? lives + kSecondsBetweenNotices : missions + kGraceSeconds)};
}

PlannedNotice ComeBack()
{
    if (!HasLevelsLeft())
        return {};
    // Counted from the moment of leaving and planned anew at each exit, so it reaches only a
    // player who stays away that long. Leaving at 18:00 gives 17:00 three days later.
    return Notice{"ComeBackTitle", "ComeBackBody", DateTime::Now().AddHours(kComeBackHours)};
}

PlannedNotice DailyChallenge()
{
    if (!playerSave->SeenDailyChallenge)
        return {};
    // Adding a month to the whole date carries the year along: in December the notice is set for 1
    // January of the next year.
    const DateTime next = DateTime::Now().AddMonths(1);
    return Notice{"DailyChallengeTitle", "DailyChallengeBody1",
                  DateTime(next.Year(), next.Month(), 1, kNewMonthHour, 0, 0, DateTimeKind::Local)};
}

/// For a player who did today's challenge: tomorrow at the same time.
PlannedNotice NextDailyChallenge()
{
    const DateTime played = playerSave->TimePlayedTodaysDailyChallenge;
    const DateTime tomorrow = DateTime::Today().AddDays(1);
    // The first of a month is left to DailyChallenge, which announces that day itself.
    if (!playerSave->SeenDailyChallenge || tomorrow.Day() == 1 ||
        !playerSave->HasCompletedDailyChallengeForDate(DateTime::Now()) || played.Date() != DateTime::Today())
        return {};
    // The text alternates with the day of the month: odd days get the third body, even days the
    // second. A challenge played at 23:30 gives 22:00 tomorrow, and one played at 05:10 gives
    // 06:00.
    return Notice{"DailyChallengeTitle", tomorrow.Day() % 2 == 1 ? "DailyChallengeBody3" : "DailyChallengeBody2",
                  ChangeTimeForAwakeHours(tomorrow.AddHours(played.Hour()).AddMinutes(played.Minute()),
                                          kEarliestChallengeHour, kLatestChallengeHour)};
}

using LocalNotificationKind = PlannedNotice (*)();
// ScheduleAll calls these in this order. A new kind of notice needs a planner and an entry here.
constexpr LocalNotificationKind kKinds[] = {NewEvent,      EndingEvent, LivesRefilled,  TraderDiamonds,
                                            DailyMissions, ComeBack,    DailyChallenge, NextDailyChallenge};

void ScheduleAll()
{
    const auto translate = [](std::string_view name) { return GetTranslation(fmt::format("Notifications/{}", name)); };
    for (const LocalNotificationKind plan : kKinds) {
        // An event's last day may have begun, or the move into waking hours may have gone back past now.
        if (const PlannedNotice notice = plan(); notice && notice->Delivery > DateTime::Now())
            Platform::Notifications().Schedule({translate(notice->Title), translate(notice->Body), notice->Delivery,
                                                "notification_icon_small", "notification_icon_large"});
    }
}

void ReportProblem(const char* text)
{
    KestruneUtils::CrashReport_ThrowCustomException(std::runtime_error(text));
}

} // namespace

void InitializeNotifications()
{
    Log("InitializeNotifications");
    // Does nothing once the service has accepted the channel, and tries again on the next exit or
    // entry if it has not.
    if (notificationManager && !notificationManager->Initialized)
        notificationManager->Initialized =
            Platform::Notifications().Initialise({"DefaultChannel", Localisation::Get("Notifications/ChannelName"),
                                                  Localisation::Get("Notifications/ChannelDescription")});
}

void RefreshNotificationsOnAppExit()
{
    if (!notificationManager)
        return ReportProblem("RefreshNotificationsOnAppExit: notificationManager was null");
    Attempt([] {
        InitializeNotifications();
        if (notificationManager->Initialized) {
            // Comes before the test of the settings, so that notices planned at an earlier exit go
            // away even when the player has since switched them off. It also keeps repeated exits
            // from scheduling the same notice twice.
            Platform::Notifications().DismissAndCancelAll();
            // That the save is loaded is tested before settingsSave is read here and playerSave is
            // read by the planners.
            if (!Config_PreventNotifications && SaveFileIsLoaded && settingsSave->EnableNotifications)
                ScheduleAll();
        } else {
            ReportProblem("RefreshNotificationsOnAppExit: notificationManager was not initialised");
        }
        // Runs whether or not the service was initialised, but is skipped when a call above
        // throws, as Attempt then ends the whole block.
        Platform::Notifications().SetApplicationFocus(false);
    });
}

void ClearNotificationsOnAppEntry(bool isStartUp)
{
    Log("ClearNotificationsOnAppEntry");
    // Entry passes over a missing manager without a report, while exit reports one.
    if (!notificationManager)
        return;
    Attempt([isStartUp] {
        InitializeNotifications();
        if (notificationManager->Initialized)
            Platform::Notifications().DismissAndCancelAll();
        // At start-up the focus is not announced; only a return to the running game does that.
        if (!isStartUp)
            Platform::Notifications().SetApplicationFocus(true);
    });
}

bool IsLocalTimeInAwakeHours(DateTime utc)
{
    const int hour = utc.ToLocalTime().Hour();
    return hour >= kFirstAwakeHour && hour <= kLastAwakeHour;
}

DateTime GetLocalTime_PushLaterForAwakeHours(DateTime utc)
{
    const DateTime local = utc.ToLocalTime();
    if (IsLocalTimeInAwakeHours(utc))
        return local;
    // Changes the hour and keeps the minutes. 05:30 becomes 08:30 on the same day; 23:15 first
    // goes back to 08:15 and then on to the next day.
    return local.AddHours(kFirstAwakeHour - local.Hour()).AddDays(local.Hour() > kLastAwakeHour ? 1 : 0);
}

DateTime GetLocalTime_PushEarlierForAwakeHours(DateTime utc)
{
    const DateTime local = utc.ToLocalTime();
    if (IsLocalTimeInAwakeHours(utc))
        return local;
    // The mirror of the function above: 23:15 becomes 21:15 on the same day, and 05:30 becomes
    // 21:30 on the day before.
    return local.AddHours(kLastAwakeHour - local.Hour()).AddDays(local.Hour() < kFirstAwakeHour ? -1 : 0);
}

// Takes a time that is already local and keeps its date. Unlike the two functions above it drops
// the minutes when it moves a time, and the end hour is a sharp limit: with 22 as the end, 22:00
// stays and 22:01 becomes 22:00.
DateTime ChangeTimeForAwakeHours(DateTime time, int startHour, int endHour)
{
    if (time.Hour() < startHour)
        return time.Date().AddHours(startHour);
    const bool tooLate = time.Hour() > endHour || (time.Hour() == endHour && time.Minute() > 0);
    return tooLate ? time.Date().AddHours(endHour) : time;
}

bool AlreadyPlayedEvent(int eventid)
{
    // The replay switch works only in test mode; otherwise an event id in the history rules the
    // event out.
    return !(TestMode && TestMode_AllowReplayEvents) && playerSave->EventHistory.contains(eventid);
}

bool AllowedToPlayEvents()
{
    return playerSave->GetCoreLevelProgress() >= EVENT_UNLOCK_LEVEL ||
           (TestMode && TestMode_IgnoreEventLevelRequirement);
}

} // namespace Island::Utils
