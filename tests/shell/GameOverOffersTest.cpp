#include "dev/Driver.h"
#include "dev/Player.h"
#include "dev/Script.h"
#include "dev/Survey.h"
#include "dev/Values.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SlicedSprite.h"
#include "foundation/widgets/OutlinedText.h"
#include "progress/PlayerSave.h"
#include "shell/Game_UI.h"
#include "shell/gameover/GameOverScreen.h"
#include "support/AnalyticsLog.h"

#include <algorithm>

namespace Island {
namespace {

using Testing::Lines;
using Testing::TakeEvents;

void Play(const std::string& script)
{
    std::ranges::for_each(Dev::ParseScript(script, "offers"), Dev::Execute);
}

/// Level 3 won with 30 diamonds, by a player who has 100, up to the offer to double them.
void WinUpToTheOffer()
{
    Play("level 0 3\npress ObjectivesPopupBackground\nset earned 30\nset turns 500\nset lives 500\nfinish\n"
         "until buttons ~GameOver_DoubleDiamondsButton 30\nset diamonds 100\nset earned 30\nwait 1");
    TakeEvents();
}

void Watch()
{
    Play("press GameOver_DoubleDiamondsButton\npress Video_CollectButton\nwait 3");
}

void GoHome()
{
    Play("press GameOver_HomeButton\nwait 1");
}

class GameOverOffers : public testing::Test {
protected:
    GameOverOffers()
    {
        session.Launch();
        Play("begin\nhome 3\nset save.LevelProgress.0 2\nwait 1");
    }

