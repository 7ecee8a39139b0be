#pragma once

#include "platform/Store.h"

namespace Platform {

/// Stands in for the store. It charges nothing, and keeps what was bought in "store.json" in the data folder.
///
/// `Store.Connect` can be set to `fail` or `silent`, and `Store.Buy` to `cancel`, `fail` or `silent`. With
/// `Store.Deliver` set to `silent` a payment is taken, and neither answered nor handed over until the next connection.
class LocalStore : public Store {
public:
    /// Shows the product and its price, and calls `decide` once with whether the player agreed to buy it.
    using ConfirmationSheet = std::function<void(const StoreProduct& product, std::function<void(bool)> decide)>;

    static LocalStore& Shared();

    /// Without a sheet every purchase is agreed to.
    void SetConfirmationSheet(ConfirmationSheet sheet) { _sheet = std::move(sheet); }

    void Connect(std::vector<StoreProduct> products, Listener listener) override;
    std::optional<std::string> GetPriceText(const std::string& productID) const override;
    void Buy(const std::string& productID, std::function<void(PurchaseOutcome)> answer) override;
    bool Confirm(const std::string& receipt) override;

private:
    const StoreProduct* Find(const std::string& productID) const;
    std::optional<PurchaseOutcome> ReasonToRefuse(const StoreProduct* product) const;
    /// Nothing when the answer is not to come.
    std::optional<PurchaseOutcome> Settle(const StoreProduct& product, bool agreed) const;
    void HandOverStoredPurchases() const;

    std::vector<StoreProduct> _products; ///< Empty until the store is connected.
    Listener _listener;
    ConfirmationSheet _sheet;
    bool _isBuying = false;
};

} // namespace Platform
