/*
 * Shows the player the outcome of a purchase. The product's trader days and category decide an
 * ordered list of steps, which Present carries out one after another before it refreshes the
 * power-up buttons during a level.
 */
#include "island/choosers/BuildingSelectScreen.h"
#include "progress/purchases/Grants.h"
#include "shell/Game_UI.h"
#include "shop/IAPDefinition.h"
#include "shop/offers/PurchaseSuccessScreen.h"
#include "shop/page/ShopScreen.h"
#include "shop/refills/BuyLivesScreen.h"

namespace Common::Grants {
namespace {

enum class Step { ShowSuccess, CloseShop, CloseOfferDetails, HideLivesScreen };

// The order in the list is the order on screen: a Cosmetic closes the shop before the dialog
// opens, a Bundle_Cosmetic after it.
std::vector<Step> StepsFor(const IAPDefinition& def)
{
    using enum IAPDefinitions::ProductCategory;
    using enum Step;
    // Tested before the category, so a product with trader days takes this path whatever its
    // category.
    if (def.TraderDays > 0)
        return {CloseShop, CloseOfferDetails, ShowSuccess};
    switch (def.Category) {
    // Leaves the switch for the last return: the dialog alone, with the shop left open.
    case Diamonds: break;
    case Bundle: return {CloseOfferDetails, ShowSuccess};
    case Cosmetic: return {CloseShop, ShowSuccess};
    case Bundle_Cosmetic:
    case SpecialOffer_Consumable: return {ShowSuccess, CloseShop};
    case LuxuryBoat:
    case UnlimitedLives:
    case UnlimitedEventTickets: return {ShowSuccess, CloseShop, HideLivesScreen};
    }
    return {ShowSuccess};
}

void Take(Step step, const IAPDefinition& def)
{
    switch (step) {
    case Step::ShowSuccess: Utils::purchaseSuccessScreen->Show(def); break;
    case Step::CloseShop:
        Utils::gameUI->ShowShopScreen(false);
        Utils::gameUI->HideScreenThatCanShowTheShop();
        Utils::gameUI->BuildingSelectScreen->HideAll();
        break;
    case Step::CloseOfferDetails: Utils::gameUI->ShopScreen->HideOfferDetailsScreen(/*animate=*/false); break;
    case Step::HideLivesScreen: Utils::gameUI->BuyLivesScreen->Show(false, false, true); break;
    }
}

} // namespace

void Present(const IAPDefinition& def)
{
    // Without a game UI there is nothing to show, and what was granted stays granted.
    if (!Utils::gameUI)
        return;
    for (const Step step : StepsFor(def))
        Take(step, def);
    if (Utils::IsInGame())
        Utils::gameUI->RefreshPowerUpButtons();
}

} // namespace Common::Grants
