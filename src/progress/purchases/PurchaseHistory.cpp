/*
 * Keeps the list of purchases in the live player record and answers each question by scanning it.
 * UpdatePurchaseLog makes all the changes and adds at the back, so list order is the order of
 * entry. Each entry stores the price it had when entered, so the spending totals do not follow
 * later changes to the catalogue. Category and eligibility are looked up by product ID at the time
 * of asking.
 */
#include "progress/purchases/PurchaseHistory.h"

#include "engine/core/Strings.h"
#include "progress/PlayerSave.h"
#include "shop/IAPDefinitions.h"

#include <ranges>

namespace Island {
namespace {

using Entry = PlayerSave_PurchaseHistory;

// Returns a reference into the live record, so that additions and removals reach it. It is fetched
// at each call because another record may be installed.
auto& History()
{
    return Utils::playerSave->PurchaseHistory;
}

DateTime LatestPurchaseDate(const std::function<bool(const Entry&)>& counts)
{
    DateTime latest;
    // Compares all the dates instead of taking the last entry: the device's clock may have been
    // set back between two purchases.
    for (const Entry& entry : History())
        if (counts(entry))
            latest = std::max(latest, entry.PurchaseDate);
    return latest;
}

} // namespace

void IAPManager::UpdatePurchaseLog(const std::string& id, bool purchased, bool consumable)
{
    // Takes out every entry with this exact ID. A non-consumable that is reported as purchased
    // again falls to the next test, finds itself there and keeps its first date.
    if (!consumable && !purchased) {
        std::erase_if(History(), [&](const Entry& entry) { return entry.ProductID == id; });
    } else if (consumable || !Utils::PurchaseHistoryContainsID(id)) {
        // An ID without a definition is still entered, at price 0, so it counts as bought but adds
        // nothing to the spend.
        const IAPDefinition* def = IAPDefinitions::GetIAPDefinitionByProductID(id);
        History().push_back({id, DateTime::UtcNow(), def ? def->DefaultPrice : 0});
    }
}

void IAPManager::UpdatePurchaseLogForRestoredPurchase(const std::string& id)
{
    // Passed as a non-consumable, so restoring the same product repeatedly leaves a single entry.
    UpdatePurchaseLog(id, /*purchased=*/true, /*consumable=*/false);
}

bool Utils::PurchaseHistoryContainsID(std::string_view productID)
{
    return std::ranges::any_of(
        History(), [&](const Entry& entry) { return Strings::EqualsIgnoreCase(entry.ProductID, productID); });
}

bool Utils::PurchaseHistoryContainsTrader()
{
    // Looks for the word anywhere in the lowered ID, so it covers any product with "trader" in its
    // ID, without a list of them.
    return std::ranges::any_of(
        History(), [](const Entry& entry) { return Strings::Contains(Strings::ToLower(entry.ProductID), "trader"); });
}

int Utils::TotalTimesPurchased(std::string_view id)
{
    // Compares the ID exactly, letter case included, unlike PurchaseHistoryContainsID.
    return static_cast<int>(std::ranges::count(History(), id, &Entry::ProductID));
}

double Utils::TotalPurchaseHistorySpend()
{
    double total = 0;
    for (const Entry& entry : History())
        total += entry.DefaultPrice;
    return total;
}

double Utils::HighestEverSingleSpend()
{
    double highest = 0;
    for (const Entry& entry : History())
        highest = std::max(highest, entry.DefaultPrice);
    return highest;
}

DateTime Utils::LastPurchaseDateForProductID(std::string_view productID)
{
    return LatestPurchaseDate([&](const Entry& entry) { return entry.ProductID == productID; });
}

DateTime Utils::LatestPurchaseDateForProductCategory(IAPDefinitions::ProductCategory cat)
{
    return LatestPurchaseDate([&](const Entry& entry) {
        const IAPDefinition* def = IAPDefinitions::GetIAPDefinitionByProductID(entry.ProductID);
        // An entry whose product has no definition belongs to no category and is passed over.
        return def && def->Category == cat;
    });
}

std::vector<const IAPDefinition*> Utils::GetListPreviousPurchasesEligibleForBuyAgain()
{
    std::vector<const IAPDefinition*> products;
    // Going backwards, the first sight of a product is its latest purchase, and the count test
    // drops the older ones: A, B, A gives A, B.
    for (const Entry& entry : History() | std::views::reverse) {
        const IAPDefinition* def = IAPDefinitions::GetIAPDefinitionByProductID(entry.ProductID);
        if (def && IAPDefinitions::IsIAPEligibleForBuyAgain(def->ProductType) && std::ranges::count(products, def) == 0)
            products.push_back(def);
    }
    return products;
}

void Utils::PrintPurchaseHistory()
{
    std::string line = "Purchase History: ";
    for (const Entry& entry : History())
        line += entry.ProductID + " | ";
    Log(line);
}

} // namespace Island
