#pragma once

#include "foundation/Utils.h"
#include "shop/ProductType.h"
#include "shop/ShopPage.h"

#include <array>

namespace Engine {
class Button;
}

namespace Island {

struct Bars;
struct IAPDefinition;
class DailyVideoPanel;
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
    static constexpr float kBundlesY = -500;
    static constexpr std::array kPowerUps{Utils::SpecialPowerType::Dynamite, Utils::SpecialPowerType::Shuffle,
                                          Utils::SpecialPowerType::Rocket, Utils::SpecialPowerType::Magnet};

    /// True also while only the trader's sheet shows.
    bool IsActive() const { return ActiveSelf(); }
    bool IsTraderOfferActive() const;
    bool IsOfferDetailsActive() const;
    bool IsRegularMaxLivesOfferAvailable() const;
    bool IsRenewalMaxLivesOfferAvailable() const;
    bool IsUnlimitedLivesOfferAvailable() const { return static_cast<bool>(UnlimitedLivesPanel); }
    static std::string GetBundleGraphicName(ProductType type);

    // The page

    /// The page always opens at its top.
    void Show(bool show, ShopPage openPage, bool inGame);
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
    Ref<PageScroll> ShopPageScroll;
    Ref<DailyVideoPanel> VideoAdPanel;
    Ref<Node> BundlesPanel;
    Ref<Node> DiamondsPanel;
    Ref<Node> PowerUpsPanel;
    Ref<Node> ButtonsPanel;
    Ref<Node> MoreOffersButtons;
    Ref<Node> SeeAllButton_Bundles;
    Ref<Node> SeeAllButton_Diamonds;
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
        float Diamonds;
        float MaxLives;
        float PowerUps;
        float UnlimitedLives;
        float Buttons;
    };

    /// A badged panel that the player has not scrolled to yet.
    struct UnseenPanel {
        Ref<Node> Panel;
        void (*MarkSeen)();
    };

    void WireButtons(Node& parent);
    void ShopScreen_ButtonPressedEvent(Button& source);

    BlockPlaces GetBlockPlaces() const;
    void MoveBlocks(bool animate);
    void ResetBlocks();
    void ShowMore(bool bundles, bool diamonds);
    static Routine RevealTiles(std::vector<Ref<Node>> tiles);
    Routine LowerPowerupCards(float delay);

    /// Makes `slot` hold a panel of that product, or none.
    void SetPanel(Ref<IAPOfferPanel>& slot, const IAPDefinition* offer);
    void SetupCurrentOffers();
    void SetupMaxLivesOffer();
    void SetupUnlimitedLivesOffer();
    void HideOfferPanels();
    void MoveOfferPanelToShop();
    Ref<IAPOfferPanel> FindOfferPanel(ProductType type) const;
    void EnterSheetMode();
    Routine SwitchOffAfterSheet();

    void CheckForBadgeViews();

    std::array<Ref<IAPOfferPanel>, 5> OfferPanels;
    Ref<IAPOfferPanel> MaxLivesOfferPanel;
    Ref<IAPOfferPanel> UnlimitedLivesPanel;
    bool showAllBundles = false;
    bool showAllDiamonds = false;
    std::string missingCharacterPriceString;
    std::vector<Ref<Node>> NotificationBadges;
    std::vector<UnseenPanel> _unseenPanels;
    RoutineHandle _pendingCardsHide;
};

/// Closed at first.
Ref<ShopScreen> BuildShopScreen(Node& parent, const Bars& bars);

} // namespace Island
