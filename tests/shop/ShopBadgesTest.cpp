#include "app/Scenes.h"
#include "dev/Intro.h"
#include "dev/Player.h"
#include "engine/core/Clock.h"
#include "engine/input/Input.h"
#include "engine/render/ClipArea.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SlicedSprite.h"
#include "engine/scene/Screen.h"
#include "engine/text/Culture.h"
#include "foundation/widgets/CloudBackgroundScreen.h"
#include "foundation/widgets/Dialogs.h"
#include "foundation/widgets/OutlinedText.h"
#include "progress/PlayerSave.h"
#include "services/VideoAds.h"
#include "services/standins/StandInScreen.h"
#include "shell/Game_UI.h"
#include "shop/page/DailyVideoPanel.h"
#include "shop/page/ShopScreen.h"
#include "support/Testing.h"

namespace Island {
namespace {

using IAPDefinitions::ProductType;
using Testing::StepSeconds;

class ShopBadges : public testing::Test {
protected:
    ShopBadges()
    {
        Clock::MakeManual();
        Screen::SetSize(540, 960);
        InstallStandInScreens();
        Scene::Load(App::BuildLoaderScene);
        Dev::SkipIntro();
        StepSeconds(1);
        PlayerSave& save = *Utils::playerSave;
        // With these flags set no offer adds to the count, so a test sees only the news it makes
        // itself.
        save.SeenLatestLuxuryBoatRenewalOffer = save.SeenCurrentOfferInShop = save.SeenEventOfferInShop = true;
        save.SeenLatestUnlimitedLivesOffer = true;
    }

