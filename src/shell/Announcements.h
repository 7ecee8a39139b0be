#pragma once

#include "foundation/Prelude.h"

/// The choice of which piece of news, if any, interrupts the player.
namespace Island {

/// As the menu opens: at most one, the most pressing.
void ShowNextAnnouncement();

// After a stay in the background. The hub starts these.
Routine CheckForNewEventOrRenewalOfferOnResume_Delayed(float delay);
Routine CheckForNewEventDeepLinkOnTitleScreen_Delayed(float delay);

/// Has the trader offer the luxury rescue boat again, if that is due. `fast` shortens his arrival.
bool ShowRenewalOfferIfReady(bool fast);

} // namespace Island
