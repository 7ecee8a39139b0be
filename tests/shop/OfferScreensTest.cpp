#include "app/Scenes.h"
#include "dev/Player.h"
#include "dev/island/IslandCommands.h"
#include "engine/core/Clock.h"
#include "engine/input/Button.h"
#include "engine/render/ClipArea.h"
#include "engine/render/SlicedSprite.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Screen.h"
#include "engine/text/Culture.h"
#include "engine/text/Label.h"
#include "engine/text/Localisation.h"
#include "foundation/display/DeviceDisplay.h"
#include "foundation/effects/ObjectManager.h"
#include "foundation/ui/Buttons.h"
#include "foundation/widgets/Dialogs.h"
#include "foundation/widgets/OutlinedText.h"
#include "foundation/widgets/PageScroll.h"
#include "live/EventDefinitions.h"
#include "progress/PlayerSave.h"
#include "progress/purchases/Purchases.h"
#include "shell/Game_UI.h"
#include "shell/hud/SpecialPowerButton.h"
#include "shop/offers/IAPBundleItem.h"
#include "shop/offers/IAPOfferList.h"
#include "shop/offers/IAPOfferPanel.h"
#include "shop/offers/Offers.h"
#include "shop/offers/PurchaseSuccessScreen.h"
#include "shop/offers/TraderOfferScreen.h"
#include "shop/page/ShopScreen.h"
#include "shop/refills/BuyPowerUpScreen.h"
#include "support/Testing.h"

#include <set>

namespace Island {
namespace {

using IAPDefinitions::ProductType;
using Testing::StepSeconds;

/// The whole game scene, and a sheet of the test's own. A missing picture or text fails a test.
class OfferScreens : public testing::Test {
protected:
    OfferScreens()
    {
        Clock::MakeManual();
        Screen::SetSize(540, 960);
        Scene::Load(App::BuildGameScene);
        StepSeconds(1);
        sheet = Scene::Build([&] { return BuildTraderOfferScreen(Utils::gameUI->Owner()); });
    }

    /// Opens the sheet with the product and those linked to it, and counts the panels that it leaves out.
    std::ptrdiff_t Present(ProductType product)
    {
        for (const auto& panel : std::exchange(panels, {}))
            panel->Owner().Destroy();
        IAPDefinitions::Test_ForceOffer(product);
        for (const ProductType type : IAPDefinitions::GetLinkedOffers(product)) {
            if (const auto panel = Scene::Build([&] { return BuildOfferPanel(sheet->Owner(), type); }))
                panels.push_back(panel);
        }
        sheet->ShowAsTraderOffer(panels, false);
        return std::ranges::count_if(panels, [](const auto& panel) { return !panel->ActiveSelf(); });
    }

    static void RunTrader(double daysLeft)
    {
        Utils::IAP_TraderEndDate = DateTime::UtcNow().AddDays(daysLeft).Ticks();
        Utils::IAP_TraderLastCollectionDate = DateTime::UtcNow().AddSeconds(-1).Ticks();
    }

    /// The shop's own sheet, risen a second ago with an offer that ends in five seconds.
    static ShopScreen& RaiseSheetWithAnOfferEndingSoon()
    {
        ShopScreen& shop = *Utils::gameUI->ShopScreen;
        IAPDefinitions::SetNewOffer(0, {ProductType::MoonflowerBundle}, 24, 48, 72);
        Utils::playerSave->CurrentOfferExpireDate = DateTime::UtcNow().AddSeconds(5);
        shop.ShowTraderOfferScreen(false);
        StepSeconds(1);
        return shop;
    }

