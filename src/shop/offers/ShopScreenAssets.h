#pragma once

#include "foundation/Prelude.h"
#include "shop/ProductType.h"

namespace Island {
class IAPOfferPanel;
}

/// The large backgrounds of the offer panels. They are in collections of their own, so that only those of the offers
/// at hand take up memory; one that was not preloaded is loaded when it is first drawn.
namespace Island::ShopScreenAssets {

// clang-format off
ENGINE_ENUM(BackgroundType,
    None, AquaTeal_Large, TriOffer_Small, TriOffer_Medium, TriOffer_Large, Blue_400, OrangeRed_Medium, OrangeRed_Large,
    PinkBlue_Medium, Teal_400, WhitePink_Medium, WhitePink_Large, YellowOrange_Medium, YellowOrange_Large,
    Green_HolidayBundle, Blue_Flowers_400, PinkBlue_400);
// clang-format on

/// `None` for a product whose panel brings its own.
BackgroundType BackgroundOf(IAPDefinitions::ProductType product);
/// `None` leaves the panel as it is.
void SetIAPOfferPanelBackgroundSprite(IAPOfferPanel& panel, BackgroundType backgroundType);

void PreloadSpriteCollectionsForCurrentOffers();
void PreloadSpriteCollectionsForNextOffers(std::vector<IAPDefinitions::ProductType> productTypes);

} // namespace Island::ShopScreenAssets
