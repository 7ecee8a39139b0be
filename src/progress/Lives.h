#pragma once

/// Lives and event tickets: two stocks that refill in real time, also while the game is closed, and may be granted
/// beyond their maximum. Everything here changes the live record only; the caller saves.
namespace Island::Utils {

/// What MAX_LIVES is without and with the luxury rescue boat.
inline constexpr int kUsualMaxLives = 5;
inline constexpr int kLuxuryBoatMaxLives = 8;

// The clock

/// Every frame. It counts at most one second of play a call, and with it brings in the lives and tickets that are due.
void UpdateTimers(float deltaTime, bool forceRefresh);
/// Shortens every wait that is longer than it can be, as they are after the device's clock was set back: the lives'
/// and tickets' here, and the shop's, the trader's, the balloon's and the others' (`HoldOtherWaits`).
void ValidateTimers();

// Lives

bool HasLives();
int SecondsUntilNextLife();
int SecondsUntilFullLives();
int SecondsUntilNextVideoLife();
/// Pays for a core or tourist level and counts the game. Does nothing without a life.
void UseLife();
/// Gives back the life of a level that was won.
void ReturnLife();
void RefillLives();
void AddLives(int lives);
void GiveVideoAdLife();

bool HasUnlimitedLives();
int SecondsUntilUnlimitedLivesRunsOut();
/// Adds to what is left.
void GiveUnlimitedLives(int seconds);

// Event tickets

int SecondsUntilNextEventTicket();
/// Pays for an event level and counts the game. Does nothing without a ticket.
void UseEventTicket();
void GiveEventTickets(int count);
void ResetEventTickets();

bool HasUnlimitedEventTickets();
/// They last while that event is the active one.
void GiveUnlimitedEventTickets(int eventID);

// The luxury rescue boat

bool HasLuxuryRescueBoat();
bool LuxuryRescueBoatHasExpired();
void ActivateLuxuryRescueBoat();
/// Lives above the usual maximum stay, and the shop will offer a renewal.
void DeactivateLuxuryRescueBoat();

} // namespace Island::Utils
