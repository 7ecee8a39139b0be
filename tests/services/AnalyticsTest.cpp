/*
 * Checks the path of an event from LogEvent through the queue to the analytics log, and the remote
 * values that arrive with the start. Events logged before the start wait in the queue; a
 * successful start sends them, while a failed one discards them and leaves the default values in
 * force. The player's setting is consulted both when an event is logged and when the queue is
 * sent.
 */
#include "engine/core/Overrides.h"
#include "progress/PlayerSave.h"
#include "progress/SettingsSave.h"
#include "services/ABTest.h"
#include "support/AnalyticsLog.h"

namespace Common::KestruneUtils {
namespace {

using namespace Testing;
using enum RemoteConfigKey;

TEST(Analytics, EarlyEventsFollowTheLaunchInOrder)
{
    // Names are cut to 40 characters, so the last of the 41 is lost.
    LogEvent(std::string(41, 'x'), false, true);
    // The line break becomes a space, which keeps an event on one line of the log. The value 1 <<
    // 40 does not fit in 32 bits and shows that the long type is written in full.
    LogEvent("Typed", {{"S", "two\nlines"}, {"I", 3}, {"L", std::int64_t{1} << 40}, {"D", 0.5}}, false, true);
    LogEvent("NotForAnalytics", true, false);
    InitialiseAnalytics();
    // The start is finished by a later frame, not by the call itself.
    EXPECT_FALSE(Initialised);
    StepFrames(1);
    EXPECT_EQ(TakeEvents(), (Lines{"App_Launched Version=2.3.3.0", std::string(40, 'x'),
                                   "Typed S=two lines I=3 L=1099511627776 D=0.5"}));
}

TEST(Analytics, TheSettingIsRespectedWhenLoggingAndWhenSending)
{
    LogEvent("QueuedWhileOn", false, true);
    Utils::settingsSave->EnableAnalytics = false;
    InitialiseAnalytics();
    StepFrames(1);
    LogEvent("LoggedWhileOff", false, true);
    Utils::settingsSave->EnableAnalytics = true;
    // Neither event may appear: the first was queued while allowed but dropped at the start, and
    // the second was never queued, so switching the setting on again cannot bring it back.
    LogQueuedEvents();
    EXPECT_EQ(TakeEvents(), Lines{});
}

// Runs the test once for a start that reports failure and once for one that throws.
class FailedAnalyticsStart : public testing::TestWithParam<std::string> {};
INSTANTIATE_TEST_SUITE_P(Analytics, FailedAnalyticsStart, testing::Values("fail", "throw"));

TEST_P(FailedAnalyticsStart, EndsWithTheDefaultsAndKeepsNoEvents)
{
    int ends = 0;
    // The end must be announced exactly once even on failure, or code waiting for it would never
    // go on.
    AnalyticsLoaded.Subscribe([&] { ++ends; });
    Overrides::Set("Analytics.Start", GetParam());
    // A value only a successful fetch would deliver; the default of 50 must win.
    Overrides::Set("Ad_Shop_RewardAmount", "75");
    LogEvent("Before", false, true);
    StartAnalytics();
    LogEvent("After", false, true);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(Initialised);
    EXPECT_EQ(GetRemoteConfigParamater_Int(Ad_Shop_RewardAmount), 50);
    EXPECT_TRUE(GetRemoteConfigParamater_Bool(Ad_Balloon_AllowOnAppOpen));

    // Forced on, so that only an empty queue can explain the empty log.
    Initialised = true;
    LogQueuedEvents();
    EXPECT_EQ(TakeEvents(), Lines{});
}

TEST(Analytics, FetchedValuesReplaceTheDefaults)
{
    // Both halves go to the even neighbour when read as integers: 2.5 becomes 2 and 3.5 becomes 4.
    Overrides::Set("Ad_Shop_RewardAmount", "2.5");
    Overrides::Set("Ad_Life_CooldownMinutes", "3.5");
    Overrides::Set("Ad_Balloon_AllowOnAppOpen", "false");
    // Read before the start, so this proves that each key has a default of its own.
    for (const RemoteConfigKey key : EnumValues<RemoteConfigKey>())
        EXPECT_NE(GetRemoteConfigParamater_String(key), "") << EnumName(key);
    StartAnalytics();
    EXPECT_EQ(GetRemoteConfigParamater_Int(Ad_Shop_RewardAmount), 2);
    EXPECT_EQ(GetRemoteConfigParamater_Int(Ad_Life_CooldownMinutes), 4);
    EXPECT_EQ(GetRemoteConfigParamater_Int(Ad_Balloon_CooldownMinutes_Long), 1380);
    EXPECT_FALSE(GetRemoteConfigParamater_Bool(Ad_Balloon_AllowOnAppOpen));
}

TEST(Analytics, TheLogStaysWithinItsCap)
{
    using Platform::LocalAnalytics;
    StartAnalytics();
    // Forty messages of a tenth of the cap come to four times what the log may hold. Older text
    // must give way, because the last report has to survive.
    for (int i = 0; i < 40; ++i)
        CrashReport_SetCustomLogMessage(std::string(LocalAnalytics::kMaxLogBytes / 10, 'x'));
    CrashReport_ThrowCustomException(std::runtime_error("the latest"));
    const std::string log = Files::Read(LocalAnalytics::LogFile()).value();
    EXPECT_LE(log.size(), LocalAnalytics::kMaxLogBytes);
    EXPECT_TRUE(log.ends_with("report the latest\n"));
}

TEST(Analytics, TheInstallIDChoosesTheExperimentGroup)
{
    StartAnalytics();
    Utils::playerSave->InstallID = "";
    Utils::LogABTestShown();
    Utils::playerSave->InstallID = "10000001";
    // The group is worked out from the ID at the time of each call, so changing the ID moves the
    // player from A to B. In the step event the second argument is the step and the first follows
    // the group's letter.
    Utils::LogABTestConverted();
    Utils::LogABTestStepCompleted(2, 3);
    EXPECT_EQ(TakeEvents(), (Lines{"AB_TEST_Show_A", "AB_TEST_Converted_B", "AB_TEST_Step_3_B2"}));
}

} // namespace
} // namespace Common::KestruneUtils