    Dev::HeadlessSession session{{}};
};

TEST_F(GameOverOffers, AnOfferLeftOnScreenIsReportedAsNotWatched)
{
    WinUpToTheOffer();
    GoHome();
    EXPECT_EQ(TakeEvents("Video_Ad"),
              Lines{"Video_Ad_Offered_Doubler Watched=No Diamond_Balance_Group=100-249 Last_Level_Played=3 "
                    "Diamonds_Offered=30"});
    EXPECT_EQ(Dev::Values::Read("diamonds"), "100");
}

TEST_F(GameOverOffers, AThousandDiamondsAreNotOfferedForDoubling)
{
    Play("level 0 3\npress ObjectivesPopupBackground\nset earned 1000\nset turns 500\nset lives 500\nfinish\n"
         "until buttons ~GameOver_HomeButton 30\nwait 2");
    EXPECT_FALSE(Dev::Values::Matches("buttons", "~GameOver_DoubleDiamondsButton"));
    GoHome();
    EXPECT_EQ(TakeEvents("Video_Ad_Offered"), Lines{});
}

TEST_F(GameOverOffers, AWatchedDoublerLeadsToTheTriplerForAPlayerWhoWatchesAndTheSharesAreReportedAfterTenOffers)
{
    // The next video is there by the time the first has paid.
    Play("set option.Ads.LoadSeconds 0\nset save.Stat_SecondsPlayed 30000\nset save.Stat_VideoAd_DoubleDiamondsOffered "
         "10\n"
         "set save.Stat_VideoAd_DoubleDiamondsWatched 5\nset save.Stat_VideoAd_TripleDiamondsOffered 3");
    WinUpToTheOffer();
    Play("press GameOver_DoubleDiamondsButton\npress Video_CollectButton\nwait 0.6");
    const Node& count = *Utils::gameUI->GameOverScreen->DiamondCollectedParent;
    EXPECT_EQ(count.LocalPosition().y, 0) << "while the tripler waits, the count keeps to the middle of its panel";
    Play("wait 2.4");
    EXPECT_GT(count.LocalPosition().y, 0) << "and makes room for it";
    EXPECT_EQ(Dev::Values::Read("diamonds"), "130");
    EXPECT_TRUE(Dev::Values::Matches("labels", "60")) << "the panel shows the doubled diamonds";
    EXPECT_TRUE(Dev::Values::Matches("buttons", "~GameOver_DoubleDiamondsButton")) << "and offers the tripler";
    Watch();
    EXPECT_EQ(Dev::Values::Read("diamonds"), "160");
    EXPECT_TRUE(Dev::Values::Matches("labels", "90"));
    EXPECT_FALSE(Dev::Values::Matches("buttons", "~GameOver_DoubleDiamondsButton")) << "never after the tripler";

    GoHome();
    Lines offers = TakeEvents("Video_Ad_");
    std::erase_if(offers, [](const std::string& event) { return event.starts_with("Video_Ad_Watched"); });
    const std::string diamonds = "Diamond_Balance_Group=100-249 Last_Level_Played=3 Diamonds_Offered=30";
    EXPECT_EQ(offers, (Lines{"Video_Ad_Offered_Doubler Watched=Yes " + diamonds,
                             "Video_Ad_Doubler_Percentage Percentage_Watched=55",
                             "Video_Ad_Offered_Tripler Watched=Yes " + diamonds}))
        << "six of eleven doublers watched; the tripler's share waits for more than ten offers";
}

/// A penguin level of the event that runs on that day, won with a few penguins; gives how many.
int WinAnEventLevel()
{
    Play("begin\nhome 3\nset save.LevelProgress.0 12\nset save.ActiveEventSeen false\naway 1\n"
         "until buttons ~NewEvent_OpenButton 10\npress NewEvent_OpenButton\npress EventScreen_PlayButton\n"
         "press ObjectivesPopupBackground\nwait 3\nset turns 500\nset rules.WinConditionSurvivorValue 4\nfinish\n"
         "until buttons ~GameOver_DoubleEventItemsButton 60\nwait 1");
    TakeEvents();
    return Utils::playerSave->EventProgressQueue;
}

/// Watched to the end, or closed early.
class EventGameOverOffers : public testing::TestWithParam<bool> {};

TEST_P(EventGameOverOffers, AWatchedVideoDoublesTheHaulAndOneClosedEarlyPaysNothing)
{
    const bool watched = GetParam();
    App::Options options;
    options.Take("--date", "2025-11-07T12:00");
    Dev::HeadlessSession session(options);
    session.Launch();
    const int won = WinAnEventLevel();
    ASSERT_GT(won, 1);

    Play(fmt::format("press GameOver_DoubleEventItemsButton\npress {}\nwait 0.1",
                     watched ? "Video_CollectButton" : "Video_CloseButton"));
    // The doubled haul bursts out of the panel with the event's icon, from behind the panel and its words.
    const GameOverScreen& screen = *Utils::gameUI->GameOverScreen;
    const ParticleSystem& items = *screen.DoubleEventItemEffect;
    EXPECT_EQ(items.ParticleCount() > 0, watched);
    EXPECT_GT(items.Owner().WorldPosition().z, screen.DiamondPanelBackground->Owner().WorldPosition().z);
    // The panel and its words fade in as one, so that no word stands over the burst on a panel still half clear.
    const float panel = screen.DiamondPanelBackground->Alpha();
    EXPECT_GT(panel, 0);
    EXPECT_LT(panel, 1);
    EXPECT_FLOAT_EQ(screen.DoubleEventItemsCollectedLabel->GetAlpha(), panel);
    Play("wait 2.9");
    EXPECT_FLOAT_EQ(screen.DoubleEventItemsCollectedLabel->GetAlpha(), 1);
    EXPECT_EQ(Utils::playerSave->EventProgressQueue, watched ? 2 * won : won);
    EXPECT_TRUE(Dev::Values::Matches("labels", watched ? fmt::format("~{}  Penguins", 2 * won) : "~+0  Penguins"));
    GoHome();
    EXPECT_EQ(TakeEvents("Video_Ad_Offered"), Lines{"Video_Ad_Offered_EventDoubler Watched=Yes"})
        << "the offer was taken up, whether or not its video was seen to the end";
}

INSTANTIATE_TEST_SUITE_P(GameOver, EventGameOverOffers, testing::Bool());

void TapAtOnce(const char* button)
{
    const std::optional<Vec2> pixel = Dev::Survey::FindButton(button);
    ASSERT_TRUE(pixel) << button;
    Dev::Player::Tap(*pixel);
}

/// A doubler, and what it adds to.
struct Doubler {
    const char* Name;
    const char* Button;
    const char* Paid;
    /// Wins a level up to the offer, and gives what Paid reads then and what the offer adds to it.
    std::pair<int, int> (*Win)();
};

const Doubler kDoublers[] = {
    {"Diamonds", "GameOver_DoubleDiamondsButton", "diamonds",
     [] {
         Play("begin\nhome 3\nset save.LevelProgress.0 2\nwait 1");
         WinUpToTheOffer();
         return std::pair(100, 30);
     }},
    {"EventItems", "GameOver_DoubleEventItemsButton", "save.EventProgressQueue",
     [] {
         const int won = WinAnEventLevel();
         return std::pair(won, won);
     }},
};

class LeftAsItPays : public testing::TestWithParam<Doubler> {};

// The reward comes a moment after the video closes, and Home may be pressed in that moment: the screen has gone,
// but what the video was watched for is paid all the same, and once.
TEST_P(LeftAsItPays, AVideoWatchedJustBeforeHomeStillPaysItsOffer)
{
    const Doubler& offer = GetParam();
    App::Options options;
    options.Take("--date", "2025-11-07T12:00");
    Dev::HeadlessSession session(options);
    session.Launch();
    const auto [before, bonus] = offer.Win();
    Play(fmt::format("press {}\nuntil buttons ~Video_CollectButton\nwait 0.5", offer.Button));
    TapAtOnce("Video_CollectButton");
    TapAtOnce("GameOver_HomeButton");
    ASSERT_FALSE(Utils::gameUI->GameOverScreen->IsActive()) << "Home came too late";
    Play("wait 2");
    EXPECT_EQ(Dev::Values::Read(offer.Paid), std::to_string(before + bonus));
}

INSTANTIATE_TEST_SUITE_P(GameOver, LeftAsItPays, testing::ValuesIn(kDoublers),
                         [](const auto& info) { return std::string(info.param.Name); });

} // namespace
} // namespace Island
