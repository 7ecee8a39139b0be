/*
 * Matches shop products with the background of their offer panel, and loads those backgrounds
 * ahead of time. One table holds the type, the sprite and the products of each background, and
 * every lookup goes through it, by product or by type. Preloading runs as a routine on the hub, so
 * the caller does not wait for it.
 */
#include "shop/offers/ShopScreenAssets.h"

#include "engine/render/Sprite.h"
#include "shell/Game_UI.h"
#include "shop/offers/IAPOfferPanel.h"
#include "shop/offers/Offers.h"

namespace Island::ShopScreenAssets {
namespace {

using IAPDefinitions::ProductType;

// A product should stand in one row only, since the search by product stops at the first match.
struct Background {
    BackgroundType Type;
    std::string_view Colours;
    std::string_view SpriteName;
    std::vector<ProductType> Products;

    // "Blue" gives "SC_IAPBackgrounds_Blue". Rows with the same colours share one collection.
    SpriteCollection Collection() const { return fmt::format("SC_IAPBackgrounds_{}", Colours).c_str(); }
};

// Built on the first call and kept from then on, so pointers to its rows stay valid.
const std::vector<Background>& Backgrounds()
{
    using enum BackgroundType;
    using P = ProductType;
    // clang-format off
    static const std::vector<Background> rows = {
        {AquaTeal_Large,      "AqualTeal_Large", "panel_bg_aquateal_tall_fixed",    {P::TraderBundle}},
        {TriOffer_Small,      "AquaTeal",        "panel_iap_trioffer_aquateal_sm",  {P::SpecialSmallBundle, P::UnlimitedEventTickets}},
        {TriOffer_Medium,     "AquaTeal",        "panel_iap_trioffer_aquateal_med", {P::SpecialMediumBundle, P::SpecialMediumBundle_Badge, P::SpecialLargeBundle}},
        {TriOffer_Large,      "AquaTeal",        "panel_iap_trioffer_aquateal_lge", {P::LargeMayorsBundle}},
        {Blue_400,            "Blue",            "panel_bg_blue_400h",              {P::PenguinLodge}},
        {Blue_Flowers_400,    "Blue",            "panel_bg_blueflowers_400h",       {P::StarflowerBundle, P::DaffodilBundle, P::LilyBundle, P::LavenderBundle, P::TulipBundle}},
        {OrangeRed_Medium,    "OrangeRed",       "panel_bg_orangered_med",          {P::HibiscusHanokBundle}},
        {OrangeRed_Large,     "OrangeRed",       "panel_bg_orangered_lge",          {P::HibiscusHanokBundle_LargeDisplay}},
        {PinkBlue_Medium,     "PinkBlue",        "panel_bg_pinkblue_reg_fixed",     {P::MayorsBundle}},
        {PinkBlue_400,        "PinkBlue",        "panel_bg_pinkblue_400h",          {P::MansionBundle, P::MoonflowerBundle}},
        {Teal_400,            "Teal",            "Panel_bg_teal_400h",              {P::UnlimitedEventTickets_LargeDisplay}},
        {WhitePink_Medium,    "WhitePink",       "panel_bg_whitepink_med",          {P::CherryBlossomMinkaBundle}},
        {WhitePink_Large,     "WhitePink",       "panel_bg_whitepink_lge",          {P::CherryBlossomMinkaBundle_LargeDisplay}},
        {YellowOrange_Medium, "YellowOrange",    "panel_bg_yelloworange_med",       {P::OakTreeLogCabinBundle}},
        {YellowOrange_Large,  "YellowOrange",    "panel_bg_yelloworange_lge",       {P::OakTreeLogCabinBundle_LargeDisplay}},
        {Green_HolidayBundle, "Green",           "panel_bg_iap_holidayset",         {P::HolidayBundle}},
    };
    // clang-format on
    return rows;
}

// Null for a product that no row lists, such as MayorsBundle's neighbour in the slots, None; both
// callers check for it.
const Background* FindFor(ProductType product)
{
    const auto row = std::ranges::find_if(
        Backgrounds(), [&](const Background& background) { return std::ranges::count(background.Products, product); });
    return row == Backgrounds().end() ? nullptr : &*row;
}

// Takes the list by value, because the routine goes on after its caller has returned. The
// collections load one after another, in the order of the offers, and products without a
// background are passed over.
Routine PreloadSpriteCollections(std::vector<ProductType> offers)
{
    for (const ProductType product : offers) {
        if (const Background* background = FindFor(product))
            co_await background->Collection().Load();
    }
}

} // namespace

BackgroundType BackgroundOf(ProductType product)
{
    const Background* background = FindFor(product);
    return background ? background->Type : BackgroundType::None;
}

// A type without a row, such as None, leaves the panel with the sprite it already has.
void SetIAPOfferPanelBackgroundSprite(IAPOfferPanel& panel, BackgroundType backgroundType)
{
    const auto row = std::ranges::find(Backgrounds(), backgroundType, &Background::Type);
    if (row != Backgrounds().end())
        panel.PanelBackground->SetSprite(row->Collection(), row->SpriteName);
}

// Takes only what GetCurrentOffers would show now, so products that have expired or are refused
// load nothing.
void PreloadSpriteCollectionsForCurrentOffers()
{
    std::vector<ProductType> products;
    for (const IAPDefinition* offer : IAPDefinitions::GetCurrentOffers())
        products.push_back(offer->ProductType);
    PreloadSpriteCollectionsForNextOffers(std::move(products));
}

void PreloadSpriteCollectionsForNextOffers(std::vector<ProductType> productTypes)
{
    // The hub runs the routine; while there is none, the request is dropped and not kept for
    // later.
    if (Utils::gameUI)
        Utils::gameUI->StartRoutine(PreloadSpriteCollections(std::move(productTypes)));
}

} // namespace Island::ShopScreenAssets
