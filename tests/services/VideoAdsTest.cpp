#include "services/VideoAds.h"

#include "app/Scenes.h"
#include "dev/Driver.h"
#include "dev/Intro.h"
#include "dev/Player.h"
#include "dev/Script.h"
#include "dev/Survey.h"
#include "dev/Values.h"
#include "engine/core/Clock.h"
#include "engine/core/Overrides.h"
#include "engine/input/BoxCollider.h"
#include "engine/render/Drawable.h"
#include "engine/render/SlicedSprite.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Screen.h"
#include "engine/text/Culture.h"
#include "engine/text/Label.h"
#include "engine/text/Localisation.h"
#include "foundation/SceneQueries.h"
#include "foundation/widgets/Dialogs.h"
#include "foundation/widgets/EndedEarlyPlate.h"
#include "foundation/widgets/OutlinedText.h"
#include "island/balloon/BalloonOfferScreen.h"
#include "live/daily/DailyChallengeScreen.h"
#include "live/events/EventScreen.h"
#include "progress/Diamonds.h"
#include "progress/Lives.h"
#include "progress/PlayerSave.h"
#include "services/settings/SettingsScreen.h"
#include "services/standins/StandInScreen.h"
#include "shell/Game_UI.h"
#include "shell/gameover/GameOverScreen.h"
#include "shell/rewards/CollectedItem.h"
#include "shop/page/DailyVideoPanel.h"
#include "shop/page/ShopScreen.h"
#include "shop/refills/BuyLivesScreen.h"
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

