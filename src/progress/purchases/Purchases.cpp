#include "progress/purchases/Purchases.h"

#include "island/WorldScreen.h"
#include "island_catalogue/Milestones.h"
#include "live/EventDefinitions.h"
#include "progress/PlayerSave.h"
#include "progress/SaveUtils.h"
#include "progress/purchases/Grants.h"
#include "progress/purchases/PurchaseHistory.h"
#include "progress/purchases/Receipts.h"
#include "shell/Game_UI.h"
#include "shop/IAPDefinitions.h"
#include "shop/offers/Offers.h"

#include <deque>

namespace Island::Utils {
namespace {

/// A product that is waiting to be granted.
struct UnhandledIAP {
    std::string ProductID;
    bool WasRestoredPurchase;
    std::string Receipt;
};

std::deque<UnhandledIAP> UnhandledIAPs;
bool _pauseIAPHandling = false;
bool _restoringPurchases = false;
/// Grants what waits for the island once that is ready, also when it was so at start-up without becoming so anew.
RoutineHandle islandWatch;

bool IsHomeIslandReady()
{
    return worldScreen ? worldScreen->IsReadyForHomeIslandIAP() : !IsInGame();
}

Routine ResumeOnceTheIslandIsReady()
{
    while (!IsHomeIslandReady() || SaveUtils::SavesHeld)
        co_await Seconds(0);
    if (UnhandledIAPsAreWaiting())
        ResumeIAPHandling();
}

void WatchForTheIsland()
{
    if (!islandWatch.IsRunning() && gameUI)
        islandWatch = gameUI->StartRoutine(ResumeOnceTheIslandIsReady());
}

/// Nothing when the product can be granted now.
std::optional<std::string> ReasonToHoldBack(const IAPDefinition& def, bool restored)
{
    if (_pauseIAPHandling || !SaveFileIsLoaded)
        return fmt::format("{} {}", _pauseIAPHandling, SaveFileIsLoaded);
    // The record in play is a stand-in that will be put back, goods and all, while its receipt would stay granted.
    if (SaveUtils::SavesHeld)
        return "After the test play";
    if (!restored && def.RequiresHomeIsland && !IsHomeIslandReady())
        return "Do it from the home screen";
    return std::nullopt;
}

/// Decorations come with their extras only once, and only to an island that has its mayor's house.
bool CountsAsRestored(const IAPDefinition& def)
{
    return !def.IsConsumable() &&
           (!HomeIslandDefinitions::HomeIslandHasMayorsHouse() || PurchaseHistoryContainsID(def.ProductID));
}

/// What has just been paid for is granted in full, even in the middle of a restoration.
bool IsNewlyPaid(const UnhandledIAP& held)
{
    return !held.Receipt.empty() || IAPDefinitions::GetIAPDefinitionByProductID(held.ProductID)->IsConsumable();
}

void GrantAsRestored(const IAPDefinition& def)
{
    Log("IAP Restored");
    Grants::UnlockDecorations(*playerSave, def.ProductID);
    IAPManager::UpdatePurchaseLogForRestoredPurchase(def.ProductID);
    if (UnhandledIAPs.empty())
        SaveUtils::Save("Handled restored IAP");
    ResumeIAPHandling();
}

void GrantAsNew(const IAPDefinition& def)
{
    IAPManager::UpdatePurchaseLog(def.ProductID, /*purchased=*/true, def.IsConsumable());
    IAPManager::LogPurchaseEvent(def, def.ProductID);
    IAPDefinitions::ClearThePurchasedOffer(def.ProductID, true);
    Log("IAP Purchased");
    Grants::GiveContents(def);
    Guarded([&] { Grants::Present(def); });
    Grants::GiveEventTickets(def);
    SaveUtils::Save("Handled IAP");
}

} // namespace

void HandleIAPPurchase(const std::string& productID, bool restoredPurchase, const std::string& receipt)
{
    const IAPDefinition* def = IAPDefinitions::GetIAPDefinitionByProductID(productID);
    if (!def)
        return;
    Log(fmt::format("Handling IAP: {} | {}", productID, HomeIslandDefinitions::GetStageNumber()));
    Log(fmt::format("IAP is being restored: {}", restoredPurchase));

    if (Receipts::WasGranted(receipt))
        return Receipts::ConfirmWhenWritten();
    if (const auto reason = ReasonToHoldBack(*def, restoredPurchase)) {
        Log("Handle IAP later: " + *reason);
        UnhandledIAPs.push_back({productID, restoredPurchase, receipt});
        if (SaveFileIsLoaded && !_pauseIAPHandling)
            WatchForTheIsland();
        return;
    }
    if (WouldGrantNothing(*def))
        return;

    Receipts::NoteGranted(receipt);
    if (restoredPurchase || CountsAsRestored(*def))
        GrantAsRestored(*def);
    else
        GrantAsNew(*def);
}

void PauseIAPHandling(bool restoringPurchases)
{
    _restoringPurchases = restoringPurchases;
    _pauseIAPHandling = true;
}

void ResumeIAPHandling()
{
    _pauseIAPHandling = false;
    // One is granted. One that still waits for the island goes to the back, and keeps no other waiting.
    for (std::size_t tries = UnhandledIAPs.size(); SaveFileIsLoaded && tries > 0; --tries) {
        const UnhandledIAP held = std::move(UnhandledIAPs.front());
        UnhandledIAPs.pop_front();
        const std::size_t waiting = UnhandledIAPs.size();
        HandleIAPPurchase(held.ProductID, held.WasRestoredPurchase || (_restoringPurchases && !IsNewlyPaid(held)),
                          held.Receipt);
        if (UnhandledIAPs.size() <= waiting)
            break;
    }
    if (UnhandledIAPs.empty())
        _restoringPurchases = false;
}

bool UnhandledIAPsAreWaiting()
{
    return !UnhandledIAPs.empty();
}

bool WouldGrantNothing(const IAPDefinition& def)
{
    const EventDefinition* event = EventDefinitions::ActiveEvent;
    return def.Category == IAPDefinitions::ProductCategory::UnlimitedEventTickets &&
           (!event || event->EndDate <= DateTime::UtcNow());
}

bool IsTraderPurchased()
{
    return IAP_TraderEndDate.Get() >= 1 && DateTime::UtcNow().Ticks() <= IAP_TraderEndDate.Get();
}

bool AreTraderDiamondsReady()
{
    return IsTraderPurchased() && DateTime::UtcNow().Ticks() >= IAP_TraderLastCollectionDate.Get();
}

int GetSecondsUntilTraderDiamondsAreReady()
{
    if (IAP_TraderLastCollectionDate <= 0)
        return 0;
    return RoundToInt((DateTime(IAP_TraderLastCollectionDate) - DateTime::UtcNow()).TotalSeconds());
}

} // namespace Island::Utils
