/*
 * Builds the nodes of the purchase dialog and hands them to the screen's fields. Most heights here
 * are only starting values, since Show sets them anew for each product.
 */
#include "foundation/ui/Kit.h"
#include "shop/offers/IAPOfferList.h"
#include "shop/offers/PurchaseSuccessScreen.h"

namespace Island {

Ref<PurchaseSuccessScreen> BuildPurchaseSuccessScreen(Node& parent)
{
    auto [root, dialog, window] = ui::BarePopup(parent, "PurchaseSuccessScreen");
    const auto screen = root.Add<PurchaseSuccessScreen>();
    screen->Popup = dialog;
    screen->BackgroundPanel = ui::Panel(window, {0, 0}, {468, 400});

    Node& top = ui::Group(window, "TopParent");
    screen->TopParent = top;
    screen->Rays = ui::Rays(top, {0, PurchaseSuccessScreen::kRaysY}, PurchaseSuccessScreen::kRaysDiameter);
    screen->IAPSprite_Shop_LightFX = ui::Picture(top, {0, 0}, "SC_Shop", "offer_light");
    // The trees keep these horizontal places, 122 to either side of the middle; Show sets only
    // their height, sprite and scale. The empty name leaves the sprite to be chosen then.
    screen->IAPSprite_ShopExtra3_Left = ui::Picture(top, {-122, 0}, "");
    screen->IAPSprite_ShopExtra3_Right = ui::Picture(top, {122, 0}, "");
    screen->IAPSprite_AnySpriteSheet = ui::Picture(top, {0, 0}, "");
    ui::Ribbon(top, {0, -36}, 420, Term("Shop/PurchaseSuccess"));

    screen->OfferList = BuildOfferList(window, {0, 0});
    screen->CloseButton =
        ui::GreenButton(window, "PurchaseSuccess_CloseButton", {0, 0}, Term("Shop/PurchaseSuccessClose"))->Button;
    return screen;
}

} // namespace Island
