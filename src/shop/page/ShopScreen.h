#pragma once

#include "foundation/Utils.h"
#include "foundation/animation/PartsFade.h"
#include "shop/ProductType.h"
#include "shop/ShopPage.h"

#include <array>

namespace Engine {
class Button;
class ClipArea;
} // namespace Engine

namespace Island::ui {
class ButtonView;
class SameSize;
} // namespace Island::ui

namespace Island {

class CloudBackgroundScreen;
struct Bars;
struct IAPDefinition;
class DailyVideoPanel;
class HorizontalShopSlider;
class IAPBundleButton;
class IAPDiamondButton;
class IAPOfferDetailsScreen;
class IAPOfferPanel;
class OutlinedText;
class PageScroll;
class SpecialPowerButton;
class TraderOfferScreen;

/// The scrolling page of everything that is for sale. It also lends its offer panels to the trader's sheet, which it
/// opens over the island without the page.
class ShopScreen : public Component {
public:
    using ShopPage = Island::ShopPage;
    using ProductType = IAPDefinitions::ProductType;

    static constexpr int kTilesPerBlock = 6;
    static constexpr int kTilesShownAtFirst = 4;
    /// Offers stack upwards from here, and the fixed part of the page runs downwards.
    static constexpr float kOfferStackBase = -364;
    /// Where the row of earlier purchases would be, and the bundles are while it is hidden.
    static constexpr float kBuyAgainY = -500;
    static constexpr std::array kPowerUps{Utils::SpecialPowerType::Dynamite, Utils::SpecialPowerType::Shuffle,
                                          Utils::SpecialPowerType::Rocket, Utils::SpecialPowerType::Magnet};

    /// True also while only the trader's sheet shows; no longer while its page leaves.
    bool IsActive() const { return ActiveSelf() && !pageLeaving.IsRunning(); }
    /// Closed, while its page still fades away over the sky and what it was opened from is yet to come back.
    bool IsLeaving() const { return pageLeaving.IsRunning(); }
    bool IsTraderOfferActive() const;
    bool IsTraderOfferClosing() const;
    bool IsOfferDetailsActive() const;
    bool IsRegularMaxLivesOfferAvailable() const;
    bool IsRenewalMaxLivesOfferAvailable() const;
    bool IsUnlimitedLivesOfferAvailable() const { return static_cast<bool>(UnlimitedLivesPanel); }
    /// Whether the trader's days have run out, or were never bought.
    static bool IsTraderBundleAvailable();
    bool OfferPanelsExist() const;
    void DestroyAllOfferPanels();
    static std::string GetBundleGraphicName(ProductType type);

    // The page

    /// How long the page, closed with animation, takes to fade away, before the sky behind it opens.
    static constexpr float kPageLeaveSeconds = 0.2f;
    /// Closed with animation, the page waits for these to land on its balance before it fades.
    bool FreeDiamondsInFlight() const;
    /// Lands them at once, for a page that must not wait.
    void LeaveWithoutWaiting();

    /// The page always opens at its top. Animated, it comes in once the sky has closed behind it, and leaves before
    /// the sky opens again.
    void Show(bool show, ShopPage openPage, bool inGame, bool animate = false);
    void ShowMoreBundleOffers() { ShowMore(true, false); }
    void ShowMoreDiamondOffers() { ShowMore(false, true); }
    void ShowMoreOffers() { ShowMore(true, true); }
    void RefreshPrices();
    void ShowOfferDetailsScreen(const IAPDefinition& def);
    void HideOfferDetailsScreen(bool animate);

    // The player's stock, shown while a power-up is being bought

    void ShowPowerupCards(Utils::SpecialPowerType selectedType);
    Ref<SpecialPowerButton> GetShopPowerUpCard(Utils::SpecialPowerType type) const;
    void HidePowerupCards(bool animate, float delay);

    // The sheet

    /// Opens nothing when there is neither an offer nor a trader who delivers.
    void ShowTraderOfferScreen(bool forceDiamondsReady);
    void ShowMaxLivesSpecialOfferScreen();
    /// The shop is switched off while these wait, so the caller runs them.
    Routine ShowTraderOfferScreenWithDelay(float delay);
    Routine ShowMaxLivesSpecialOfferScreenWithDelay(float delay);
    void HideTraderOfferScreen(bool animate);

    // Badges and the daily video

    void RefreshAllShopBadges(bool showBadgesInTheShop);
    void ClearAllShopBadges();
    void RefreshVideoAdPanel();
    void RewardDailyReward(bool adCompleted);

    bool LaunchedMidGame = false;

