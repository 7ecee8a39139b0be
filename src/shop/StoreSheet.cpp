/*
 * Puts a purchase up for confirmation, with the product's name, price and a buy button.
 * InstallStoreSheet registers AskToConfirm with the local store, which passes in the product and a
 * decide function; the buy button answers true, the close button false.
 */
#include "shop/StoreSheet.h"

#include "foundation/ui/Kit.h"
#include "platform/LocalStore.h"
#include "services/standins/StandInScreen.h"
#include "shop/IAPDefinitions.h"
#include "shop/IAPManager.h"

namespace Island {
namespace {

void AskToConfirm(const Platform::StoreProduct& product, const std::function<void(bool)>& decide)
{
    const IAPDefinition& def = *IAPDefinitions::GetIAPDefinitionByProductID(product.ID);
    StandInScreen::Open("StoreSheet", {460, 500}, "StandIn/StoreTitle", [&](StandInScreen& screen) {
        const auto well = ui::Inset(screen.Window, {0, 112}, {400, 170});
        ui::Rays(well, {-118, 0}, 150);
        ui::Bob(ui::Picture(well, {-118, 0}, "icon_shop_lg"));
        ui::Label(well, {68, 30}, ui::kBody.Box(236, 84), Term(def.FullNameLocalisationKey));
        ui::Label(well, {68, -42}, ui::kNumber.Size(380).Width(236), IAPManager::GetLocalisedPriceString(def));
        ui::Label(screen.Window, {0, -28}, ui::kBody.Box(400, 80), Term("StandIn/StoreNotice"));
        const auto buy =
            ui::GreenButton(screen.Window, "Store_BuyButton", {0, -128}, Term("StandIn/StoreBuy"), ui::kWideButton);
        // The buttons are pressed after the sheet is built, when the reference to decide may no
        // longer hold, so each handler keeps its own copy.
        screen.CloseOn(*buy->Button, [decide] { decide(true); });
        screen.AddCloseButton("Store_CancelButton", [decide] { decide(false); });
    });
}

} // namespace

void InstallStoreSheet()
{
    Platform::LocalStore::Shared().SetConfirmationSheet(AskToConfirm);
}

} // namespace Island