// The life is paid as the video's window goes: the lives pop-up that it was watched from shrinks away behind the
// heart, rather than vanish in that frame.
TEST_F(Videos, ALifeWatchedForShrinksTheLivesPopUpAway)
{
    VideoAds& ads = Launch();
    BuyLivesScreen& lives = *Utils::gameUI->BuyLivesScreen;
    lives.Show(true, false, false);
    ads.ShowRewardedVideo(Extra_Life);
    Dev::Player::Press("Video_CollectButton");
    for (int frame = 0; frame < 120 && Utils::playerSave->Lives == 1; ++frame)
        StepFrames(1);
    ASSERT_EQ(Utils::playerSave->Lives, 2);
    EXPECT_TRUE(lives.popupDialog->IsActive() && lives.popupDialog->IsClosing());
    StepSeconds(1);
    EXPECT_FALSE(lives.popupDialog->IsActive());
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

// Closed before its end, by its button or by the back key, a video says so in the place of the button that offered
// it, rather than leave that button as it was with no word; a moment later the button is back.
TEST_F(Videos, OneClosedEarlySaysSoInItsButtonsPlaceForAWhile)
{
    struct Offer {
        VideoAds::VideoAdType Type;
        Ref<EndedEarlyPlate> (*Plate)();
    };
    const Offer kOffers[] = {
        {Daily_Reward, [] { return Utils::gameUI->ShopScreen->VideoAdPanel->EndedEarly; }},
        {Event_Ticket, [] { return Utils::gameUI->EventScreen->VideoEndedEarly; }},
        {Daily_Challenge, [] { return Utils::gameUI->DailyChallengeScreen->VideoEndedEarly; }},
        {Daily_Challenge_Retry, [] { return Utils::gameUI->DailyChallengeScreen->VideoEndedEarly; }},
        {Double_Diamonds, [] { return Utils::gameUI->GameOverScreen->DoublerEndedEarly; }},
        {Triple_Diamonds, [] { return Utils::gameUI->GameOverScreen->DoublerEndedEarly; }},
    };
    VideoAds& ads = Launch();
    for (const bool byBackKey : {false, true}) {
        for (const auto& [type, plate] : kOffers) {
            SCOPED_TRACE(fmt::format("{}{}", type, byBackKey ? " left by the back key" : ""));
            const EndedEarlyPlate& word = *plate();
            ads.ShowRewardedVideo(type);
            StepSeconds(0.5f);
            if (byBackKey)
                Dev::Player::PressKey(Key::Back);
            else
                Dev::Player::Press("Video_CloseButton");
            ASSERT_FALSE(word.IsSaying());
            StepSeconds(1);
            EXPECT_TRUE(word.IsSaying());
            EXPECT_EQ(word.Word->GetText(), Localisation::Get("Label/VideoEndedEarly"));
            StepSeconds(EndedEarlyPlate::kSeconds);
            EXPECT_FALSE(word.IsSaying());
        }
    }
    EXPECT_EQ(Utils::playerSave->Stat_TotalAdsWatched(), 12);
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

TEST_F(Videos, AServiceWindowShrinksAwayAnsweredOnce)
{
    Launch();
    int answers = 0;
    StandInScreen::Open("Asking", {420, 300}, "StandIn/InspectorTitle", [&](StandInScreen& screen) {
        screen.AddCloseButton("Asking_CloseButton", [&] { ++answers; });
    });
    StepSeconds(0.5f);
    const Ref<StandInScreen> window = StandInScreen::Current();
    ASSERT_TRUE(window);
    window->GoBack();
    window->GoBack();
    StepFrames(2);
    EXPECT_EQ(answers, 1);
    EXPECT_FALSE(StandInScreen::Current()) << "the back key goes on to what lies behind it";
    EXPECT_FALSE(window->Dialog->Background_Blocking->Owner().Get<BoxCollider>()->IsEnabled())
        << "a tap goes on to what lies behind it";
    // Its dim thins as it shrinks, rather than vanish with it at once.
    ASSERT_TRUE(window);
    EXPECT_GT(window->Dialog->Background_Blocking->Alpha(), 0.2f);
    StepSeconds(0.3f);
    EXPECT_FALSE(window) << "gone once it has shrunk away";
    EXPECT_EQ(answers, 1);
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

/// A screen with a video button, and a script that opens it.
struct VideoButton {
    const char* Screen;
    const char* Reach;
    const char* Name;
};

void Play(const std::string& script)
{
    std::ranges::for_each(Dev::ParseScript(script, "leaving"), Dev::Execute);
}

constexpr VideoButton kVideoButtons[] = {
    {"Lives", "set save.Lives 1\nset save.NextLife 2025-11-08T12:00:00Z\npress Menu_BuyLivesButton",
     "BuyLives_VideoAd"},
    {"Event", "set save.LevelProgress.0 12\nset save.ActiveEventSeen false\naway 1\npress NewEvent_OpenButton",
     "EventScreen_VideoAd"},
    {"Daily",
     "set save.LevelProgress.0 50\naway 1\nmaybe NewEvent_CloseButton 3\npress Menu_DailyChallengeButton\n"
     "press Daily_Day3",
     "Daily_PlayButton_VideoAd"},
};

class LeftAtOnce : public testing::TestWithParam<VideoButton> {};

// A video opens a moment after it is asked for. The player who presses Back in that moment must not find it open
// over whatever came next, nor be refused the next video. (Every button keeps a pause after a press that outlasts
// the moment, so the back key is the one way out in time.)
TEST_P(LeftAtOnce, TheScreenTakesBackTheVideoItAskedFor)
{
    const VideoButton& video = GetParam();
    App::Options options;
    options.Take("--date", "2025-11-07T12:00");
    Dev::HeadlessSession session(options);
    session.Launch();
    Play(fmt::format("begin\nhome 3\n{}\nuntil buttons ~{}\nwait 1", video.Reach, video.Name));
    Dev::Player::Tap(*Dev::Survey::FindButton(video.Name));
    ASSERT_TRUE(Utils::ExitingAppToWatchAd) << "no video was asked for";
    Dev::Player::PressKey(Key::Back);
    Play("wait 2");
    EXPECT_FALSE(Dev::Values::Matches("buttons", "~Video_CloseButton"));
    EXPECT_EQ(Utils::videoAds->NowShowing, None);
    EXPECT_FALSE(Utils::ExitingAppToWatchAd);
}

INSTANTIATE_TEST_SUITE_P(Videos, LeftAtOnce, testing::ValuesIn(kVideoButtons),
                         [](const auto& info) { return std::string(info.param.Screen); });

/// A day on which the balloon brings its offer to a player at stage 3, on the screen of that size when one is named.
App::Options BalloonDay(std::string_view size = {})
{
    App::Options options;
    options.Take("--date", "2026-03-04T12:00");
    options.Take("--set", "Ad_Balloon_FirstAvailableLevel=0");
    if (!size.empty())
        options.Take("--size", std::string(size));
    return options;
}

/// Home from a level, the balloon's sheet open, until `button` can be pressed.
void OpenBalloonOffer(std::string_view button)
{
    Play(fmt::format("begin\nhome 3\nwait 8\nsail\nuntil island.state Idle\nwait 3\nballoon\nuntil buttons ~{}\nwait 1",
                     button));
}

// The balloon's sheet goes as soon as its video is asked for, so a back key pressed at once finds nothing of its own
// to close: it waits for the video, which pays as usual, rather than ask whether to quit under it.
TEST(AVideoOnItsWay, TheBackKeyAsksNothingUnderIt)
{
    Dev::HeadlessSession session(BalloonDay());
    session.Launch();
    OpenBalloonOffer("BalloonOffer_AdOptionButton");
    Dev::Player::Tap(*Dev::Survey::FindButton("BalloonOffer_AdOptionButton"));
    ASSERT_TRUE(Utils::videoAds->IsShowPending()) << "the video opened too soon";
    Dev::Player::PressKey(Key::Back);
    Play("press Video_CollectButton\nwait 2");
    EXPECT_FALSE(Dev::Values::Matches("buttons", "~QuitApp_CancelButton"));
    EXPECT_EQ(Utils::playerSave->Stat_DiamondsFromBalloonAdOffer, 60);
}

// As the sheet slides away after its gift is taken, the menu's buttons that show above it take a tap at once, rather
// than lose it to the sheet's fading dim.
TEST(TheBalloonsFreeOffer, LetsTheMenuTakeATapAsTheSheetSlidesAway)
{
    Dev::HeadlessSession session(BalloonDay());
    session.Launch();
    Play("begin\nhome 3\nwait 8\nsail\nuntil island.state Idle\nwait 3");
    const Vec2 settings = *Dev::Survey::FindButton("Menu_SettingsButton");
    OpenBalloonOffer("BalloonOffer_FreeOptionButton");
    Dev::Player::Tap(*Dev::Survey::FindButton("BalloonOffer_FreeOptionButton"));
    Play("wait 0.1");
    ASSERT_TRUE(Utils::gameUI->BalloonOfferScreen->pullUpDialog->IsClosing());
    Dev::Player::Tap(settings);
    Play("wait 1");
    EXPECT_TRUE(Utils::gameUI->SettingsScreen->IsActive()) << "the tap on the settings was lost";
}

// Taken from the sheet, the free diamonds and their "+10" come out clear of the sheet's balloon as it slides away,
// rather than over its basket. They are the player's at once.
TEST(TheBalloonsFreeOffer, ShowsItsDiamondsClearOfTheSheetsBalloon)
{
    Dev::HeadlessSession session(BalloonDay("720x960"));
    session.Launch();
    OpenBalloonOffer("BalloonOffer_FreeOptionButton");
    Ref<Sprite> balloon;
    for (const Ref<Sprite>& sprite : Utils::gameUI->BalloonOfferScreen->Owner().GetAllInChildren<Sprite>()) {
        if (sprite->SpriteName() == "balloon_visit")
            balloon = sprite;
    }
    ASSERT_TRUE(balloon);
    const int before = Utils::Diamonds;
    Dev::Player::Tap(*Dev::Survey::FindButton("BalloonOffer_FreeOptionButton"));
    EXPECT_EQ(Utils::Diamonds, before + 10);
    int shown = 0;
    for (int frame = 0; frame < 60; ++frame) {
        StepFrames(1);
        for (const Ref<CollectedItem>& item : Scene::Root().GetAllInChildren<CollectedItem>()) {
            const Label& amount = *item->DiamondLabel->ParentText;
            if (!amount.Owner().ActiveInHierarchy())
                continue;
            ++shown;
            const bool meets =
                balloon->Owner().ActiveInHierarchy() && amount.WorldBounds().Overlaps(balloon->WorldBounds());
            EXPECT_FALSE(meets) << "frame " << frame;
        }
    }
    EXPECT_GT(shown, 0);
}

// The shop opened as the free diamonds are about to burst out, or fly to the island's counter, shows them on its own
// balance from the first frame that it shows, rather than the old figure until their unseen flight would have ended.
class TheShopOpenedAsTheBalloonsDiamondsFly : public testing::TestWithParam<float> {};

TEST_P(TheShopOpenedAsTheBalloonsDiamondsFly, CountsThemOnItsBalance)
{
    Dev::HeadlessSession session(BalloonDay());
    session.Launch();
    OpenBalloonOffer("BalloonOffer_FreeOptionButton");
    Dev::Player::Tap(*Dev::Survey::FindButton("BalloonOffer_FreeOptionButton"));
    StepSeconds(GetParam());
    Dev::Player::Press("Menu_ShopButton");
    const Ref<Label> balance = Utils::gameUI->DiamondLabel_Shop->ParentText;
    const std::string paid = Culture::Grouped(Utils::Diamonds);
    int shown = 0;
    for (int frame = 0; frame < 150; ++frame) {
        StepFrames(1);
        const std::vector<Ref<Label>> visible = Dev::Survey::VisibleLabels();
        if (std::ranges::find(visible, balance) == visible.end())
            continue;
        ++shown;
        EXPECT_EQ(balance->Text(), paid) << "frame " << frame;
    }
    EXPECT_GT(shown, 0);
    Dev::Player::Press("Shop_CloseButton");
    StepSeconds(1.5f);
    EXPECT_EQ(Utils::gameUI->DiamondLabel_Menu->GetText(), paid);
}

// Before their burst comes out, and as they fly.
INSTANTIATE_TEST_SUITE_P(Moments, TheShopOpenedAsTheBalloonsDiamondsFly, testing::Values(0.1f, 0.5f));

// On a screen wider than its content, the sheet keeps to the width of its two offers, as the trader's does, rather
// than stand them in a column between wide cream margins of its own.
TEST(TheBalloonsSheet, KeepsToItsOffersOnAWideScreen)
{
    Dev::HeadlessSession session(BalloonDay("720x960"));
    session.Launch();
    OpenBalloonOffer("BalloonOffer_FreeOptionButton");
    const Node& sheet = *Utils::gameUI->BalloonOfferScreen->Owner().GetAllInChildren<DialogPullUp>().front()->Dialog;
    const auto bounds = [](std::string_view name) {
        return Scene::Root().Find(name)->GetAllInChildren<Drawable>().front()->WorldBounds();
    };
    const float offers = bounds("BalloonOffer_AdOptionButton").Max.x - bounds("BalloonOffer_FreeOptionButton").Min.x;
    EXPECT_LT(sheet.Get<SlicedSprite>()->WorldBounds().Size().x - offers, 80);
}

} // namespace
