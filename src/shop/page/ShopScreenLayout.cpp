/*
 * Builds the shop's node tree once and returns its ShopScreen, holding references to the parts
 * that change later. The scrolled content gets the video panel, the product blocks and the foot,
 * while the power-up cards and the two sheets hang outside the page so that they can show without
 * it. Several blocks start at one shared height and have to be moved apart before the page is
 * shown. Button names matter, because presses are matched by name. The shop is left switched off,
 * as is the badge on the menu's button.
 */
#include "engine/render/ClipArea.h"
#include "foundation/display/Stage.h"
#include "foundation/ui/Kit.h"
#include "foundation/util/PowerUpSprites.h"
#include "foundation/util/SceneUtils.h"
#include "foundation/widgets/CloudBackgroundScreen.h"
#include "foundation/widgets/EndedEarlyPlate.h"
#include "foundation/widgets/PageScroll.h"
#include "foundation/widgets/TimeRemainingLabel.h"
#include "shell/Game_UI.h"
#include "shell/bars/Bars.h"
#include "shell/hud/SpecialPowerButton.h"
#include "shop/offers/TraderOfferScreen.h"
#include "shop/page/BuyAgainRow.h"
#include "shop/page/DailyVideoPanel.h"
#include "shop/page/IAPOfferDetailsScreen.h"
#include "shop/page/ProductTiles.h"
#include "shop/page/ShopScreen.h"