    Ref<TraderOfferScreen> sheet;
    std::vector<Ref<IAPOfferPanel>> panels;
};

TEST_F(OfferScreens, EveryOfferFitsTheSheetAndItsMainProductAlsoBesideTheTrader)
{
    for (const auto& [type, def] : IAPDefinitions::Definitions()) {
        if (type >= ProductType::Bundle1 && type <= ProductType::Diamonds6)
            continue;
        Utils::IAP_TraderEndDate = 0;
        EXPECT_EQ(Present(type), 0) << EnumName(type);
        ASSERT_FALSE(panels.empty()) << EnumName(type);
        EXPECT_FLOAT_EQ(panels[0]->PanelBackground->Size().y, panels[0]->PanelHeight) << EnumName(type);
        RunTrader(10);
        Present(type);
        EXPECT_TRUE(panels[0]->ActiveSelf()) << EnumName(type);
    }
    EXPECT_EQ(Present(ProductType::LargeMayorsBundle), 2);
}

TEST_F(OfferScreens, TheSheetRisesOverTheTopBarOnlyForPanelsThatNeedItAndKeepsItsLipInView)
{
    const auto riseOf = [&](ProductType product) {
        Present(product);
        StepSeconds(2);
        const Rect frame = sheet->Background->Get<SlicedSprite>()->WorldBounds();
        const float foot = Utils::Device->UICamera->Owner().WorldPosition().y - Utils::Device->GameScreenHeight / 2;
        EXPECT_NEAR(frame.Min.y - foot, DialogPullUp::kFootMargin, 1) << EnumName(product);
        return frame.Max.y - foot;
    };
    EXPECT_LE(riseOf(ProductType::SpecialSmallBundle), DialogPullUp::Room() + 1);
    const float linked = riseOf(ProductType::LargeMayorsBundle);
    EXPECT_GT(linked, DialogPullUp::Room());
    EXPECT_LT(linked, Utils::Device->GameScreenHeight);
    EXPECT_EQ(std::ranges::count_if(panels, [](const auto& panel) { return panel->ActiveSelf(); }), 3);
}

// The rise swings past its resting place and the fall first lifts the sheet: neither takes its heading off the top.
TEST_F(OfferScreens, TheSheetStaysBelowTheScreensTopThroughItsWholeMotion)
{
    const float screenTop = Utils::Device->UICamera->Owner().WorldPosition().y + Utils::Device->GameScreenHeight / 2 -
                            DeviceDisplay::SafeAreaYDistance_Top;
    float highest = -1e9f;
    const auto follow = [&](float seconds) {
        for (float t = 0; t < seconds; t += 0.02f) {
            StepSeconds(0.02f);
            highest = std::max(highest, sheet->Background->Get<SlicedSprite>()->WorldBounds().Max.y);
        }
    };
    Present(ProductType::LargeMayorsBundle);
    follow(1.2f);
    EXPECT_LE(highest, screenTop) << "opening";
    EXPECT_GT(highest, screenTop - 20) << "it rises over the top bar, up to the top";
    highest = -1e9f;
    sheet->Hide(true);
    follow(0.5f);
    EXPECT_LE(highest, screenTop) << "closing";
}

// However far it travels, the sheet swings past its place by the same few units, as it does on the shortest screen.
TEST_F(OfferScreens, TheSheetSwingsPastItsPlaceByTheSameFewUnitsOnEveryShape)
{
    for (const auto& [width, height] : {std::pair{540, 960}, {720, 960}, {540, 1260}, {1080, 2340}}) {
        Screen::SetSize(width, height);
        Scene::Load(App::BuildGameScene);
        StepSeconds(1);
        sheet = Scene::Build([&] { return BuildTraderOfferScreen(Utils::gameUI->Owner()); });
        panels.clear();
        for (const ProductType product : {ProductType::SpecialSmallBundle, ProductType::MansionBundle}) {
            Present(product);
            float highest = -1e9f;
            for (float t = 0; t < 1.2f; t += 1 / 60.f) {
                StepSeconds(1 / 60.f);
                highest = std::max(highest, sheet->Background->LocalPosition().y);
            }
            const float rest = sheet->Background->LocalPosition().y;
            const std::string shape = fmt::format("{} at {}x{}", EnumName(product), width, height);
            EXPECT_NEAR(highest - rest, 8, 1) << shape;
        }
    }
}

// In every language the trader's heading keeps its full size, the boat making way for a long one; it shrinks only once
// the boat stands by the close button, without reaching it.
TEST_F(OfferScreens, TheTradersHeadingKeepsItsSizeInEveryLanguage)
{
    const struct Restore {
        ~Restore() { Localisation::SetLanguage("English"); }
    } restore;
    for (const Localisation::Language& each : Localisation::Languages()) {
        ASSERT_TRUE(Localisation::SetLanguage(each.Name));
        StepSeconds(0.1f);
        sheet->ShowAsTraderOffer({}, false);
        StepSeconds(1);
        const Label& heading = *sheet->TraderOfferLabel->Get<OutlinedText>()->ParentText;
        const Rect words = heading.WorldBounds();
        const Rect boat = sheet->TraderBoatSprite->GetAllInChildren<Sprite>().front()->WorldBounds();
        const Rect close = sheet->CloseButton->GetAllInChildren<Sprite>().front()->WorldBounds();
        EXPECT_LT(words.Max.x, boat.Min.x) << each.Name;
        EXPECT_LT(boat.Max.x, close.Min.x) << each.Name;
        if (heading.Layout().FontSize < heading.Style().FontSize) {
            EXPECT_LT(close.Min.x - boat.Max.x, 16) << each.Name << ": shrunk with room for the boat to move";
            EXPECT_LT(boat.Min.x - words.Max.x, 16) << each.Name << ": shrunk with room before the boat";
        }
        sheet->Hide(false);
    }
}

TEST_F(OfferScreens, ADeliveryIsPaidOnceAndTheLastOneClosesTheSheet)
{
    const int before = Utils::Diamonds;
    RunTrader(1 + 1.0 / (24 * 60 * 20));
    sheet->ShowAsTraderOffer({}, false);
    sheet->HandleDiamondsCollected();
    sheet->HandleDiamondsCollected();
    EXPECT_EQ(Utils::Diamonds.Get(), before + 300);
    EXPECT_EQ(sheet->DiamondsCollectedCountLabel->GetText(), "300");
    StepSeconds(0.5f);
    EXPECT_FALSE(sheet->CollectButton->ActiveSelf());

    StepSeconds(5);
    ASSERT_TRUE(sheet->CollectButton->ActiveSelf()) << "the last day begins three seconds in";
    sheet->HandleDiamondsCollected();
    StepSeconds(1);
    EXPECT_EQ(Utils::Diamonds.Get(), before + 600);
    EXPECT_FALSE(sheet->IsActive());
}

// The sheet stays up as the delivery flies to the diamond counter, which comes out in front of the sheet's darkening
// to count it, behind the diamonds, and goes back once they have landed, or as soon as the sheet goes, to take a press.
TEST_F(OfferScreens, ADeliveryLandsOnACounterInFrontOfTheSheetsDarkening)
{
    ShopScreen& shop = *Utils::gameUI->ShopScreen;
    const Node& counter = *Utils::gameUI->Menu_BuyDiamondsButton;
    const float restZ = counter.WorldPosition().z;
    const auto collect = [&] {
        RunTrader(10);
        shop.ShowTraderOfferScreen(false);
        StepSeconds(1);
        ASSERT_GT(restZ, shop.TraderOfferScreen->BlockingBackground->Owner().WorldPosition().z);
        shop.TraderOfferScreen->HandleDiamondsCollected();
        StepSeconds(1);
        EXPECT_LT(counter.WorldPosition().z, shop.TraderOfferScreen->BlockingBackground->Owner().WorldPosition().z);
    };
    collect();
    StepSeconds(1.5f);
    EXPECT_FLOAT_EQ(counter.WorldPosition().z, restZ);
    EXPECT_TRUE(shop.IsTraderOfferActive());

    shop.HideTraderOfferScreen(false);
    collect();
    shop.HideTraderOfferScreen(true);
    Testing::StepFrames(2);
    EXPECT_FLOAT_EQ(counter.WorldPosition().z, restZ);
    EXPECT_FALSE(counter.Get<ButtonLock>()->IsEnabled());
}

// Closed at once, the sheet leaves the delivery's burst of diamonds to play out over the island.
TEST_F(OfferScreens, ADeliveryBurstOutlastsTheSheet)
{
    RunTrader(10);
    ShopScreen& shop = *Utils::gameUI->ShopScreen;
    shop.ShowTraderOfferScreen(false);
    StepSeconds(1);
    shop.TraderOfferScreen->HandleDiamondsCollected();
    shop.HideTraderOfferScreen(true);
    StepSeconds(0.7f);
    ASSERT_FALSE(shop.IsActive());
    const auto bursts = Utils::objectManager->MC_PE_Diamonds.GetAllActive();
    EXPECT_TRUE(std::ranges::any_of(bursts, [](const Ref<Node>& burst) { return burst->ActiveInHierarchy(); }));
}

TEST_F(OfferScreens, OnTheOpenSheetTheCollectButtonShrinksAwayAndTheWaitingOneGrowsIn)
{
    RunTrader(10);
    sheet->ShowAsTraderOffer({}, false);
    StepSeconds(1);
    sheet->HandleDiamondsCollected();
    std::optional<float> firstScale;
    bool together = false;
    for (int frame = 0; frame < 30; ++frame) {
        Testing::StepFrames(1);
        together |= sheet->CollectButton->ActiveSelf() && sheet->NextDeliveryButton->ActiveSelf();
        if (!firstScale && sheet->NextDeliveryButton->ActiveSelf())
            firstScale = sheet->NextDeliveryButton->LocalScale().x;
    }
    EXPECT_FALSE(together);
    ASSERT_TRUE(firstScale);
    EXPECT_LT(*firstScale, 0.5f) << "the waiting button comes in at full size";
    EXPECT_FALSE(sheet->CollectButton->ActiveSelf());
    EXPECT_FLOAT_EQ(sheet->NextDeliveryButton->LocalScale().x, 1);
}

TEST_F(OfferScreens, ASheetReopenedWhileClosingStaysOpen)
{
    Present(ProductType::MansionBundle);
    sheet->Hide(true);
    StepSeconds(0.2f);
    Present(ProductType::MansionBundle);
    StepSeconds(1);
    EXPECT_TRUE(sheet->IsActive());
}

TEST_F(OfferScreens, EveryPurchaseIsShownWithItsOwnRows)
{
    const std::map<ProductType, std::size_t> rows{{ProductType::TraderBundle, 6},
                                                  {ProductType::OakTreeLogCabinBundle, 4},
                                                  {ProductType::HolidayBundle, 4},
                                                  {ProductType::Diamonds3, 1},
                                                  {ProductType::LuxuryRescueBoatRenewal, 3}};
    PurchaseSuccessScreen& screen = *Utils::purchaseSuccessScreen;
    for (const auto& [type, def] : IAPDefinitions::Definitions()) {
        screen.Show(def);
        Testing::StepFrames(1);
        if (rows.contains(type)) {
            EXPECT_EQ(screen.OfferList->AllRows.size(), rows.at(type)) << EnumName(type);
        }
    }
}

// A name beside a short count, such as the hours of unlimited tickets, takes the room that the count leaves rather than
// wrap onto a second line; in no language does a name run into its count.
TEST_F(OfferScreens, ARowsNameTakesTheRoomItsCountLeaves)
{
    const struct Restore {
        ~Restore() { Localisation::SetLanguage("English"); }
    } restore;
    PurchaseSuccessScreen& screen = *Utils::purchaseSuccessScreen;
    for (const Localisation::Language& each : Localisation::Languages()) {
        ASSERT_TRUE(Localisation::SetLanguage(each.Name));
        for (const auto& [type, def] : IAPDefinitions::Definitions()) {
            screen.Show(def);
            Testing::StepFrames(1);
            for (const Ref<OfferDetailRow>& row : screen.OfferList->AllRows) {
                if (row->CountLabel->GetText().empty())
                    continue;
                const Rect name = row->NameLabel->ParentText->WorldBounds();
                const Rect count = row->CountLabel->ParentText->WorldBounds();
                EXPECT_LT(name.Max.x, count.Min.x) << each.Name << " " << EnumName(type);
            }
        }
    }
    // During an event, the unlimited tickets count its hours.
    Clock::Set(DateTime(2025, 11, 7, 12));
    EventDefinitions::SetActiveEvent(-1);
    ASSERT_TRUE(Localisation::SetLanguage("Russian"));
    screen.Show(*IAPDefinitions::GetIAPDefinition(ProductType::UnlimitedEventTickets));
    Testing::StepFrames(1);
    const OfferDetailRow& tickets = *screen.OfferList->AllRows.at(0);
    ASSERT_FALSE(tickets.CountLabel->GetText().empty());
    const float oneLine = tickets.CountLabel->GetTextHeight();
    EXPECT_LT(tickets.NameLabel->GetTextHeight(), 1.5f * oneLine) << tickets.NameLabel->GetText();
}

// Two products share a thank-you picture only when they give the same kind of thing: a pack of power-ups is not
// thanked with the sack of the diamonds alone, nor a bundle of the trader with the trader's boat alone.
TEST_F(OfferScreens, EveryPurchaseIsThankedWithAPictureOfWhatItGave)
{
    using Gift =
        std::tuple<IAPDefinitions::ProductCategory, bool, bool, std::vector<HomeIslandDefinitions::TileDetail>>;
    std::map<std::string, std::pair<ProductType, Gift>> thanked;
    PurchaseSuccessScreen& screen = *Utils::purchaseSuccessScreen;
    for (const auto& [type, def] : IAPDefinitions::Definitions()) {
        screen.Show(def);
        Testing::StepFrames(1);
        const Gift gift{def.Category, def.TotalPowerups() > 0, def.TraderDays > 0, def.Decorations};
        const auto [first, isNew] = thanked.try_emplace(screen.IAPSprite_AnySpriteSheet->SpriteName(), type, gift);
        EXPECT_TRUE(isNew || first->second.second == gift)
            << EnumName(type) << " is thanked with the picture of " << EnumName(first->second.first);
    }
}

TEST_F(OfferScreens, ClosingTheNewsOfTheLuxuryBoatReturnsToTheMenuAndGrantsWhatWaits)
{
    Dev::SettleOnIsland(3);
    StepSeconds(3);
    const int before = Utils::Diamonds;
    Utils::PauseIAPHandling(false);
    for (const ProductType type : {ProductType::LuxuryRescueBoat, ProductType::Diamonds1})
        Utils::HandleIAPPurchase(IAPDefinitions::GetIAPDefinition(type)->ProductID, false);
    Utils::ResumeIAPHandling();
    ASSERT_TRUE(Utils::purchaseSuccessScreen->IsActive());

    Utils::purchaseSuccessScreen->Hide(false);
    EXPECT_TRUE(Utils::gameUI->GiveExtraLivesOnReturnToMenu);
    StepSeconds(1);
    EXPECT_EQ(Utils::Diamonds.Get(), before + 750);
    Dev::Player::Press("PurchaseSuccess_CloseButton");
    StepSeconds(10);
    EXPECT_FALSE(Utils::purchaseSuccessScreen->IsActive());
    EXPECT_FALSE(Utils::gameUI->GiveExtraLivesOnReturnToMenu) << "the menu hands the lives over";
}

// A video offer beside a purchase for diamonds must not look like one: every button that plays a video, in the shop,
// the pop-ups, the sheets and at the end of a level, wears the one video look (or grey, while no video is there).
TEST_F(OfferScreens, EveryButtonThatPlaysAVideoWearsTheOneVideoLook)
{
    const std::string video = ui::Toned(ui::kVideoTone, "btn");
    const std::string off = ui::Toned(ui::Tone::Grey, "btn");
    std::set<std::string> seen;
    for (const Ref<ui::ButtonView>& button : Scene::Root().GetAllInChildren<ui::ButtonView>()) {
        const auto pictures = button->Owner().GetAllInChildren<Sprite>();
        if (std::ranges::none_of(pictures, [](const auto& picture) { return picture->SpriteName() == ui::kVideoIcon; }))
            continue;
        const std::string& name = button->Owner().Name();
        seen.insert(name);
        const std::string& face = button->Background->SpriteName();
        EXPECT_TRUE(face == video || face == off) << name << " wears " << face;
    }
    for (const char* name : {"Shop_DailyRewardVideoButton", "BuyLives_VideoAd", "EventScreen_VideoAd",
                             "Daily_PlayButton_VideoAd", "BalloonOffer_AdOptionButton", "GameOver_RetryAdButton",
                             "GameOver_DoubleDiamondsButton", "GameOver_DoubleEventItemsButton"})
        EXPECT_TRUE(seen.contains(name)) << name;
}

TEST_F(OfferScreens, APowerUpCardShowsItsKindAndCountAndNothingForNone)
{
    const auto item = Scene::Build([] { return BuildBundleItem(Utils::gameUI->Owner(), {0, 0}); });
    item->Setup(Utils::SpecialPowerType::Rocket, 12);
    Testing::StepFrames(1);
    EXPECT_TRUE(item->ActiveSelf());
    EXPECT_EQ(item->ItemCount->GetText(), "12");
    EXPECT_EQ(item->Background->SpriteName(), "powerup_card_orange");
    item->Setup(Utils::SpecialPowerType::None, 0);
    EXPECT_FALSE(item->ActiveSelf());
}

// The pop-up sells three, and says so once beside its three cards: none of them carries a count of its own.
TEST_F(OfferScreens, ThePowerUpPopUpsCardsCarryNoCountBesideItsOwn)
{
    BuyPowerUpScreen& popup = *Utils::gameUI->BuyPowerUpScreen;
    for (const bool inLevel : {false, true}) {
        popup.Show(Utils::SpecialPowerType::Magnet, inLevel, nullptr);
        StepSeconds(1);
        for (const auto& card : popup.Cards)
            EXPECT_FALSE(card->CountLabel->Owner().ActiveInHierarchy()) << inLevel;
        popup.Hide(false, false);
    }
}

TEST_F(OfferScreens, CountsAreWrittenInTheCultureOnScreen)
{
    Culture::SetName("de-DE");
    const struct Restore {
        ~Restore() { Culture::SetName(""); }
    } restore;
    Utils::playerSave->Stat_DiamondsFromTraderResets = 12500;
    RunTrader(10);
    sheet->ShowAsTraderOffer({}, false);
    EXPECT_EQ(sheet->DiamondsCollectedCountLabel->GetText(), "12.500");

    const auto item = Scene::Build([] { return BuildBundleItem(Utils::gameUI->Owner(), {0, 0}); });
    item->Setup(Utils::SpecialPowerType::Rocket, 1500);
    EXPECT_EQ(item->ItemCount->GetText(), "1.500");
}

// The offers on the shop's page, the lives' among them, are one list, whose titles show at one size, however much
// the longest of them has to shrink in a language; so are those on the trader's sheet.
TEST_F(OfferScreens, TheTitlesOfTheOffersInAListShareOneSize)
{
    const struct Restore {
        ~Restore() { Localisation::SetLanguage("English"); }
    } restore;
    PlayerSave& save = *Utils::playerSave;
    const auto sizes = [](Node& list) {
        std::vector<std::pair<std::string, float>> found;
        for (const Ref<IAPOfferPanel>& panel : list.GetAllInChildren<IAPOfferPanel>()) {
            if (panel->Owner().ActiveInHierarchy())
                found.emplace_back(panel->Owner().Name(), panel->TitleLabel->ParentText->Layout().FontSize);
        }
        return found;
    };
    const auto expectOneSize = [](const std::vector<std::pair<std::string, float>>& titles, std::string_view where) {
        for (const auto& [panel, size] : titles)
            EXPECT_NEAR(size, titles.front().second, 0.5f)
                << where << ": " << panel << " beside " << titles.front().first;
    };
    for (const Localisation::Language& each : Localisation::Languages()) {
        const std::string_view language = each.Name;
        ASSERT_TRUE(Localisation::SetLanguage(language));
        save.CurrentOffer = ProductType::LargeMayorsBundle;
        save.CurrentOffer2 = ProductType::SpecialMediumBundle_Badge;
        save.CurrentOffer3 = ProductType::SpecialSmallBundle;
        save.CurrentOfferGivenDate = DateTime::UtcNow();
        save.CurrentOfferExpireDate = DateTime::UtcNow().AddDays(1);
        Game_UI& hub = *Utils::gameUI;
        hub.ShowShopScreen(true);
        StepSeconds(1);
        const auto onPage = sizes(*hub.ShopScreen->Page);
        EXPECT_EQ(onPage.size(), 5u) << language << ": three offers, the boat and the unlimited lives";
        expectOneSize(onPage, language);

        hub.ShowShopScreen(false);
        StepSeconds(1);
        hub.ShopScreen->ShowTraderOfferScreen(false);
        StepSeconds(1);
        const auto onSheet = sizes(hub.ShopScreen->TraderOfferScreen->Owner());
        EXPECT_EQ(onSheet.size(), 3u) << language;
        expectOneSize(onSheet, language);
        hub.ShopScreen->HideTraderOfferScreen(false);
        StepSeconds(1);
    }
}

TEST_F(OfferScreens, AGrowingListEndsWhereTheBlockUnderItIsDrawnInEveryFrame)
{
    ShopScreen& shop = *Utils::gameUI->ShopScreen;
    Utils::gameUI->ShowShopScreen(true);
    StepSeconds(1.5);
    // From each list's clip to the heading of the block under it: no sky between them while the blocks slide down,
    // one slide after another.
    const auto room = [&](const Ref<Node>& list, const Ref<Node>& under) {
        return under->WorldPosition().y - ClipArea::Around(*list)->Min.y;
    };
    const float bundlesAtRest = room(shop.BundlesPanel, shop.DiamondsPanel);
    const float diamondsAtRest = room(shop.DiamondsPanel, shop.PowerUpsPanel);
    const float headingWas = shop.DiamondsPanel->LocalPosition().y;
    shop.ShowMoreBundleOffers();
    for (int frame = 1; frame <= 30; ++frame) {
        if (frame == 5)
            shop.ShowMoreDiamondOffers();
        Testing::StepFrames(1);
        EXPECT_NEAR(room(shop.BundlesPanel, shop.DiamondsPanel), bundlesAtRest, 0.01f) << "frame " << frame;
        EXPECT_NEAR(room(shop.DiamondsPanel, shop.PowerUpsPanel), diamondsAtRest, 0.01f) << "frame " << frame;
    }
    EXPECT_LT(shop.DiamondsPanel->LocalPosition().y, headingWas - 300);
}

// An offer that ends while the shop is open leaves its page, which closes up over it, as a shop opened afresh shows it.
TEST_F(OfferScreens, AnOfferThatEndsWhileTheShopIsOpenLeavesIt)
{
    ShopScreen& shop = *Utils::gameUI->ShopScreen;
    IAPDefinitions::SetNewOffer(0, {ProductType::MoonflowerBundle}, 24, 48, 72);
    Utils::playerSave->CurrentOfferExpireDate = DateTime::UtcNow().AddSeconds(5);
    Utils::gameUI->ShowShopScreen(true);
    StepSeconds(1.5);
    ASSERT_TRUE(shop.OfferPanelsExist());
    StepSeconds(5);
    EXPECT_FALSE(shop.OfferPanelsExist());
    EXPECT_NEAR(shop.ShopPageScroll->Owner().LocalPosition().y, shop.ShopPageScroll->MinYPosition, 0.5f);
}

// The trader's sheet goes once nothing on it is for sale any more, as it would not open afresh.
TEST_F(OfferScreens, TheSheetGoesWhenItsLastOfferEnds)
{
    ShopScreen& shop = RaiseSheetWithAnOfferEndingSoon();
    ASSERT_TRUE(shop.IsTraderOfferActive());
    StepSeconds(6);
    EXPECT_FALSE(shop.IsTraderOfferActive());
}

// The luxury boat's renewal, newer than an ordinary offer, has the sheet to itself. When the ordinary offer ends
// behind it, the sheet stays where it rose, rather than rise again and again from the screen's foot.
TEST_F(OfferScreens, AnOfferThatEndsBehindTheRenewalLeavesTheSheetAtRest)
{
    ShopScreen& shop = RaiseSheetWithAnOfferEndingSoon();
    Utils::playerSave->LuxuryBoatRenewalOfferGivenDate = DateTime::UtcNow();
    Utils::playerSave->LuxuryBoatRenewalOfferExpiryDate = DateTime::UtcNow().AddDays(1);
    shop.ShowTraderOfferScreen(false);
    StepSeconds(2);
    const Node& sheet = *shop.TraderOfferScreen->Background;
    const float risen = sheet.LocalPosition().y;
    ASSERT_TRUE(shop.IsRenewalMaxLivesOfferAvailable());
    StepSeconds(4);
    ASSERT_TRUE(shop.IsTraderOfferActive());
    EXPECT_NEAR(sheet.LocalPosition().y, risen, 0.5f);
}

} // namespace
} // namespace Island
