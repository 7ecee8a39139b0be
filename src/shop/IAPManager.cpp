#include "shop/IAPManager.h"

#include "engine/core/Dispatcher.h"
#include "engine/core/Strings.h"
#include "engine/text/Culture.h"
#include "progress/purchases/Purchases.h"
#include "shell/Game_UI.h"
#include "shell/prompts/MessageBox.h"
#include "shop/IAPDefinitions.h"

namespace Island::IAPManager {
namespace {

using Platform::PurchaseOutcome;

std::vector<Platform::StoreProduct> ListProducts()
{
    std::vector<Platform::StoreProduct> products;
    for (const auto& [type, def] : IAPDefinitions::Definitions())
        if (std::ranges::count(products, def.ProductID, &Platform::StoreProduct::ID) == 0)
            products.push_back({def.ProductID, def.DefaultPrice, def.IsConsumable()});
    return products;
}

/// As one batch, so that the game is saved once.
void Restore(const std::vector<std::string>& productIDs)
{
    Utils::PauseIAPHandling(/*restoringPurchases=*/true);
    for (const std::string& id : productIDs)
        Utils::HandleIAPPurchase(id, /*restoredPurchase=*/true);
    Utils::ResumeIAPHandling();
}

void Deliver(const Platform::Purchase& purchase)
{
    Utils::HandleIAPPurchase(purchase.ProductID, /*restoredPurchase=*/false, purchase.Receipt);
}

/// The player who chose to buy hears why nothing came of it. One who cancelled, or who pressed again while a purchase
/// was under way, needs no word.
void TellWhyNotBought(PurchaseOutcome outcome)
{
    if ((outcome == PurchaseOutcome::Failed || outcome == PurchaseOutcome::Unavailable) && Utils::gameUI)
        Utils::gameUI->MessageBox->ShowNotice("Message/PurchaseFailed");
}

} // namespace

void Initialise()
{
    Platform::GetStore().Connect(ListProducts(), {.Restore = Restore, .Deliver = Deliver});
    // A frame later, when the rest of the game has caught up with the record.
    Utils::SaveFileLoaded.Subscribe([] { Dispatcher::Post(Utils::ResumeIAPHandling); });
}

void Buy(const IAPDefinition& def, std::function<void(PurchaseOutcome)> ended)
{
    const auto answer = [id = def.ProductID, ended = std::move(ended)](PurchaseOutcome outcome) {
        Utils::Log(fmt::format("Purchase of {}: {}", id, outcome));
        TellWhyNotBought(outcome);
        if (ended)
            ended(outcome);
    };
    if (Utils::WouldGrantNothing(def))
        Dispatcher::Post([answer] { answer(PurchaseOutcome::Unavailable); });
    else
        Platform::GetStore().Buy(def.ProductID, answer);
}

std::string GetLocalisedPriceString(const IAPDefinition& def)
{
    return Platform::GetStore().GetPriceText(def.ProductID).value_or(Culture::Money(def.DefaultPrice, "USD"));
}

std::string GetSimpleIAPName(IAPDefinitions::ProductType productType)
{
    return Strings::ToLower(EnumName(productType));
}

std::string GetSimpleIAPName(std::string_view productID)
{
    return Strings::Replace(productID, IAPDefinitions::kProductIDPrefix, "");
}

} // namespace Island::IAPManager
