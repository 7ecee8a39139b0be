/*
 * Opens, lays out and closes the shop's scrolling page. Show is the way in and out: it settles the
 * offers first and then has ResetBlocks fold the lists and place the blocks, because the places
 * depend on which panels are there. An animated close goes through LeavePage, which fades the page
 * and ends by calling Show again without animation. GetBlockPlaces works out where each block
 * belongs, and MoveBlocks puts them there, at once or sliding, along with the scroll's limit and
 * the clips. The power-up cards rise and sink on their own, with _pendingCardsHide letting a later
 * call replace a hide still under way.
 */
#include "shop/page/ShopScreen.h"

#include "engine/core/Time.h"
#include "engine/render/ClipArea.h"
#include "engine/scene/Tween.h"
#include "engine/text/Culture.h"
#include "engine/text/Localisation.h"
#include "foundation/Switches.h"
#include "foundation/animation/AnimationUtils.h"
#include "foundation/display/DeviceDisplay.h"
#include "foundation/ui/Buttons.h"
#include "foundation/util/SceneUtils.h"
#include "foundation/widgets/CloudBackgroundScreen.h"
#include "foundation/widgets/OutlinedText.h"
#include "foundation/widgets/PageScroll.h"
#include "match/powers/PowerUpRules.h"
#include "services/KestruneUtils.h"
#include "services/VideoAds.h"
#include "shell/Depth.h"
#include "shell/hud/SpecialPowerButton.h"
#include "shop/offers/IAPOfferPanel.h"
#include "shop/offers/Offers.h"
#include "shop/offers/TraderOfferScreen.h"
#include "shop/page/DailyVideoPanel.h"
#include "shop/page/IAPOfferDetailsScreen.h"
#include "shop/page/ProductTiles.h"

