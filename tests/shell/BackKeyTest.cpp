#include "dev/Driver.h"
#include "dev/Player.h"
#include "dev/Script.h"
#include "dev/Survey.h"
#include "engine/render/Sprite.h"
#include "foundation/widgets/Dialogs.h"
#include "island/WorldScreen.h"
#include "island/balloon/BalloonOfferScreen.h"
#include "island/choosers/BuildingSelectScreen.h"
#include "shell/Game_UI.h"
#include "shell/rewards/CollectedItem.h"
#include "shop/page/ShopScreen.h"
#include "shop/refills/BuyLivesAnimation.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>

namespace Island {
namespace {

void Play(const std::string& script)
{
    std::ranges::for_each(Dev::ParseScript(script, "back"), Dev::Execute);
}

/// The day on which each of these tests is played, the same every time.
App::Options OnTheTestDay()
{
    App::Options options;
    options.Take("--date", "2026-03-04T12:00");
    return options;
}

// A step that the island points out comes in a moment after it has begun. The back key pressed in that moment
// waits for it, as it does once the guide is there: the question to quit would open under the step, whose backdrop
// then covers the question's buttons for good.
TEST(BackKey, WaitsForAStepWhoseGuideIsStillToComeRatherThanAskToQuit)
{
    Dev::HeadlessSession session({});
    session.Launch();
    Play("home 2");
    Utils::worldScreen->StartRoutine(Utils::worldScreen->ShowVIPBuildingBuiltTutorial());
    Play("until tutorial VIPBuildingBuilt1 10\nexpect guide hidden\nkey back\nuntil guide shown 5");
    EXPECT_FALSE(Utils::gameUI->QuitAppScreen->IsActive());
}

// Lives refilled and the back key pressed once the pop-up has shrunk away: the question to quit opens while the hearts
// are on their way, and lies in front of them, rather than have them over its words.
TEST(BackKey, AsksToQuitInFrontOfTheHeartsOfARefill)
{
    Dev::HeadlessSession session(OnTheTestDay());
    session.Launch();
    Play("home 3\nset diamonds 5000\nset save.Lives 0\nset save.NextLife 2026-03-04T12:20:00Z\n"
         "press Menu_BuyLivesButton\npress BuyLives_DiamondsButton\nwait 0.25\nkey back");
    const DialogPopup& question = *Utils::gameUI->QuitAppScreen;
    ASSERT_TRUE(question.IsActive());
    int seen = 0;
    for (int frame = 0; frame < 30; ++frame) {
        Play("wait 0.02");
        for (const auto& heart : Utils::gameUI->BuyLivesAnimation->Hearts) {
            if (!heart->Owner().ActiveInHierarchy())
                continue;
            ++seen;
            EXPECT_GT(heart->Owner().WorldPosition().z, question.Window->WorldPosition().z) << "frame " << frame;
        }
    }
    EXPECT_GT(seen, 0);
}

struct Closing {
    const char* Name;
    const char* Reach;
    /// The button that closes it.
    const char* Close;
};

constexpr Closing kClosings[] = {
    {"GuidesBuildings",
     "home 19\nset save.RescuedSurvivorCount 4047\nwait 1\naboard 6 Normal\nsail\n"
     "until buttons ~BuildingOption1Button 60\nwait 1",
     "BuildingOption1Button"},
    {"BuildingCard", "home 10\nwait 2\ncell 14 19\nwait 1", "BuildingInfo_CloseButton"},
    {"Decorations", "home 10\nwait 2\ncell 14 16\nwait 1.2", "DecorationScreen_CloseButton"},
    {"Balloon", "home 3\nwait 8\nsail\nuntil island.state Idle\nwait 3\nballoon\nwait 1.5", "BalloonOffer_CloseButton"},
    {"Calendar", "home 3\nset save.LevelProgress.0 50\nsail\npress NewDailyChallengeScreen_OpenButton\nwait 1.2",
     "DailyChallengeScreen_CloseButton"},
    {"VIPCollection", "home 10\nwait 2\npress Menu_CollectionButton\nwait 1.5", "Collection_CloseButton"},
    {"Lives", "home 3\nset save.Lives 1\nset save.NextLife 2026-03-04T12:20:00Z\npress Menu_BuyLivesButton\nwait 1",
     "BuyLives_CloseButton"},
    {"Mission",
     "home 3\naboard 1 PizzaDude\naboard 1 Normal\nset save.SeenMissions true\nsail\nuntil island.state Idle\n"
     "wait 2\nbubble 0\nwait 1.5",
     "Mission_CloseButton"},
    {"IslandProgress", "home 3\nwait 2\npress Menu_TotalPopulation\nwait 1.5", "IslandProgressBackButton"},
    {"Settings", "home 10\nwait 2\npress Menu_SettingsButton\nwait 1.5", "Settings_CloseButton"},
};

class BackAsItCloses : public testing::TestWithParam<Closing> {};

// Pressed as a chooser, card or sheet of the island goes, as the guide leaves after a pick, as the lives pop-up, a
// mission's card or the island's progress shrinks away, as the settings' page fades, or as the sky parts from the VIP
// collection, the back key waits for it rather than ask whether to leave the game over what is still on screen.
TEST_P(BackAsItCloses, AsksNothingWhileItGoes)
{
    const Closing& closing = GetParam();
    App::Options options = OnTheTestDay();
    options.Take("--set", "Ad_Balloon_FirstAvailableLevel=0");
    Dev::HeadlessSession session(options);
    session.Launch();
    Play(fmt::format("{}\nuntil buttons ~{}", closing.Reach, closing.Close));
    Dev::Player::Tap(*Dev::Survey::FindButton(closing.Close));
    for (int press = 0; press < 2; ++press) {
        Play("key back\nwait 0.05");
        EXPECT_FALSE(Utils::gameUI->QuitAppScreen->IsActive()) << "press " << press;
    }
}

INSTANTIATE_TEST_SUITE_P(BackKey, BackAsItCloses, testing::ValuesIn(kClosings),
                         [](const auto& info) { return std::string(info.param.Name); });

// The balloon's gift taken, the back key pressed every 0.05 s waits while its sheet slides away and its diamonds burst
// out and fly to the counter, rather than ask whether to leave with the prize over the question; it asks once they are
// in.
TEST(BackKey, WaitsForTheBalloonsGiftToLandThenAsksToQuit)
{
    App::Options options = OnTheTestDay();
    options.Take("--set", "Ad_Balloon_FirstAvailableLevel=0");
    Dev::HeadlessSession session(options);
    session.Launch();
    Play("home 3\nwait 8\nsail\nuntil island.state Idle\nwait 3\nballoon\nwait 1.5");
    Dev::Player::Tap(*Dev::Survey::FindButton("BalloonOffer_FreeOptionButton"));
    const Node& counter = *Utils::gameUI->Menu_BuyDiamondsButton;
    const DialogPullUp& sheet = *Utils::gameUI->BalloonOfferScreen->pullUpDialog;
    int flying = 0;
    for (float waited = 0; waited < 3 && !Utils::gameUI->QuitAppScreen->IsActive(); waited += 0.05f) {
        const bool showing = sheet.IsActive() || CollectedItem::AnyFlyingTo(counter);
        flying += CollectedItem::AnyFlyingTo(counter);
        Play("key back\nwait 0.05");
        ASSERT_FALSE(showing && Utils::gameUI->QuitAppScreen->IsActive()) << "at " << waited << " s";
    }
    EXPECT_GT(flying, 0);
    EXPECT_TRUE(Utils::gameUI->QuitAppScreen->IsActive());
}

// Once the sky has parted from the island behind the closed VIP collection, the back key asks whether to leave the
// game, though the clouds have yet to end their slide out of sight.
TEST(BackKey, AsksToQuitOnceTheSkyHasParted)
{
    Dev::HeadlessSession session(OnTheTestDay());
    session.Launch();
    Play("home 10\nwait 2\npress Menu_CollectionButton\nwait 1.5\npress Collection_CloseButton\nwait 0.3\n"
         "key back\nwait 0.3");
    EXPECT_TRUE(Utils::gameUI->QuitAppScreen->IsActive());
}

// The trader's sheet slides away for a moment once closed: the island behind it takes a tap on a building at once, as
// it does behind the island's own sheets, and the back key pressed meanwhile waits for it rather than ask whether to
// leave the game.
TEST(BackKey, TheTradersSheetSlidingAwayLetsTheIslandTakeATapAndAsksNothing)
{
    Dev::HeadlessSession session(OnTheTestDay());
    session.Launch();
    Play("home 3\nset save.CurrentOffer LargeMayorsBundle\nset save.CurrentOfferGivenDate 2026-03-04T12:00:00Z\n"
         "set save.CurrentOfferExpireDate 2026-03-05T12:00:00Z\nwait 2");
    ShopScreen& shop = *Utils::gameUI->ShopScreen;
    shop.ShowTraderOfferScreen(false);
    Play("wait 1.5\nkey back\nwait 0.05\nkey back\nwait 0.05");
    EXPECT_FALSE(Utils::gameUI->QuitAppScreen->IsActive());
    ASSERT_TRUE(shop.IsTraderOfferActive()) << "it slides away rather than vanish";
    Play("cell 12 14\nwait 0.5");
    EXPECT_TRUE(Utils::gameUI->BuildingSelectScreen->IsBuildingInfoActive()) << "the tap on the building was lost";
    EXPECT_FALSE(shop.IsTraderOfferActive());
}

} // namespace
} // namespace Island
