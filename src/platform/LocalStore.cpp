/*
 * Runs purchases against an account kept in a file. Connect stores the listener and, on a later
 * dispatch, fills the product list and hands over what the file still holds. Buy checks for a
 * refusal, gets a decision from the sheet or assumes a yes, and lets Settle write the order,
 * deliver it and name the outcome. Confirm then closes the order. The account is read from the
 * file whenever it is needed, not cached, so changes made from within the listener's callbacks are
 * seen.
 */
#include "platform/LocalStore.h"

#include "engine/core/Assets.h"
#include "engine/core/DateTime.h"
#include "engine/core/Dispatcher.h"
#include "engine/core/Overrides.h"
#include "engine/storage/Documents.h"
#include "engine/storage/Files.h"
#include "engine/text/Culture.h"

namespace Platform {
namespace {

using namespace Engine;
namespace fs = std::filesystem;

const Overrides::Name kConnect{"Store.Connect"};
const Overrides::Name kBuy{"Store.Buy"};
const Overrides::Name kDeliver{"Store.Deliver"};

/// A payment that has not been confirmed, or a non-consumable that is owned.
struct Order {
    std::string ProductID;
    std::string Receipt;
    bool IsConsumable = true;
    bool IsConfirmed = false;
    ENGINE_RECORD(Order, ProductID, Receipt, IsConsumable, IsConfirmed);
};

/// What the store knows about the player.
struct Account {
    std::int64_t OrdersPlaced = 0;
    std::vector<Order> Orders;
    ENGINE_RECORD(Account, OrdersPlaced, Orders);
};

fs::path AccountFile()
{
    return Assets::DataFolder() / "store.json";
}

/// A damaged file is set aside, so that the next purchase does not overwrite it.
Account ReadAccount()
{
    const fs::path file = AccountFile();
    try {
        // A missing file also falls through to the rename, which then fails quietly, and the
        // player starts with an empty account.
        if (const auto text = Files::Read(file))
            return FromJson<Account>(*text);
    } catch (const DocumentError&) {
    }
    std::error_code noSuchFile;
    fs::rename(file, Files::UnusedName(file, "damaged"), noSuchFile);
    return {};
}

bool WriteAccount(const Account& account)
{
    try {
        Files::WriteAtomically(AccountFile(), ToJson(account, JsonLayout::Indented));
        return true;
    } catch (const StorageError&) {
        return false;
    }
}

} // namespace

LocalStore& LocalStore::Shared()
{
    static LocalStore store;
    return store;
}

Store& GetStore()
{
    return LocalStore::Shared();
}

void LocalStore::Connect(std::vector<StoreProduct> products, Listener listener)
{
    // Emptied at once, so until the posted step runs there are no prices and Buy answers
    // Unavailable.
    _products.clear();
    _listener = std::move(listener);
    _isBuying = false;
    if (const std::string behaviour = Overrides::Get(kConnect); behaviour == "fail" || behaviour == "silent")
        return;
    Dispatcher::Post([this, products = std::move(products)] {
        _products = products;
        HandOverStoredPurchases();
    });
}

void LocalStore::HandOverStoredPurchases() const
{
    // The loops run over this copy, since a listener that calls Confirm rewrites the file.
    const Account account = ReadAccount();
    std::vector<std::string> owned;
    for (const Order& order : account.Orders)
        if (order.IsConfirmed)
            owned.push_back(order.ProductID);
    if (!owned.empty())
        _listener.Restore(owned);

    // Handing one over may lead to the confirmation of others, so the file is asked afresh for each.
    const auto isOpen = [](const std::string& receipt) {
        return std::ranges::any_of(ReadAccount().Orders,
                                   [&](const Order& order) { return order.Receipt == receipt && !order.IsConfirmed; });
    };
    for (const Order& order : account.Orders)
        if (isOpen(order.Receipt))
            _listener.Deliver({order.ProductID, order.Receipt});
}

const StoreProduct* LocalStore::Find(const std::string& productID) const
{
    const auto found = std::ranges::find(_products, productID, &StoreProduct::ID);
    return found == _products.end() ? nullptr : &*found;
}

std::optional<std::string> LocalStore::GetPriceText(const std::string& productID) const
{
    const StoreProduct* product = Find(productID);
    return product ? std::optional(Culture::Money(product->Dollars, "USD")) : std::nullopt;
}

std::optional<PurchaseOutcome> LocalStore::ReasonToRefuse(const StoreProduct* product) const
{
    if (_isBuying)
        return PurchaseOutcome::Busy;
    if (!product)
        return PurchaseOutcome::Unavailable;
    // Unconfirmed orders count too, so a non-consumable that is paid for but not yet handed over
    // cannot be charged twice.
    if (!product->IsConsumable && std::ranges::count(ReadAccount().Orders, product->ID, &Order::ProductID) > 0)
        return PurchaseOutcome::AlreadyOwned;
    return std::nullopt;
}

void LocalStore::Buy(const std::string& productID, std::function<void(PurchaseOutcome)> answer)
{
    const StoreProduct* product = Find(productID);
    if (const auto refusal = ReasonToRefuse(product))
        return Dispatcher::Post([answer, refusal] { answer(*refusal); });
    if (Overrides::Get(kBuy) == "silent")
        return;

    _isBuying = true;
    // The product is copied because the sheet may decide after Connect has replaced the list.
    const auto decide = [this, product = *product, answer](bool agreed) {
        Dispatcher::Post([this, product, answer, agreed] {
            // A decision that finds the flag already down, through a repeat or a new Connect,
            // charges nothing and gets no answer.
            if (!std::exchange(_isBuying, false))
                return;
            if (const std::optional<PurchaseOutcome> outcome = Settle(product, agreed))
                answer(*outcome);
        });
    };
    if (_sheet)
        _sheet(*product, decide);
    else
        decide(true);
}

std::optional<PurchaseOutcome> LocalStore::Settle(const StoreProduct& product, bool agreed) const
{
    const std::string behaviour = Overrides::Get(kBuy);
    if (!agreed || behaviour == "cancel")
        return PurchaseOutcome::Cancelled;

    Account account = ReadAccount();
    // The count does not go down when orders are erased, so the third order gets "3-" and the
    // ticks even if the first two are gone. The ticks keep receipts apart after a damaged file has
    // reset the count.
    const std::string receipt = fmt::format("{}-{}", ++account.OrdersPlaced, DateTime::UtcNow().Ticks());
    account.Orders.push_back({product.ID, receipt, product.IsConsumable});
    // A failure by override stops before the write, so no order is stored. Otherwise the order
    // must be on disk before delivery: Confirm looks it up there, and the next connection can
    // repeat a delivery that was cut short.
    if (behaviour == "fail" || !WriteAccount(account))
        return PurchaseOutcome::Failed;
    // As when the game is gone by the time that the payment goes through: it is handed over at the next start.
    if (Overrides::Get(kDeliver) == "silent")
        return std::nullopt;
    _listener.Deliver({product.ID, receipt});
    return PurchaseOutcome::Paid;
}

bool LocalStore::Confirm(const std::string& receipt)
{
    Account account = ReadAccount();
    const auto order = std::ranges::find(account.Orders, receipt, &Order::Receipt);
    // An unknown receipt counts as confirmed, so confirming an erased consumable again succeeds.
    if (order == account.Orders.end())
        return true;
    // A non-consumable stays in the file as the record of ownership that Restore and
    // ReasonToRefuse rely on.
    if (order->IsConsumable)
        account.Orders.erase(order);
    else
        order->IsConfirmed = true;
    return WriteAccount(account);
}

} // namespace Platform
