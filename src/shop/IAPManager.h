#pragma once

#include "platform/Store.h"
#include "shop/IAPDefinition.h"

/// The game's layer over the store. What is paid for arrives through Utils::HandleIAPPurchase.
namespace Island::IAPManager {

/// Connects to the store, which then restores what the player owns and delivers what is still owed.
void Initialise();

/// Asks the player to pay. `ended` is called later; a paid product has been granted or held back by then.
/// Unlimited tickets are refused while no event runs.
void Buy(const IAPDefinition& def, std::function<void(Platform::PurchaseOutcome)> ended = {});

/// The store's price, or the catalogue's when the store has none.
std::string GetLocalisedPriceString(const IAPDefinition& def);

/// The product's name in analytics.
std::string GetSimpleIAPName(IAPDefinitions::ProductType productType);
std::string GetSimpleIAPName(std::string_view productID);

} // namespace Island::IAPManager
