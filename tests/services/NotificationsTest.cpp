/*
 * Checks which notices are scheduled when the player leaves the game, and for what time. Each test
 * prepares the save, the clock or an event, calls Leave, and compares the delivery times read back
 * from the text file of scheduled notices. Times are written as local ones, while much of the
 * game's state is in UTC, so the fixture uses a zone where the two differ.
 */
#include "services/Notifications.h"

#include "engine/core/Assets.h"
#include "engine/core/Clock.h"
#include "engine/core/Overrides.h"
#include "live/EventDefinition.h"
#include "live/EventDefinitions.h"
#include "progress/PlayerSave.h"
#include "progress/SettingsSave.h"
#include "services/NotificationManager.h"
#include "support/AnalyticsLog.h"

namespace {

using namespace Island;
using Testing::Lines;

// Marks the parsed time as local without shifting it, so 12:00 stays 12:00 on the wall clock.
DateTime Local(std::string_view text)
{
    return DateTime::ParseIso(text).value().WithKind(DateTimeKind::Local);
}

class Notifications : public testing::Test {
protected:
    Notifications()
    {
        // Three hours ahead of UTC, so that a mix-up of the two shows.
        setenv("TZ", "TEST-3", 1);
        // Makes the C library take up the changed TZ. In this POSIX notation the sign is reversed,
        // so TEST-3 lies east of UTC.
        tzset();
        Clock::MakeManual();
        Clock::Set(Local("2026-03-04T12:00"));
        Utils::notificationManager = Scene::Root().AddChild("Notifications").Add<NotificationManager>();
        Utils::SaveFileIsLoaded = true;
    }

    /// The delivery times of the notices with that title.
    static Lines Scheduled(std::string_view term)
    {
        // The file holds translated titles, so the term is translated before comparing. A file
        // that does not exist counts as no notices.
        const std::string title = Utils::GetTranslation(fmt::format("Notifications/{}", term));
        Lines times;
        for (const std::string& line :
             Strings::SplitNonEmpty(Files::Read(Assets::DataFolder() / "notifications.txt").value_or(""), '\n'))
            if (const auto fields = Strings::Split(line, '|'); Strings::Trim(fields[1]) == title)
                times.push_back(Strings::Trim(fields[0]));
        return times;
    }

    static Lines Leave(std::string_view term)
    {
        Utils::RefreshNotificationsOnAppExit();
        return Scheduled(term);
    }

    PlayerSave& save = *Utils::playerSave;
};

TEST_F(Notifications, AreRebuiltOnLeavingAndWithdrawnOnReturnOrWhenSwitchedOff)
{
    Leave("ComeBackTitle");
    // The second departure replaces the notices of the first, so there is one line and not two. It
    // falls 71 hours after leaving.
    EXPECT_EQ(Leave("ComeBackTitle"), Lines{"2026-03-07 11:00:00"});
    Utils::ClearNotificationsOnAppEntry(false);
    EXPECT_EQ(Scheduled("ComeBackTitle"), Lines{});

    Leave("ComeBackTitle");
    Utils::settingsSave->EnableNotifications = false;
    EXPECT_EQ(Leave("ComeBackTitle"), Lines{});

    Utils::settingsSave->EnableNotifications = true;
    // An exception from the scheduler must not escape while the player is leaving.
    Overrides::Set("Notifications.Schedule", "throw");
    EXPECT_EQ(Leave("ComeBackTitle"), Lines{});
}

TEST_F(Notifications, MissionsKeepTenMinutesFromLives)
{
    save.SeenMissions = true;
    save.RescuedVIPs.emplace_back();
    save.NextLife = DateTime::UtcNow().AddMinutes(10);

    const struct {
        int Lives, SecondsToMissions;
        const char* Delivery;
    } cases[] = {{0, 8000, "14:20:10"}, {0, 9000, "14:30:10"}, {3, 300, "12:10:00"}};
    // Without lives the refill is due at 14:10:10. Missions ready after 8000 seconds, at 14:13:20,
    // come too close and move to 14:20:10, ten minutes behind it. After 9000 seconds they are far
    // enough away and keep their time plus ten seconds. With three lives there is no refill
    // notice, and missions ready at 12:05 are announced at 12:10, ten minutes after leaving.
    for (const auto& [lives, seconds, delivery] : cases) {
        save.Lives = lives;
        save.NextAllowedMissionTime = DateTime::UtcNow().AddSeconds(seconds);
        EXPECT_EQ(Leave("DailyMissionsTitle"), Lines{fmt::format("2026-03-04 {}", delivery)});
        EXPECT_EQ(Scheduled("LivesRefilledTitle"), lives == 0 ? Lines{"2026-03-04 14:10:10"} : Lines{});
    }
}

TEST_F(Notifications, AnEventsWarningMovesIntoWakingHoursButNeverIntoThePast)
{
    Utils::TestMode = Utils::TestMode_IgnoreEventLevelRequirement = true;
    EventDefinition event;
    event.EndDate = Local("2026-03-06T04:00").ToUniversalTime();
    EventDefinitions::ActiveEvent = &event;
    // The event ends at four in the morning on the 6th. Its warning comes on the evening of the
    // 4th, 31 hours before, and not during the night between.
    EXPECT_EQ(Leave("EndingEventTitle"), Lines{"2026-03-04 21:00:00"});
    // By 23:00 that evening hour has passed, so the warning is left out and not sent late.
    Clock::Set(Local("2026-03-04T23:00"));
    EXPECT_EQ(Leave("EndingEventTitle"), Lines{});
}

TEST_F(Notifications, WakingHours)
{
    // Takes a UTC time and answers in local time, so each expected value is a local one.
    const auto later = [](auto at) { return Utils::GetLocalTime_PushLaterForAwakeHours(Local(at).ToUniversalTime()); };
    // Times in the night move on to the 8 o'clock hour and keep their minutes: 23:30 becomes 08:30
    // of the next day and 05:15 becomes 08:15. At 21:59 nothing changes.
    EXPECT_EQ(later("2026-03-04T23:30"), Local("2026-03-05T08:30"));
    EXPECT_EQ(later("2026-03-04T05:15"), Local("2026-03-04T08:15"));
    EXPECT_EQ(later("2026-03-04T21:59"), Local("2026-03-04T21:59"));
    // This function instead moves to the nearer edge of the given hours and drops the minutes:
    // 23:10 goes back to 22:00 and 05:40 forward to 06:00.
    EXPECT_EQ(Utils::ChangeTimeForAwakeHours(Local("2026-03-04T23:10"), 6, 22), Local("2026-03-04T22:00"));
    EXPECT_EQ(Utils::ChangeTimeForAwakeHours(Local("2026-03-04T05:40"), 6, 22), Local("2026-03-04T06:00"));

    save.SeenDailyChallenge = true;
    // On the last day of the year the next morning's notice must carry over into the new month and
    // year.
    Clock::Set(Local("2026-12-31T12:00"));
    EXPECT_EQ(Leave("DailyChallengeTitle"), Lines{"2027-01-01 09:00:00"});
}

} // namespace
