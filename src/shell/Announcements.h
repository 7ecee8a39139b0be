#pragma once

#include "foundation/Prelude.h"

/// The choice of which piece of news, if any, interrupts the player.
namespace Island {

/// How long the news waits, as the menu opens, before it shows.
constexpr float kAnnouncementDelay = 0.5f;

/// As the menu opens: at most one, the most pressing. Whether one is on its way.
bool ShowNextAnnouncement();

// After a stay in the background. The hub starts these.
Routine CheckForNewEventOrRenewalOfferOnResume_Delayed(float delay);
Routine CheckForNewEventDeepLinkOnTitleScreen_Delayed(float delay);

/// Has the trader offer the luxury rescue boat again, if that is due. `fast` shortens his arrival.
bool ShowRenewalOfferIfReady(bool fast);

} // namespace Island
