/*
 * Builds the pop-up's nodes under `parent` and hands them to a `BuyPowerUpScreen` component
 * through its public fields. The title, description and buy button are made twice, one set for a
 * level and a narrower one for the shop, and nothing here chooses between them. The background,
 * close button and cards serve both.
 */
#include "foundation/ui/Kit.h"
#include "shell/hud/SpecialPowerButton.h"
#include "shop/refills/BuyPowerUpScreen.h"

namespace Island {
namespace {

/// The shop's pop-up is so much narrower.
constexpr float kShopScale = 852.0f / 936;

} // namespace

Ref<BuyPowerUpScreen> BuildBuyPowerUpScreen(Node& parent)
{
    auto [root, dialog, window] = ui::BarePopup(parent, "BuyPowerUpScreen");
    const auto screen = root.Add<BuyPowerUpScreen>();
    screen->popupScript = dialog;
    screen->Background = ui::Panel(window, {0, 0}, {468, 500});
    screen->PowerUpLabel = ui::Title(screen->Background);
    screen->PowerUpLabel_Shop = ui::Title(screen->Background);
    // Scales the title's parent node instead of the text alone, so whatever else hangs from that
    // parent shrinks with it, to about 0.91.
    screen->PowerUpLabel_Shop->Owner().Parent()->SetLocalScale(kShopScale);
    screen->CloseButton = ui::CloseButton(screen->Background, "CloseBuyPowerUpScreen")->Owner();

    const auto well = ui::Inset(window, {0, 86}, {376, 224});
    ui::Rays(well, {-40, 0}, 220);
    screen->CardParent = ui::Group(well, "Cards", {-72, 0});
    screen->CardParent->SetLocalScale(1.4f);
    for (auto& card : screen->Cards) {
        card = BuildPowerUpCard(screen->CardParent, {0, 0});
        ui::MayCover(card, screen->CardParent, "the cards are fanned out in a stack, each over the one behind it");
    }
    // The number comes from the array, so the label reads ×3 and follows any change in the count
    // of cards.
    ui::Bob(ui::Label(well, {122, 0}, ui::kLargeNumber.Width(100), fmt::format("×{}", screen->Cards.size())));

    screen->DescriptionLabel = ui::Label(window, {0, -76}, ui::kBody.Box(370, 76));
    screen->DescriptionLabel_Shop = ui::Label(window, {0, -76}, ui::kBody.Box(370 * kShopScale, 76));
    const auto buy =
        ui::GreenButton(window, "BuyPowerUpButton", {0, -174}, ui::Price(0, Term("Label/Buy")), ui::kWideButton);
    screen->BuyButton = buy->Owner();
    screen->CostLabel = buy->Price;
    // Only the width is scaled: the height and position match the level's button.
    const auto buyInShop = ui::GreenButton(window, "BuyPowerUpButton", {0, -174}, ui::Price(0, Term("Label/Buy")),
                                           ui::kWideButton * Vec2(kShopScale, 1));
    screen->BuyButton_Shop = buyInShop->Owner();
    screen->CostLabel_Shop = buyInShop->Price;
    return screen;
}

} // namespace Island
