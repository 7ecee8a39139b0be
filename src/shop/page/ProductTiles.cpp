/*
 * Builds the shop's bundle and diamond tiles and fills them from product definitions. A Build
 * function makes a tile with its looks but no product; Setup looks up the definition, and
 * RefreshPrice writes the texts that may change later. A diamond tile refreshes itself at the end
 * of Setup, while a bundle tile leaves that to its caller. A tile whose definition is not found
 * keeps a null def, and its price is then left alone.
 */
#include "shop/page/ProductTiles.h"

#include "engine/text/Culture.h"
#include "engine/text/Localisation.h"
#include "foundation/ui/Kit.h"
#include "foundation/util/SceneUtils.h"
#include "shop/IAPDefinitions.h"
#include "shop/IAPManager.h"
#include "shop/page/ShopScreen.h"

namespace Island {
namespace {

constexpr const char* kArt = "SC_Shop";
constexpr float kDiamondIconX = -58;
constexpr float kDiamondCountX = 51;
/// A wider count grows to the left, and pushes its icon along.
constexpr float kDiamondCountRoom = 98;
constexpr Vec2 kPackRoom{190, 92};

} // namespace

void IAPBundleButton::Setup(IAPDefinitions::ProductType type, std::string_view graphicName, std::string_view keyName)
{
    // A null result leaves the texts and pictures as built, and IsSetup as it was.
    def = IAPDefinitions::GetIAPDefinition(type);
    if (!def)
        return;
    IAPNameLabel->SetLocalisationTerm(keyName);
    // The price and the power-up count are not written here, so RefreshPrice must follow before
    // the tile is shown.
    DiamondLabel->SetText(Culture::Grouped(def->Diamonds.Get()));
    // The count of dynamite picks the picture: 3 gives powerup_card_fan_med_3x, so there must be a
    // sprite for each count that a bundle uses.
    PowerupSprite->SetSprite(fmt::format("powerup_card_fan_med_{}x", def->Dynamite.Get()));
    Background->SetSprite(fmt::format("shop_bundles_panel_bg_{}", def->Color));
    BundleGraphic->SetSprite(graphicName);
    IsSetup = true;
}

std::string IAPBundleButton::GetLocalisedPrice() const
{
    // The null check lets the shop ask any tile for its price, even one without a product.
    return def ? IAPManager::GetLocalisedPriceString(*def) : "";
}

void IAPBundleButton::RefreshPrice()
{
    if (def) {
        PriceLabel->SetTextAndStripMissingCharacters(GetLocalisedPrice());
        PowerupLabel->SetText(Localisation::Get("Shop/BundlePowerupCount", def->TotalPowerups()));
    }
    // Moving by half the excess keeps the right edge of the centred count in place. A count 138
    // wide is 40 over, so the shift is 20: the icon goes to -78 and the count to 31, whose right
    // edge is still 31 + 69 = 100, as it is for 51 + 49. A count of 98 or less does not shift.
    const float shift = Round(std::max(DiamondLabel->GetTextWidth() - kDiamondCountRoom, 0.0f) / 2);
    Utils::SetLocalX(DiamondLabelSprite, kDiamondIconX - shift);
    Utils::SetLocalX(DiamondLabel, kDiamondCountX - shift);
}

void IAPDiamondButton::Setup(IAPDefinitions::ProductType type)
{
    def = IAPDefinitions::GetIAPDefinition(type);
    if (def)
        DiamondLabel->SetText(Culture::Grouped(def->Diamonds.Get()));
    RefreshPrice();
}

void IAPDiamondButton::RefreshPrice()
{
    if (def)
        PriceLabel->SetTextAndStripMissingCharacters(IAPManager::GetLocalisedPriceString(*def));
}

Ref<IAPBundleButton> BuildBundleTile(Node& parent, Vec2 at, std::string name)
{
    const auto tile = ui::Group(parent, std::move(name), at).Add<IAPBundleButton>();
    tile->Background = ui::Picture(tile, {0, 0}, kArt, "shop_bundles_panel_bg_blue");
    ui::Pressable(ui::Group(tile, "Details"), "IAPBundleDetailsButton", kBundleTileSize);
    tile->BundleGraphic = ui::Picture(tile, {-160, 2}, kArt, "building_jeweller_boat");
    ui::Bob(tile->BundleGraphic, 2);
    tile->IAPNameLabel = ui::Label(tile, {4, 54}, ui::kTitle.Size(270).Width(160));

    Node& diamonds = ui::Group(tile, "DiamondCount", {12, 8});
    // The icon and count offsets in RefreshPrice are in this scaled space, so a shift of 20 there
    // is 12.4 on the tile.
    diamonds.SetLocalScale(0.62f);
    tile->DiamondLabelSprite = ui::Picture(diamonds, {0, 0}, "icon_diamond_lg", 68)->Owner();
    tile->DiamondLabel = ui::Label(diamonds, {0, 0}, ui::kNumber.Size(430).Width(0));
    tile->PowerupLabel = ui::Label(tile, {4, -44}, ui::kSmallOutlined.Width(150));
    tile->PowerupSprite = ui::Picture(tile, {162, 32}, kArt, "powerup_card_fan_med_1x");
    tile->PriceLabel = ui::GreenButton(tile, "IAPBundleButton", {162, -43}, "", {146, 56})->Text;
    return tile;
}

Ref<IAPDiamondButton> BuildDiamondTile(Node& parent, Vec2 at, IAPDefinitions::ProductType type)
{
    // The type only names the node and picks the picture here; def stays null until Setup is
    // called.
    const auto tile = ui::Group(parent, std::string(EnumName(type)), at).Add<IAPDiamondButton>();
    ui::Panel(tile, {0, 0}, kSquareTileSize);
    ui::Patch(tile, {0, 33}, {218, 120}, Color::Hex(0xcdeffb));
    ui::Rays(tile, {0, 38}, 116, ui::kWhite);
    // The pack stands in the upper part of the well, so that the gems strewn at its foot stay clear of the amount.
    tile->DiamondSprite = ui::Picture(tile, {0, 54}, kArt, fmt::format("shop_pack_{}", type));
    tile->DiamondSprite->ScaleToFit(kPackRoom);
    ui::Bob(tile->DiamondSprite, 2);
    tile->DiamondLabel = ui::Amount(tile, {0, -13}, "icon_diamond_sm", ui::kNumber);
    tile->PriceLabel = ui::GreenButton(tile, "IAPDiamondsButton", {0, -62}, "", {190, 54})->Text;
    return tile;
}

} // namespace Island