    /// The scroll together with the balance and the close button.
    Ref<Node> Page;
    /// The scroll's clip, which the page comes in and leaves by.
    Ref<Node> View;
    /// Over the page while it leaves.
    Ref<Node> LeavingBlocker;
    /// The titles of the offers on show, which show at one size: on the page those of the lives as well, on the
    /// sheet those on it.
    Ref<ui::SameSize> OfferTitles;
    Ref<PageScroll> ShopPageScroll;
    Ref<DailyVideoPanel> VideoAdPanel;
    Ref<Node> BundlesPanel;
    Ref<Node> DiamondsPanel;
    /// Each list ends where the block under it begins, so that a tile that appears as the list opens comes out from
    /// behind the next block while that slides down, rather than over its heading.
    Ref<ClipArea> BundlesClip;
    Ref<ClipArea> DiamondsClip;
    Ref<Node> PowerUpsPanel;
    Ref<Node> ButtonsPanel;
    Ref<Node> MoreOffersButtons;
    /// The row of earlier purchases. It stays hidden.
    Ref<Node> BuyAgainPanel;
    Ref<HorizontalShopSlider> BuyAgainSlider;
    Ref<ui::ButtonView> SeeAllButton_Bundles;
    Ref<ui::ButtonView> SeeAllButton_Diamonds;
    Ref<OutlinedText> SeeAllLabel_Bundles;
    Ref<OutlinedText> SeeAllLabel_Diamonds;
    std::array<Ref<IAPBundleButton>, kTilesPerBlock> Bundles;
    std::array<Ref<IAPDiamondButton>, kTilesPerBlock> Diamonds;
    /// These two are in the order of kPowerUps.
    std::array<Ref<OutlinedText>, kPowerUps.size()> CostLabels;
    std::array<Ref<SpecialPowerButton>, kPowerUps.size()> ShopCards;
    Ref<Node> ShopPowerUpCardsParent;
    Ref<Node> ShopCard_SelectedBackground;
    Ref<Island::TraderOfferScreen> TraderOfferScreen;
    Ref<IAPOfferDetailsScreen> OfferDetailsScreen;
    Ref<Node> ShopButtonNotificationBadge;
    Ref<OutlinedText> ShopButtonNotificationBadgeLabel;

protected:
    void Awake() override;
    void Update() override;

private:
    /// Where each block of the page begins.
    struct BlockPlaces {
        float Bundles;
        float Diamonds;
        float MaxLives;
        float PowerUps;
        float UnlimitedLives;
        float Buttons;
    };

    void WireButtons(Node& parent);
    void ShopScreen_ButtonPressedEvent(Button& source);

    BlockPlaces GetBlockPlaces() const;
    void MoveBlocks(bool animate);
    /// Ends each list at the top of the block under it, which its clip then follows wherever that block goes.
    void ClipBlocksAtNext();
    void ResetBlocks();
    void ShowMore(bool bundles, bool diamonds);
    /// Fits both buttons to the longer caption, keeping their right edges.
    void SetupSeeAllButtons();
    static Routine RevealTiles(std::vector<Ref<Node>> tiles);
    Routine LowerPowerupCards(float delay);

    /// Makes slot `index` hold a panel of that product, or none. A panel of the same product stays as it is.
    void CreateOfferPanel(std::size_t index, const IAPDefinition* offer);
    void SetPanel(Ref<IAPOfferPanel>& slot, const IAPDefinition* offer);
    void RemovePanel(Ref<IAPOfferPanel>& slot);
    void SetupCurrentOffers();
    /// An offer that ends while the page shows it goes, as it would from a page opened afresh.
    Routine FollowTheOffersEnd();
    bool AreOtherOffersDue() const;
    void SetupMaxLivesOffer();
    void SetupUnlimitedLivesOffer();
    /// Gives the titles of the offer panels that are shown one size.
    void MatchOfferTitles(bool withLivesOffers);
    void HideOfferPanels();
    void MoveOfferPanelToShop();
    Ref<IAPOfferPanel> FindOfferPanel(ProductType type) const;
    void EnterSheetMode();
    Routine SwitchOffAfterSheet();
    Routine LeavePage(bool inGame);

    void CheckForBadgeViews();

    std::array<Ref<IAPOfferPanel>, 5> OfferPanels;
    Ref<IAPOfferPanel> MaxLivesOfferPanel;
    Ref<IAPOfferPanel> UnlimitedLivesPanel;
    bool showBuyAgain = false;
    bool showAllBundles = false;
    bool showAllDiamonds = false;
    std::string missingCharacterPriceString;
    std::vector<Ref<Node>> NotificationBadges;
    // The badged panels that the player has not scrolled to yet.
    Ref<Node> checkBadge_MaxLives;
    Ref<Node> checkBadge_StandardOffer;
    Ref<Node> checkBadge_EventOffer;
    Ref<Node> checkBadge_VideoAd;
    Ref<Node> checkBadge_UnlimitedLives;
    /// A tracked panel counts as seen once it is scrolled above this height.
    float checkBadge_MinimumY = -300;
    RoutineHandle _pendingCardsHide;
    RoutineHandle pageLeaving;
    PartsFade pageFade;
    /// Where the cards stand while they are shown, in front of the power-up pop-up.
    float cardsZ = 0;
};

/// Closed at first.
Ref<ShopScreen> BuildShopScreen(Node& parent, const Bars& bars, const Ref<CloudBackgroundScreen>& clouds);

} // namespace Island