namespace Island {
namespace {

// The room each block takes down the page, which GetBlockPlaces subtracts to find the next block.
// Opening the bundles pushes everything under them down by 1122 - 769 = 353, and opening the
// diamonds by 740 - 522 = 218.
constexpr float panelSize_BuyAgain = 332;
constexpr float panelSize_BundleSmall = 769;
constexpr float panelSize_BundleLarge = 1122;
constexpr float panelSize_DiamondSmall = 522;
constexpr float panelSize_DiamondLarge = 740;
constexpr float panelSize_PowerUps = 522;
constexpr float panelSize_UnlimitedLives = 212;
constexpr float kGapBelowBoat = 14;
constexpr float kMoreOffersHeight = 100;
constexpr float kBottomMargin = 50;
/// How far under its top a block's heading plate begins. The boat's picture reaches up to its panel's top.
constexpr float kHeadingBelowTop = 16;
/// Around the caption of a see-all button, and where its right edge stays.
constexpr float kSeeAllPadding = 43;
constexpr float kSeeAllRightEdge = 248;

constexpr float kDetailsZ = -11;
constexpr float kDetailsZInLevel = -8;

constexpr float kSlideSeconds = 0.3f;
constexpr float kSecondsBetweenTiles = 0.1f;
// What is scrolled into view as blocks grow, measured down the page.
constexpr float kBothBlocksFrom = 1160;
constexpr float kBothBlocksTo = 2350;
constexpr float kIntoBundles = 285;
constexpr float kBeyondBlock = 70;

constexpr float kCardsHiddenY = -100;
constexpr float kCardsShownY = 90;
constexpr float kCardsSeconds = 0.4f;
constexpr float kCardsDelay = 0.2f;
constexpr Vec3 kCardHighlightAt{0, 4, 0.0001f};
/// Once the pop-up that they stand in front of closes, the cards sink behind the page rather than in front of what
/// lies at its foot, which they would cover undimmed until they have gone.
constexpr float kCardsBehindPageZ = 0.5f;

} // namespace

void ShopScreen::Awake()
{
    for (int i = 0; i < kTilesPerBlock; ++i) {
        // The enumerators from Bundle1, and those from Diamonds1 below, must be consecutive and in
        // the order of the tiles, since tile i takes the first value plus i.
        const auto bundle = static_cast<ProductType>(static_cast<int>(ProductType::Bundle1) + i);
        Bundles[i]->Setup(bundle, GetBundleGraphicName(bundle), fmt::format("IAP/{}Name", bundle));
        Diamonds[i]->Setup(static_cast<ProductType>(static_cast<int>(ProductType::Diamonds1) + i));
    }
    // This must follow the loop, as a bundle's Setup does not write its price.
    RefreshPrices();
    WireButtons(Owner());
    // Remembered before any hide can change it: LowerPowerupCards moves the cards behind the page,
    // and ShowPowerupCards brings them back to this depth.
    cardsZ = ShopPowerUpCardsParent->LocalPosition().z;
    IAPDefinitions::CurrentOfferChanged.Subscribe(this, [this] { RefreshAllShopBadges(false); });
}

bool ShopScreen::IsOfferDetailsActive() const
{
    return OfferDetailsScreen->IsActive();
}

std::string ShopScreen::GetBundleGraphicName(ProductType type)
{
    return IAPDefinitions::IsIAPABasicBundle(type) ? IAPDefinitions::GetIAPDefinition(type)->SpriteName
                                                   : "building_jeweller_boat";
}

void ShopScreen::Show(bool show, ShopPage /*openPage*/, bool inGame, bool animate)
{
    if (show && Utils::TestMode && Utils::TestMode_ShowAdInspectorWhenOpeningShop)
        Utils::videoAds->OpenAdInspector();

    // The video asked for by the Watch button opens a moment later; once the player has left the shop (Watch, then
    // Back) it would open over whatever came next, a lesson's Next among them, so it is not shown.
    if (!show && Utils::videoAds)
        Utils::videoAds->WithdrawPendingShow(VideoAds::VideoAdType::Daily_Reward);
    // Worked out before the routines are stopped, while IsActive can still tell that the page is
    // leaving. A second close during the fade therefore gets false here and shuts the shop at
    // once, as does a close while Page is switched off.
    const bool pageLeaves = !show && animate && IsActive() && Page->ActiveSelf();
    StopAllRoutines();
    // LeavePage switches the blocker on but never off; it relies on this line, whether it ran to
    // its end or was cut short by another Show.
    LeavingBlocker->SetActive(false);
    if (pageLeaves) {
        // It is closed from here on, but its page fades away first, from where a fade in has got to, rather than
        // vanish.
        pageLeaving = StartRoutine(LeavePage(inGame));
        return;
    }
    // Shut at once, it leaves nothing in flight to be counted later on a counter that saw nothing fly.
    if (!show)
        VideoAdPanel->LandReward();
    StopBringingIn(*View);
    pageFade.End();
    SetActive(show);
    TraderOfferScreen->Hide(false);
    OfferDetailsScreen->Hide(false);
    HidePowerupCards(false, 0);
    if (show) {
        LaunchedMidGame = inGame;
        if (inGame) {
            HideOfferPanels();
        } else {
            SetupCurrentOffers();
            SetupMaxLivesOffer();
        }
        SetupUnlimitedLivesOffer();
        // Sizes can only be matched once the offer panels above have been set up or hidden.
        MatchOfferTitles(/*withLivesOffers=*/true);
        SetupSeeAllButtons();
        BuyAgainPanel->SetActive(false);
    }
    MoveOfferPanelToShop();
    RefreshAllShopBadges(show);
    RefreshPrices();
    RefreshVideoAdPanel();

    Utils::SetLocalZ(this, inGame ? Depth::kShopInLevel : Depth::kPages);
    Utils::SetLocalZ(OfferDetailsScreen, inGame ? kDetailsZInLevel : kDetailsZ);
    // This comes after the offers, since the place of the lower blocks depends on the lives
    // panels, and before the scroll is reset, since it also sets how far the page can scroll.
    ResetBlocks();
    Page->SetActive(true);
    // An open details screen had locked the scroll, and hiding it directly, as above, does not
    // unlock it.
    ShopPageScroll->SetLocked(false);
    ShopPageScroll->Reset();
    // It fades in rather than grow: grown, its scroll's clip would move and its offers' pills and lights jump.
    if (show && animate) {
        pageFade.Hold(*View);
        StartRoutine(FadeInOnceSkyCovers(View, [this](float shown) { pageFade.Set(shown); }));
    }
}

Routine ShopScreen::LeavePage(bool inGame)
{
    LeavingBlocker->SetActive(true);
    // The free diamonds land on the balance before the page goes, rather than vanish with it, untouchable meanwhile.
    while (FreeDiamondsInFlight())
        co_await Seconds(0);
    // Read before the fade in is stopped. A page closed when it had got to 0.6 fades from 0.6 to
    // 0, still over the full time, so it does not jump to full strength first.
    const float shown = pageFade.ShownAs();
    StopBringingIn(*View);
    pageFade.Hold(*View);
    Tween::Value(View, shown, 0, kPageLeaveSeconds, [this](float t) { pageFade.Set(t); }).Ease(Ease::InQuad);
    co_await Seconds(kPageLeaveSeconds);
    // This has to be the last step, because Show stops all routines, this one included. Without
    // animation it takes the direct path and does not start another leave.
    Show(false, ShopPage::Bundles, inGame);
}

bool ShopScreen::FreeDiamondsInFlight() const
{
    return VideoAdPanel->RewardIsFlying();
}

void ShopScreen::LeaveWithoutWaiting()
{
    VideoAdPanel->LandReward();
}

void ShopScreen::ResetBlocks()
{
    // Each opening starts with folded lists: tiles 4 and 5 of both blocks are hidden until
    // ShowMore reveals them.
    showBuyAgain = showAllBundles = showAllDiamonds = false;
    for (int i = kTilesShownAtFirst; i < kTilesPerBlock; ++i) {
        Bundles[i]->SetActive(false);
        Diamonds[i]->SetActive(false);
    }
    SeeAllButton_Bundles->SetActive(true);
    SeeAllButton_Diamonds->SetActive(true);
    MoreOffersButtons->SetActive(true);
    for (std::size_t i = 0; i < kPowerUps.size(); ++i)
        CostLabels[i]->SetText(Culture::Grouped(Utils::GetSpecialCost(kPowerUps[i])));
    MoveBlocks(/*animate=*/false);
}

ShopScreen::BlockPlaces ShopScreen::GetBlockPlaces() const
{
    // The panel must both exist and be switched on, or no room is left for it.
    const bool showsBoat = IsRegularMaxLivesOfferAvailable() && MaxLivesOfferPanel->ActiveSelf();
    BlockPlaces places{};
    // Heights run downwards as negative numbers. With BuyAgainPanel at -500, folded lists, no boat
    // and an unlimited lives panel, the bundles begin at -500, the diamonds at -1269, the
    // power-ups at -1791, the unlimited lives at -2313 and the buttons at -2525.
    places.Bundles = BuyAgainPanel->LocalPosition().y - (showBuyAgain ? panelSize_BuyAgain : 0);
    places.Diamonds = places.Bundles - (showAllBundles ? panelSize_BundleLarge : panelSize_BundleSmall);
    places.MaxLives = places.Diamonds - (showAllDiamonds ? panelSize_DiamondLarge : panelSize_DiamondSmall);
    places.PowerUps = places.MaxLives - (showsBoat ? MaxLivesOfferPanel->PanelHeight + kGapBelowBoat : 0);
    places.UnlimitedLives = places.PowerUps - panelSize_PowerUps;
    // With MoreOffersButtons hidden, the rest of the panel moves up by its 100 to close the gap.
    places.Buttons = places.UnlimitedLives - (UnlimitedLivesPanel ? panelSize_UnlimitedLives : 0) +
                     (MoreOffersButtons->ActiveSelf() ? 0 : kMoreOffersHeight);
    return places;
}

void ShopScreen::MoveBlocks(bool animate)
{
    const auto move = [animate](NodeArg block, float y) {
        // A slide still running from an earlier call would otherwise go on pulling the block to
        // its old place.
        Tween::Cancel(block);
        if (animate)
            Tween::MoveLocalY(block, y, kSlideSeconds).Ease(Ease::InOutQuad);
        else
            Utils::SetLocalY(block, y);
    };
    const BlockPlaces places = GetBlockPlaces();
    // Opening a list does not change where the bundles begin, so they are placed only when the
    // page is laid out without animation.
    if (!animate)
        Utils::SetLocalY(BundlesPanel, places.Bundles);
    move(DiamondsPanel, places.Diamonds);
    if (IsRegularMaxLivesOfferAvailable())
        move(MaxLivesOfferPanel, places.MaxLives);
    move(PowerUpsPanel, places.PowerUps);
    if (UnlimitedLivesPanel)
        move(UnlimitedLivesPanel, places.UnlimitedLives);
    move(ButtonsPanel, places.Buttons);
    // Taken from the final places rather than the sliding nodes, so the page can scroll to its new
    // end straight away. Buttons at -2525 give 2475, unless the extra height of the display is
    // larger.
    ShopPageScroll->MaxYPosition = std::max(Utils::Device->ExtraDisplayHeight, -places.Buttons - kBottomMargin);
    ClipBlocksAtNext();
}

void ShopScreen::ClipBlocksAtNext()
{
    // Each list ends where the heading of the block under it begins, and keeps to it as the block slides, in the very
    // frame in which both are drawn.
    const bool showsBoat = IsRegularMaxLivesOfferAvailable() && MaxLivesOfferPanel->ActiveSelf();
    BundlesClip->FollowWithLowerEdge(DiamondsPanel, -kHeadingBelowTop);
    if (showsBoat)
        DiamondsClip->FollowWithLowerEdge(MaxLivesOfferPanel->Owner());
    else
        DiamondsClip->FollowWithLowerEdge(PowerUpsPanel, -kHeadingBelowTop);
}

void ShopScreen::ShowMore(bool bundles, bool diamonds)
{
    // The exchange is true only for the call that opens the list, so asking again for an open list
    // scrolls nowhere and reveals nothing. It is skipped for a list that was not asked for, whose
    // flag stays as it was.
    const bool extraBundles = bundles && !std::exchange(showAllBundles, true);
    const bool extraDiamonds = diamonds && !std::exchange(showAllDiamonds, true);
    SeeAllButton_Bundles->SetActive(!showAllBundles);
    SeeAllButton_Diamonds->SetActive(!showAllDiamonds);
    // Switched before MoveBlocks, because GetBlockPlaces looks at whether these buttons are
    // active.
    MoreOffersButtons->SetActive(!showAllBundles || !showAllDiamonds);
    MoveBlocks(/*animate=*/true);

    // This is where the diamonds will end up, not where they are now, as they have only begun to
    // slide. With the bundles at -500, opening them alone shows 785 to 1622 + 70 = 1692; opening
    // the diamonds alone under folded bundles shows 1269 to 1269 + 740 + 70 = 2079.
    const float diamondsTop = -GetBlockPlaces().Diamonds;
    if (extraBundles && extraDiamonds)
        ShopPageScroll->AutoScrollToShowRange(kBothBlocksFrom, kBothBlocksTo, 1);
    else if (extraBundles)
        ShopPageScroll->AutoScrollToShowRange(kIntoBundles - BundlesPanel->LocalPosition().y,
                                              diamondsTop + kBeyondBlock, 1);
    else if (extraDiamonds)
        ShopPageScroll->AutoScrollToShowRange(diamondsTop, diamondsTop + panelSize_DiamondLarge + kBeyondBlock, 1);

    // Bundles go before diamonds, so when both lists open, the four new tiles appear one after
    // another down the page, the last about 0.4 seconds after the call.
    std::vector<Ref<Node>> tiles;
    for (int i = kTilesShownAtFirst; extraBundles && i < kTilesPerBlock; ++i)
        tiles.emplace_back(Bundles[i]->Owner());
    for (int i = kTilesShownAtFirst; extraDiamonds && i < kTilesPerBlock; ++i)
        tiles.emplace_back(Diamonds[i]->Owner());
    StartRoutine(RevealTiles(std::move(tiles)));
}

void ShopScreen::SetupSeeAllButtons()
{
    // A caption 150 wide gives 150 + 86 = 236, and a centre at 248 - 118 = 130, which keeps the
    // right edge at 248.
    const float width = Round(SeeAllLabel_Diamonds->GetTextWidth()) + 2 * kSeeAllPadding;
    for (const Ref<ui::ButtonView>& button : {SeeAllButton_Bundles, SeeAllButton_Diamonds}) {
        button->SetActive(true);
        button->Background->SetSize({width, button->Background->Size().y});
        // The area that takes presses is separate from the picture and has to be widened with it.
        button->Collider->Size.x = width;
        Utils::SetLocalX(button, kSeeAllRightEdge - width / 2);
    }
}

// The list is taken by value because the routine outlives the call that started it; a reference to
// the caller's vector would dangle after the first wait.
Routine ShopScreen::RevealTiles(std::vector<Ref<Node>> tiles)
{
    for (const Ref<Node>& tile : tiles) {
        co_await Seconds(kSecondsBetweenTiles);
        tile->SetActive(true);
        AnimationUtils::UpBounce(tile);
    }
}

void ShopScreen::RefreshPrices()
{
    for (int i = 0; i < kTilesPerBlock; ++i) {
        Bundles[i]->RefreshPrice();
        Diamonds[i]->RefreshPrice();
    }
    for (const Ref<IAPOfferPanel>& panel : Owner().GetAllInChildren<IAPOfferPanel>())
        panel->Refresh();

    const std::string price = Bundles.front()->GetLocalisedPrice();
    // Only the first bundle's price is tested, to report a price that the font cannot draw in
    // full. Remembering the reported string keeps repeated refreshes from logging the same price
    // again, while a different one is still reported.
    if (price.empty() || price == missingCharacterPriceString ||
        Bundles.front()->GetPriceLabel()->FontHasAllCharacters(price))
        return;
    missingCharacterPriceString = price;
    KestruneUtils::LogEvent("Error_Missing_Text_Character", "Missing_Character",
                            fmt::format("{} [{}] [{}]", price, Localisation::Current().Name, Utils::VersionNumber),
                            true, true);
}

void ShopScreen::ShowOfferDetailsScreen(const IAPDefinition& def)
{
    OfferDetailsScreen->Show(def);
    // The page under the pop-up must not scroll while it is open; HideOfferDetailsScreen unlocks
    // it.
    ShopPageScroll->SetLocked(true);
}

void ShopScreen::HideOfferDetailsScreen(bool animate)
{
    OfferDetailsScreen->Hide(animate);
    ShopPageScroll->SetLocked(false);
}

Ref<SpecialPowerButton> ShopScreen::GetShopPowerUpCard(Utils::SpecialPowerType type) const
{
    const auto found = std::ranges::find(kPowerUps, type);
    // The place in kPowerUps is also the index into ShopCards, so the two must keep one order. A
    // type that is not sold here gives an empty reference, which callers have to check for.
    return found == kPowerUps.end() ? Ref<SpecialPowerButton>() : ShopCards[found - kPowerUps.begin()];
}

void ShopScreen::ShowPowerupCards(Utils::SpecialPowerType selectedType)
{
    for (const Utils::SpecialPowerType type : kPowerUps)
        GetShopPowerUpCard(type)->SetupForDisplayOnly(type, type != selectedType, true);
    // The one highlight is handed from card to card by changing its parent.
    if (const auto card = GetShopPowerUpCard(selectedType))
        ShopCard_SelectedBackground->SetParent(card->Owner(), Keep::LocalPlacement);
    ShopCard_SelectedBackground->SetLocalPosition(kCardHighlightAt);

    // A hide may still be waiting or half done, with the cards already behind the page. It is
    // stopped first and the depth and height are set afresh, or it would sink and switch off the
    // cards that are being shown.
    _pendingCardsHide.Stop();
    Tween::Cancel(ShopPowerUpCardsParent);
    Utils::SetLocalZ(ShopPowerUpCardsParent, cardsZ);
    Utils::SetLocalY(ShopPowerUpCardsParent, kCardsHiddenY);
    Tween::MoveLocalY(ShopPowerUpCardsParent, DeviceDisplay::SafeAreaYDistance_Bottom + kCardsShownY, kCardsSeconds)
        .Ease(Ease::OutCirc)
        .Delay(kCardsDelay);
    ShopPowerUpCardsParent->SetActive(true);
}

void ShopScreen::HidePowerupCards(bool animate, float delay)
{
    // The newest call wins: an earlier delay is dropped rather than left to run beside this one.
    _pendingCardsHide.Stop();
    // Cards that are not visible have nothing to animate and are switched off at once.
    if (animate && ShopPowerUpCardsParent->ActiveInHierarchy())
        _pendingCardsHide = StartRoutine(LowerPowerupCards(delay));
    else
        ShopPowerUpCardsParent->SetActive(false);
}

Routine ShopScreen::LowerPowerupCards(float delay)
{
    co_await Seconds(delay);
    // The depth changes only after the delay, so the cards stay in front until the time the caller
    // allowed for has passed.
    Utils::SetLocalZ(ShopPowerUpCardsParent, kCardsBehindPageZ);
    Tween::MoveLocalY(ShopPowerUpCardsParent, kCardsHiddenY, kCardsSeconds).Ease(Ease::InCirc);
    // The wait is as long as the slide, so the cards are not switched off before they are down.
    co_await Seconds(kCardsSeconds);
    ShopPowerUpCardsParent->SetActive(false);
}

} // namespace Island
