#include "services/VideoAds.h"

#include "app/Scenes.h"
#include "dev/Intro.h"
#include "dev/Player.h"
#include "engine/core/Clock.h"
#include "engine/core/Overrides.h"
#include "engine/scene/Screen.h"
#include "engine/text/Label.h"
#include "foundation/SceneQueries.h"
#include "progress/Lives.h"
#include "progress/PlayerSave.h"
#include "services/standins/StandInScreen.h"
#include "support/AnalyticsLog.h"

namespace {

using namespace Island;
using namespace Testing;
using enum VideoAds::VideoAdType;

class Videos : public testing::Test {
protected:
    static VideoAds& Launch()
    {
        Clock::MakeManual();
        Screen::SetSize(540, 960);
        InstallStandInScreens();
        Scene::Load(App::BuildLoaderScene);
        Dev::SkipIntro();
        StepSeconds(1);
        Utils::playerSave->Lives = 1;
        Utils::playerSave->NextLife = DateTime::UtcNow().AddMinutes(30);
        return *Utils::videoAds;
    }

    static bool LoadsAfter(double seconds)
    {
        const DateTime before = Utils::videoAds->TimeLastAdRequested;
        Clock::Advance(seconds);
        Utils::videoAds->RefreshVideoAdIfExpiredOrUnloaded();
        StepSeconds(0.5f);
        return Utils::videoAds->TimeLastAdRequested != before;
    }
};

TEST_F(Videos, PayOnceWhenFinishedAndOnlyCountWhenClosedEarly)
{
    VideoAds& ads = Launch();
    ads.ShowRewardedVideo(Extra_Life);
    Dev::Player::Press("Video_CloseButton");
    StepSeconds(1);
    EXPECT_EQ(Utils::playerSave->Lives, 1);
    EXPECT_EQ(TakeEvents("Video_Ad"), Lines{"Video_Ad_Watched_Any Number_Watched=1"});

    ads.ShowRewardedVideo(Extra_Life);
    ads.ShowRewardedVideo(Daily_Reward);
    Dev::Player::Press("Video_CollectButton");
    StepSeconds(8);
    EXPECT_EQ(Utils::playerSave->Lives, 2);
    EXPECT_EQ(Utils::playerSave->Stat_TotalAdsWatched(), 2);
    EXPECT_EQ(TakeEvents("Video_Ad_Watched_ExtraLife").size(), 1u);
    EXPECT_FALSE(Utils::ExitingAppToWatchAd);
    EXPECT_TRUE(ads.IsRewardedVideoAvailable());
}

TEST_F(Videos, OneHoldsTheIslandStillWhileItPlays)
{
    VideoAds& ads = Launch();
    ASSERT_FALSE(Utils::IsADialogOpen());
    ads.ShowRewardedVideo(BalloonOffer);
    StepSeconds(0.5f);
    EXPECT_TRUE(Utils::IsADialogOpen()) << "the map would move under the window";
    Dev::Player::Press("Video_CloseButton");
    StepSeconds(1);
    EXPECT_FALSE(Utils::IsADialogOpen());
}

TEST_F(Videos, OneThatDoesNotShowPaysNothingAndLeavesTheGameAsItWas)
{
    VideoAds& ads = Launch();
    for (const char* behaviour : {"fail", "silent", "throw"}) {
        SCOPED_TRACE(behaviour);
        Overrides::Set("Ads.Show", behaviour);
        ads.ShowRewardedVideo(Extra_Life);
        ASSERT_TRUE(Utils::ExitingAppToWatchAd);
        StepSeconds(6);
        EXPECT_FALSE(Utils::ExitingAppToWatchAd);
        EXPECT_EQ(ads.NowShowing, None);
        EXPECT_EQ(Utils::playerSave->Lives, 1);
    }
}

TEST_F(Videos, RequestsBackOffAndAnOldVideoIsReplaced)
{
    Overrides::Set("Ads.Load", "fail");
    Launch();
    for (const int minutes : {1, 3, 5, 5}) {
        EXPECT_FALSE(LoadsAfter(minutes * 60 - 5)) << minutes;
        EXPECT_TRUE(LoadsAfter(10)) << minutes;
    }
    Overrides::Set("Ads.Load", "");
    EXPECT_TRUE(LoadsAfter(6 * 60));
    EXPECT_FALSE(LoadsAfter(54 * 60));
    EXPECT_TRUE(LoadsAfter(2 * 60));
}

TEST_F(Videos, ARequestThatFailedIsTriedAgainAfterItsRestWhenTheClockWasSetBack)
{
    Overrides::Set("Ads.Load", "fail");
    Launch();
    Clock::Set(DateTime::UtcNow().AddDays(-2));
    Utils::ValidateTimers();
    EXPECT_TRUE(LoadsAfter(65));
}

TEST_F(Videos, OneIsReadyAfterHoursAway)
{
    VideoAds& ads = Launch();
    Clock::Advance(3 * 3600);
    ads.RefreshVideoAdIfExpired();
    StepSeconds(0.5f);
    EXPECT_TRUE(ads.IsRewardedVideoAvailable());
}

TEST_F(Videos, ThePlayersAnswerIsPassedOnAndSoIsAChangeOfMind)
{
    Overrides::Set("Consent.Answer", "no");
    VideoAds& ads = Launch();
    const auto serviceWasTold = [&](std::string_view fact) {
        ads.OpenAdInspector();
        StepFrames(2);
        const auto labels = StandInScreen::Current()->Owner().GetAllInChildren<Label>();
        const bool told =
            std::ranges::any_of(labels, [&](auto label) { return Strings::Contains(label->Text(), fact); });
        StandInScreen::Current()->GoBack();
        return told;
    };
    EXPECT_TRUE(serviceWasTold("gdpr.consent: false"));
    ads.ShowPrivacyOptionsForm();
    Dev::Player::Press("Consent_AgreeButton");
    EXPECT_TRUE(serviceWasTold("gdpr.consent: true"));
}

} // namespace