namespace Island {
namespace {

using Product = IAPDefinitions::ProductType;
using Point = CameraAnchor::Point;

/// In front of the power-up pop-up's backdrop.
constexpr float kCardsZ = -40;
/// The foot's two buttons widen for long words no further than the tiles above them reach.
constexpr float kFootButtonsWidest = 420;

// Relies on the products of a family having consecutive values: two steps from Bundle1 is the
// enumerator whose value is two higher. Putting another one between them would change what the
// tiles sell.
Product After(Product first, int steps)
{
    return static_cast<Product>(static_cast<int>(first) + steps);
}

// Two columns, filled from left to right and then downwards. Index 3 is odd, so it goes to the
// right at 127, and 3 / 2 is 1 in whole numbers, so it drops one row to -184 - 218 = -402.
Vec2 SquareTileAt(int index)
{
    return {index % 2 == 0 ? -127 : 127, -184 - 218 * (index / 2)};
}

// The height given is for the heading within the block. The block itself starts where the other
// blocks do, and the caller fills it with tiles. The node belongs to the tree, and the reference
// lasts as long as the node does.
Node& BuildBlock(Node& content, std::string name, Term heading, ui::Tone tone, float headingY)
{
    Node& block = ui::Group(content, std::move(name), {0, ShopScreen::kBuyAgainY});
    const auto plate = ui::Plate(block, {-108, headingY}, {280, 52}, tone);
    ui::Label(plate, {0, 4}, ui::kTitle.Size(260), std::move(heading));
    return block;
}

// The height has to be the same as the block's headingY, or the button won't line up with the
// heading's plate: -30 for the bundles and -42 for the diamonds.
Ref<ui::ButtonView> SeeAllButton(Node& block, std::string name, float y)
{
    return ui::BlueButton(block, std::move(name), {163, y}, Term("Shop/SeeAll"), {170, 52});
}

// The panel sits on the base that the offers stack up from. The amount, the countdown and the note
// that there is no video share one line of the card, so they must take turns being shown; the
// panel keeps a reference to each for that.
Ref<DailyVideoPanel> BuildVideoPanel(Node& content)
{
    const auto panel = ui::Group(content, "VideoAdPanel", {0, ShopScreen::kOfferStackBase}).Add<DailyVideoPanel>();
    const auto card = ui::Panel(panel, {0, -66}, {496, 124});
    // The diamonds that the video pays rise out of the gem and swell on their way to the balance: the gem keeps to
    // the card's left edge, and the words start far enough from it for them to pass clear.
    ui::Rays(card, {-196, 4}, 108);
    ui::Bob(ui::Picture(card, {-196, 4}, "icon_diamonds_lg", 84), 3);
    ui::Label(card, {-24, 30}, ui::kHeading.Size(230).Width(176), Term("Shop/FreeDiamonds"));
    panel->RewardAmountLabel = ui::Label(card, {-28, -12}, ui::kNumber.Size(380).Coloured(ui::kYellow).Width(180));
    panel->TimerSprite = ui::Picture(card, {-104, -12}, "icon_clock_sm")->Owner();
    panel->DailyRewardTimer = AddCountdown(ui::Label(card, {-80, -12}, ui::kHeading.Size(240).Left().Width(142)));
    panel->DailyRewardNoAdLabel = ui::Label(card, {-80, -12}, ui::kNote.Left().Box(142, 46), Term("Shop/NoVideo"));
    // The name ties the button to WatchDailyVideo in the table of actions; changing one without
    // the other leaves the button dead.
    panel->DailyRewardButton =
        ui::VideoButton(card, "Shop_DailyRewardVideoButton", {152, 2}, Term("Shop/Watch"), {164, 68});
    panel->DailyRewardButtonLabel = panel->DailyRewardButton->Text;
    // Taller than the button, within the card and clear of the words beside it, so that the longer languages keep their
    // size on three lines.
    panel->EndedEarly = EndedEarlyPlate::Over(*panel->DailyRewardButton, {164, 76});
    return panel;
}

/// Hidden: nothing fills it yet.
void BuildBuyAgainRow(ShopScreen& shop, Node& content)
{
    Node& row = ui::Group(content, "BuyAgainPanel", {0, ShopScreen::kBuyAgainY});
    shop.BuyAgainPanel = row;
    shop.BuyAgainSlider = ui::Group(row, "BuyAgainSlider", {0, -180}).Add<HorizontalShopSlider>();
    row.SetActive(false);
}

// Fills both blocks in one loop, since they have the same number of tiles. At i = 2 the bundle
// stands third in its single column, at -150 - 353 = -503, while the diamonds start the second row
// on the left, at (-127, -402).
void BuildProducts(ShopScreen& shop, Node& content)
{
    Node& bundles = BuildBlock(content, "BundlesPanel", Term("Shop/Bundles"), ui::Tone::Orange, -30);
    Node& diamonds = BuildBlock(content, "DiamondsPanel", Term("Shop/Diamonds"), ui::Tone::Purple, -42);
    shop.BundlesPanel = bundles;
    shop.DiamondsPanel = diamonds;
    // Only the foot of each is ever cut, where the shop keeps it at the block under it.
    constexpr Rect kAllOfIt{-ui::kWholeScreen / 2.0f, ui::kWholeScreen / 2.0f};
    shop.BundlesClip = bundles.Add<ClipArea>(kAllOfIt);
    shop.DiamondsClip = diamonds.Add<ClipArea>(kAllOfIt);
    shop.SeeAllButton_Bundles = SeeAllButton(bundles, "Shop_SeeAllButton_Bundles", -30);
    shop.SeeAllButton_Diamonds = SeeAllButton(diamonds, "Shop_SeeAllButton_Diamonds", -42);
    shop.SeeAllLabel_Bundles = shop.SeeAllButton_Bundles->Text;
    shop.SeeAllLabel_Diamonds = shop.SeeAllButton_Diamonds->Text;
    // The names join one group, held by the block, as the tiles are made. A tile added later has
    // to join it too.
    ui::SameSize& bundleNames = *bundles.Add<ui::SameSize>();
    for (int i = 0; i < ShopScreen::kTilesPerBlock; ++i) {
        shop.Bundles[i] =
            BuildBundleTile(bundles, {0, -150 - 176.5f * i}, std::string(EnumName(After(Product::Bundle1, i))));
        bundleNames.Add(shop.Bundles[i]->IAPNameLabel);
        shop.Diamonds[i] = BuildDiamondTile(diamonds, SquareTileAt(i), After(Product::Diamonds1, i));
    }
}

// The tiles and CostLabels follow the order of kPowerUps, so a label's index is also that of its
// power-up.
void BuildPowerUps(ShopScreen& shop, Node& content)
{
    Node& block = BuildBlock(content, "PowerUpsPanel", Term("Shop/PowerUps"), ui::Tone::Red, -42);
    shop.PowerUpsPanel = block;
    ui::SameSize& names = *block.Add<ui::SameSize>();
    for (int i = 0; const Utils::SpecialPowerType type : ShopScreen::kPowerUps) {
        const auto tile = ui::Panel(block, SquareTileAt(i), kSquareTileSize);
        names.Add(ui::Label(tile, {0, 78}, ui::kHeading.Size(220).Width(210), Term(Utils::GetSpecialNameKey(type))));
        ui::Rays(tile, {0, 14}, 110);
        ui::Bob(ui::Picture(tile, {0, 16}, Utils::GetSpecialSpriteNameLarge(type)), 3);
        ui::Label(tile, {66, -6}, ui::kNumber, Term("Shop/PowerUpsPerPurchase"));
        // The index moves on here, after the tile's place has been worked out from it; moving it
        // on earlier would shift the tiles against their labels. The price starts at 0, and its
        // label is kept so that the cost can be filled in.
        shop.CostLabels[i++] =
            ui::GreenButton(tile, fmt::format("Shop_ShowPowerup{}", type), {0, -62}, ui::Price(0), {190, 54})->Price;
    }
}

void BuildFoot(ShopScreen& shop, Node& content)
{
    Node& foot = ui::Group(content, "ButtonsPanel");
    shop.ButtonsPanel = foot;
    const auto more =
        ui::YellowButton(foot, "Shop_MoreOffersButton", {0, -56}, Term("Shop/MoreOffers"), ui::kWideButton);
    shop.MoreOffersButtons = more->Owner();
    const auto leave = ui::RedButton(foot, "Menu_CloseButton", {0, -156}, Term("Shop/Leave"));
    // One above the other, they keep one width, and widen for long words before these shrink.
    ui::Twins(foot, {more, leave}, kFootButtonsWidest);
    ui::Bob(ui::Picture(foot, {0, -310}, "SC_Shop", "building_jeweller_boat"));
}

// Hangs from the shop's own node rather than from its page, and is anchored to the bottom of the
// screen, so it neither scrolls with the products nor goes off with the page.
void BuildCardStrip(ShopScreen& shop)
{
    Node& strip = ui::Group(AddAnchor(shop.Owner(), "Foot", Point::LowerCenter, Edge::Screen), "PowerUpCards");
    Utils::SetLocalZ(strip, kCardsZ);
    shop.ShopPowerUpCardsParent = strip;
    shop.ShopCard_SelectedBackground = ui::Glow(strip, {0, 0}, 190, ui::kYellow)->Owner();
    // Cards stand 120 apart, starting at -180: the first four are at -180, -60, 60 and 180, which
    // is centred for four.
    for (int i = 0; auto& card : shop.ShopCards)
        card = BuildPowerUpCard(strip, {-180 + 120 * i++, 0});
    strip.SetActive(false);
}

} // namespace

// The order matters: the ShopScreen has to exist before the builders write into it, and the
// scrolled content before the blocks that go in it.
Ref<ShopScreen> BuildShopScreen(Node& parent, const Bars& bars, const Ref<CloudBackgroundScreen>& clouds)
{
    Node& root = ui::Page(parent, "ShopScreen");
    const auto shop = root.Add<ShopScreen>();
    // A node of its own below the root, so that EnterSheetMode can switch the page off while a
    // sheet under the same root stays up.
    Node& page = ui::Group(root, "Page");
    shop->Page = page;
    Node& view = AddCloudPage(page, "Shop_CloseButton", clouds);
    shop->View = view;

    Node& left = AddTitleBarCorner(page, "UpperLeft", Point::UpperLeft, clouds);
    const BalanceButton balance = BuildDiamondBalance(left, "Shop_Balance", {88, -46});
    balance.Plus->SetActive(false);
    Utils::gameUI->DiamondLabel_Shop = balance.Label;

    // Starts empty. MatchOfferTitles fills it whenever the offers on show change.
    shop->OfferTitles = page.Add<ui::SameSize>();
    Node& content = ui::Group(view, "ShopScroll");
    // The scroll moves this node, and the offer panels become its children. CheckForBadgeViews
    // relies on that when it adds the node's height to a panel's.
    shop->ShopPageScroll = content.Add<PageScroll>();
    shop->VideoAdPanel = BuildVideoPanel(content);
    shop->VideoAdPanel->UIDiamondCount = balance.Button;
    shop->VideoAdPanel->EffectsParent = AddBehindTitleBar(page, "FreeDiamonds");
    ui::MayCover(shop->VideoAdPanel->EffectsParent, view,
                 "the video's diamonds burst in front of the page and fall over its panels as they fade");
    BuildBuyAgainRow(*shop, content);
    BuildProducts(*shop, content);
    BuildPowerUps(*shop, content);
    BuildFoot(*shop, content);

    BuildCardStrip(*shop);
    ui::MayCover(view, shop->ShopPowerUpCardsParent, "the power-up cards sink behind the page as their pop-up closes");
    shop->LeavingBlocker = ui::Blocker(page);
    shop->LeavingBlocker->SetActive(false);
    // Both sheets are children of the root and not of the page, which is off while the trader's
    // sheet is showing.
    shop->TraderOfferScreen = BuildTraderOfferScreen(root);
    shop->OfferDetailsScreen = BuildOfferDetailsScreen(root);

    // Belongs to the menu's bar, not to this page, so the count can be seen while the shop is
    // closed. RefreshAllShopBadges switches it on when there is news.
    const auto badge = ui::Badge(bars.ShopButton, Bars::kBadgeCorner);
    shop->ShopButtonNotificationBadge = badge.Background->Owner();
    shop->ShopButtonNotificationBadgeLabel = badge.Text;
    badge.Background->SetActive(false);
    root.SetActive(false);
    return shop;
}

} // namespace Island
