#pragma once

#include "foundation/Utils.h"

namespace Island {
struct IAPDefinition;
}

/// Gives the player what was bought with real money.
namespace Island::Utils {

/// Grants a product, records it and saves; a restored one gives only its decorations. It is held back while handling
/// is paused, until a record is installed, and while it needs the home island and that is not ready.
///
/// The store's `receipt` is confirmed once the grant has been saved, and is never granted twice.
void HandleIAPPurchase(const std::string& productID, bool restoredPurchase, const std::string& receipt = "");

void PauseIAPHandling(bool restoringPurchases);
/// Releases the oldest product that is held back. Restored products release the next themselves; a new one does not.
void ResumeIAPHandling();
bool UnhandledIAPsAreWaiting();

/// True of unlimited tickets while no event runs. The store keeps such a payment until a later start.
bool WouldGrantNothing(const IAPDefinition& def);

/// A trader has been bought, and its days have not run out.
bool IsTraderPurchased();
bool AreTraderDiamondsReady();
/// 0 when no trader was ever bought, and negative once the time has passed.
int GetSecondsUntilTraderDiamondsAreReady();

} // namespace Island::Utils
