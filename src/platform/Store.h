#pragma once

#include "engine/core/Enum.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Platform {

ENGINE_ENUM(PurchaseOutcome, Paid, Cancelled, Failed, Unavailable, AlreadyOwned, Busy);

/// Something that the game sells.
struct StoreProduct {
    std::string ID;
    double Dollars = 0;
    /// The others are bought once, and the store remembers who owns them.
    bool IsConsumable = true;
};

/// A payment whose goods the game owes the player.
struct Purchase {
    std::string ProductID;
    /// Unique to the payment, and the same each time that it is delivered. It holds no spaces.
    std::string Receipt;
};

/// The platform's store. It answers later and on the main thread.
class Store {
public:
    /// How the store hands over what the player has paid for.
    struct Listener {
        /// On connecting, if the player owns any non-consumables.
        std::function<void(const std::vector<std::string>& productIDs)> Restore;
        /// After a payment, and again on every connection until it has been confirmed.
        std::function<void(const Purchase&)> Deliver;
    };

    virtual ~Store() = default;

    virtual void Connect(std::vector<StoreProduct> products, Listener listener) = 0;
    /// In the player's currency. Nothing until the store is connected, or for a product that it does not list.
    virtual std::optional<std::string> GetPriceText(const std::string& productID) const = 0;
    /// Asks the player to pay, one purchase at a time. A paid product is delivered just before the answer.
    virtual void Buy(const std::string& productID, std::function<void(PurchaseOutcome)> answer) = 0;
    /// Says that the goods are safely with the player. False when it has to be said again later.
    virtual bool Confirm(const std::string& receipt) = 0;
};

/// The store of this platform.
Store& GetStore();

} // namespace Platform