    /// What the menu's shop button shows, or nothing.
    static std::string Count()
    {
        ShopScreen& shop = *Utils::gameUI->ShopScreen;
        shop.RefreshAllShopBadges(false);
        // The label is read only while the badge is active, so an empty string means a hidden
        // badge and not whatever text the label still holds.
        return shop.ShopButtonNotificationBadge->ActiveSelf() ? shop.ShopButtonNotificationBadgeLabel->GetText() : "";
    }
};

TEST_F(ShopBadges, TheVideoHasNewsOnlyOnceItsRestAfterAPaidRewardIsOver)
{
    ASSERT_TRUE(Utils::videoAds->IsRewardedVideoAvailable());
    ASSERT_TRUE(DailyVideoPanel::IsDailyRewardTimerReady());
    EXPECT_EQ(Count(), "") << "a fresh player has not yet been paid";

    const int before = Utils::Diamonds;
    // False stands for a video that earned nothing: the balance must stay as it was. The call with
    // true then pays 50.
    Utils::gameUI->ShopScreen->RewardDailyReward(false);
    EXPECT_EQ(Utils::Diamonds.Get(), before);
    Utils::gameUI->ShopScreen->RewardDailyReward(true);
    StepSeconds(3);
    EXPECT_EQ(Utils::Diamonds.Get(), before + 50);
    // 119 minutes leave the timer closed; 61 seconds more, two hours and one second in all, open
    // it.
    Clock::Advance(119 * 60);
    EXPECT_FALSE(DailyVideoPanel::IsDailyRewardTimerReady());
    EXPECT_EQ(Count(), "");
    Clock::Advance(61);
    EXPECT_EQ(Count(), "1");

    // The video is still ready here; only the seen date takes its news away.
    Utils::playerSave->DailyRewardBadgeSeenDate = DateTime::UtcNow();
    EXPECT_EQ(Count(), "") << "seen";
}

TEST_F(ShopBadges, EachKindOfNewsCountsOnceAndTheTraderNotAtAll)
{
    PlayerSave& save = *Utils::playerSave;
    const DateTime later = DateTime::UtcNow().AddHours(5);
    save.WatchedLastDailyReward = true;
    save.NextDailyRewardVideoAd = DateTime::UtcNow().AddMinutes(-1);
    save.LuxuryBoatRenewalOfferExpiryDate = later;
    save.CurrentOffer = ProductType::MansionBundle;
    save.CurrentOfferExpireDate = save.EventOfferExpireDate = later;
    save.EventOffer = ProductType::UnlimitedEventTickets;
    save.SeenLatestLuxuryBoatRenewalOffer = save.SeenCurrentOfferInShop = save.SeenEventOfferInShop = false;
    save.SeenLatestUnlimitedLivesOffer = false;
    // One each for the video, the boat renewal, the current offer, the event offer and the
    // unlimited lives.
    EXPECT_EQ(Count(), "5");

    save.CurrentOffer = ProductType::Trader;
    EXPECT_EQ(Count(), "4");
    // Its seen flag is still false, so the expiry alone removes it, and the moment of expiry
    // already counts as ended.
    save.EventOfferExpireDate = DateTime::UtcNow();
    EXPECT_EQ(Count(), "3") << "an offer that has ended has no news";
}

// The diamonds that the video pays burst in front of the page, over its panels, and rise behind the title bar: cut at
// its painted edge, not short of it, and most of them in sight as they fly.
TEST_F(ShopBadges, TheVideosDiamondsBurstInFrontOfThePageAndBehindTheTitleBar)
{
    Dev::Player::Press("Menu_ShopButton");
    StepSeconds(1.5f);
    ShopScreen& shop = *Utils::gameUI->ShopScreen;
    shop.RewardDailyReward(true);
    const Ref<Node> burst = shop.VideoAdPanel->EffectsParent->Find("Diamonds");
    ASSERT_TRUE(burst);
    // A smaller z is nearer to the viewer.
    EXPECT_LT(burst->WorldPosition().z, shop.VideoAdPanel->Owner().WorldPosition().z) << "in front of the panel";

    const std::optional<Rect> clip = ClipArea::Around(*burst);
    ASSERT_TRUE(clip) << "nothing stops it at the bar";
    const Ref<Node> band = Utils::gameUI->CloudBackgroundScreen->MainBar_Shop->Find("Band");
    const float barFoot = band->Get<SlicedSprite>()->WorldBounds().Min.y;
    // The top of the clip must lie between the band's lower edge and that edge plus the shadow's
    // height. Lower would leave a gap under the bar, higher would let diamonds show over it.
    EXPECT_GE(clip->Max.y, barFoot) << "cut short under the bar";
    EXPECT_LE(clip->Max.y, barFoot + CloudBackgroundScreen::kTitleBarShadow) << "drawn over the bar's paint";

    int seen = 0, all = 0;
    for (int frame = 0; frame < 30; ++frame) {
        StepSeconds(0.05f);
        for (const ParticleSystem::Speck& speck : burst->Get<ParticleSystem>()->Specks()) {
            // A speck counts again in each of the 30 frames it lives through, so the total is
            // specks times frames: more than 1200 means over 40 in the air on average.
            ++all;
            // Only the upper edge matters here: a speck whose centre has risen past it is hidden
            // behind the bar.
            seen += speck.Area.Centre().y < clip->Max.y;
        }
    }
    EXPECT_GT(all, 30 * 40) << "the burst is full";
    EXPECT_GT(seen, all * 2 / 3);
}

// Left while the video's diamonds fly, the page waits for them to land on its balance, which counts them, so that the
// island's counter shows them when it comes back rather than jump with nothing flying; meanwhile the back key does
// nothing more. Everything closed at once lands them at once.
TEST_F(ShopBadges, TheVideosDiamondsLandOnTheBalanceBeforeThePageLeaves)
{
    Game_UI& hub = *Utils::gameUI;
    ShopScreen& shop = *hub.ShopScreen;
    // Reads the balance when called, not when defined, so each check compares against the amount
    // at that time.
    const auto paid = [] { return Culture::Grouped(Utils::Diamonds); };
    // Both rounds share one scene, so the first has to leave the page closed and ready to open
    // again.
    for (const bool closeAll : {false, true}) {
        SCOPED_TRACE(closeAll ? "closing all" : "back");
        Dev::Player::Press("Menu_ShopButton");
        StepSeconds(1.5f);
        shop.RewardDailyReward(true);
        StepSeconds(0.3f);
        // The first back comes 0.3 seconds into the flight and asks the page to leave, which it
        // must put off.
        Dev::Player::PressKey(Key::Back);
        StepSeconds(0.3f);
        if (closeAll) {
            hub.CloseAllMenuScreensAndDialogs();
            // Checked without stepping a frame, since closing everything has to land the diamonds
            // within the call itself.
            EXPECT_FALSE(shop.FreeDiamondsInFlight());
        } else {
            Dev::Player::PressKey(Key::Back);
            // The limit of 120 frames keeps a flight that never ends from hanging the test.
            for (int frame = 0; frame < 120 && shop.FreeDiamondsInFlight(); ++frame) {
                EXPECT_TRUE(shop.Page->ActiveInHierarchy()) << "the balance went before they landed";
                Testing::StepFrames(1);
            }
        }
        // Landing only starts the departure, so the page is still up here and its label can be
        // read. It is gone once the leaving time, plus a small margin, has been stepped.
        EXPECT_TRUE(shop.Page->ActiveInHierarchy());
        EXPECT_EQ(hub.DiamondLabel_Shop->GetText(), paid()) << "landed without being counted";
        StepSeconds(ShopScreen::kPageLeaveSeconds + 0.05f);
        EXPECT_FALSE(shop.Owner().ActiveSelf());
        EXPECT_EQ(hub.DiamondLabel_Menu->GetText(), paid());
        EXPECT_FALSE(hub.QuitAppScreen->IsActive()) << "the second back asked to quit";
        StepSeconds(2);
        // Makes the next video due now, so that the wait started by this round's reward does not
        // carry over into the next.
        Utils::playerSave->NextDailyRewardVideoAd = DateTime::UtcNow();
    }
}

} // namespace
} // namespace Island
