#pragma once

#include "engine/core/DateTime.h"
#include "shop/IAPDefinition.h"

// The record of what the player has bought. Prices are the catalogue's, in dollars.

namespace Island::IAPManager {

/// A non-consumable is entered only once, and is struck out when it was not `purchased` after all.
void UpdatePurchaseLog(const std::string& id, bool purchased, bool consumable);
void UpdatePurchaseLogForRestoredPurchase(const std::string& id);
/// Counts and reports a new purchase that is already in the history.
void LogPurchaseEvent(const IAPDefinition& def, std::string_view productId);

} // namespace Island::IAPManager

namespace Island::Utils {

/// Letter case is ignored.
bool PurchaseHistoryContainsID(std::string_view productID);
bool PurchaseHistoryContainsTrader();
int TotalTimesPurchased(std::string_view id);
double TotalPurchaseHistorySpend();
double HighestEverSingleSpend();
/// Both give the minimum date when there was no such purchase.
DateTime LastPurchaseDateForProductID(std::string_view productID);
DateTime LatestPurchaseDateForProductCategory(IAPDefinitions::ProductCategory cat);
/// Newest first.
std::vector<const IAPDefinition*> GetListPreviousPurchasesEligibleForBuyAgain();
void PrintPurchaseHistory();

} // namespace Island::Utils
