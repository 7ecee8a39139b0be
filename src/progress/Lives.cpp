/*
 * Keeps lives, event tickets, unlimited lives and the luxury boat, all of them in the player's
 * save. UpdateTimers takes frame time, and when a second has gathered it counts play time, uses up
 * unlimited time and lets lives and tickets catch up with their waits. Both of those go through
 * Stock, a short-lived view whose methods write straight into the save. Waits are stored as dates
 * and compared with the current UTC time, so they go on while the game is closed.
 */
#include "progress/Lives.h"

#include "level/rules/GameRules.h"
#include "level/rules/GameState.h"
#include "live/EventDefinitions.h"
#include "progress/PlayerSave.h"
#include "progress/Saturating.h"
#include "progress/Waits.h"
#include "services/KestruneUtils.h"
#include "shell/Game_UI.h"
#include "shop/refills/BuyLivesScreen.h"

namespace Island::Utils {
namespace {

constexpr int kLuxuryBoatDays = 30;
constexpr int kFastLuxuryBoatSeconds = 20;

/// A count in the live record that grows by one after each wait until it is full.
struct Stock {
    // A reference into the save, so even const methods change the save, and a Stock must not be
    // kept longer than the save it was made from.
    int& Count;
    DateTime& NextArrival; ///< The minimum date while no wait is running.
    int Maximum;
    TimeSpan Wait;
    Event<>& Changed;

    // Gifts can lift the count above the maximum, so more than full is also full.
    bool IsFull() const { return Count >= Maximum; }
    void StartWaiting() const { NextArrival = DateTime::UtcNow() + Wait; }

    // Ends the wait when the stock is full but does not start one. Whoever takes from a full stock
    // has to call StartWaiting, or the minimum date would make CatchUp fill the stock again at
    // once.
    void Set(int count) const
    {
        Count = count;
        if (IsFull())
            NextArrival = {};
    }

    /// Each wait starts where the last one ended, so time away counts in full.
    void CatchUp() const
    {
        // With 1 of 5, a wait of 30 minutes and an arrival due at 12:00, catching up at 13:10 adds
        // one each for 12:00, 12:30 and 13:00. That leaves 4 and the next arrival at 13:30.
        while (!IsFull() && DateTime::UtcNow() >= NextArrival) {
            // Moved on before Set, because Set clears the date when the stock fills. The other way
            // round, a full stock would be left with a date.
            NextArrival += Wait;
            Set(Count + 1);
            Changed.Raise();
        }
    }
};

Stock Lives()
{
    return {playerSave->Lives, playerSave->NextLife, MAX_LIVES, TimeSpan::FromMinutes(NEXT_LIFE_WAIT_MINUTES),
            LifeCountChanged};
}

Stock Tickets()
{
    return {playerSave->EventTickets, playerSave->NextEventTicket, MAX_EVENT_TICKETS,
            TimeSpan::FromMinutes(NEXT_EVENT_TICKET_WAIT_MINUTES), EventTicketCountChanged};
}

int SecondsUntil(DateTime time)
{
    return std::max(RoundToInt((time - DateTime::UtcNow()).TotalSeconds()), 0);
}

int SecondsUntilNext(const Stock& stock)
{
    return stock.IsFull() ? 0 : SecondsUntil(stock.NextArrival);
}

TimeSpan VideoLifeCooldown()
{
    using namespace KestruneUtils;
    return TimeSpan::FromMinutes(GetRemoteConfigParamater_Int(RemoteConfigKey::Ad_Life_CooldownMinutes));
}

bool IsAutoPlaying()
{
    return TestMode && GameState::AutoPlay;
}

/// What is left of the paid time, also while it waits for a clock set back.
int UnlimitedLivesSecondsLeft()
{
    const double left = (playerSave->UnlimitedLivesEndTime - DateTime::UtcNow()).TotalSeconds();
    // The stored maximum caps what the end date promises: an end 90 seconds off with a maximum of
    // 60 gives 60. A negative maximum is read as 0, since clamp needs its bounds in order.
    return std::clamp(CeilToInt(left), 0, std::max(playerSave->UnlimitedLivesMaxSeconds, 0));
}

/// The most that may be left shrinks as the time is used, so that setting the clock back wins nothing.
void UseUnlimitedLivesTime()
{
    // Time that is waiting for the clock is not running, so its maximum is left as it is.
    if (HasUnlimitedLives())
        playerSave->UnlimitedLivesMaxSeconds = UnlimitedLivesSecondsLeft();
}

void CountSecondPlayed()
{
    ++playerSave->Stat_SecondsPlayed;
    ++playerSave->CurrentSession.SecondsPlayed;
    if (IsInGame()) {
        PlayerSave_LevelStats& stats = playerSave->GetLevelStats();
        ++stats.LevelSecondsPlayed_Current;
        ++stats.LevelSecondsPlayed_Total;
    }
}

void TakeLife()
{
    const Stock lives = Lives();
    // Noted even when unlimited lives mean that none is taken, because ReturnLife compares against
    // it.
    lifeCountBeforeLifeUsed = lives.Count;
    if (HasUnlimitedLives())
        return;
    // Only the step down from exactly full starts a wait. Going from 7 to 6 of 5 leaves the stock
    // full, and going from 4 to 3 must not restart the wait that is already running.
    if (lives.Count == lives.Maximum)
        lives.StartWaiting();
    --lives.Count;
}

void CountGameOnALife()
{
    if (!GameRules::IsTouristLevel()) {
        ++playerSave->Stat_TotalCoreGamesPlayed;
        return;
    }
    // Tested before the count goes up, so this happens for the first tourist game only.
    if (playerSave->Stat_TotalTouristGamesPlayed == 0)
        playerSave->VIPCooldown = 1;
    ++playerSave->Stat_TotalTouristGamesPlayed;
}

} // namespace

void UpdateTimers(float deltaTime, bool forceRefresh)
{
    if (forceRefresh)
        ValidateTimers();
    secondsCounter += deltaTime;
    if (secondsCounter >= 1) {
        // The rest is carried over: 0.9 plus a frame of 0.3 counts one second and keeps 0.2. A
        // call counts at most one second, so what a long frame leaves is worked off by the calls
        // after it.
        secondsCounter -= 1;
        CountSecondPlayed();
        UseUnlimitedLivesTime();
        Lives().CatchUp();
        Tickets().CatchUp();
    } else if (!forceRefresh) {
        // A forced refresh goes on to the event even when no full second has gathered.
        return;
    }
    TimerSecondsChanged.Raise();
}

void ValidateTimers()
{
    PlayerSave& save = *playerSave;
    for (const Stock& stock : {Lives(), Tickets()})
        HoldWait(stock.NextArrival, stock.Wait);
    HoldWait(save.NextLifeVideoAd, VideoLifeCooldown());
    UseUnlimitedLivesTime();
    HoldOtherWaits();
}

bool HasLives()
{
    return playerSave->Lives > 0 || HasUnlimitedLives();
}

int SecondsUntilNextLife()
{
    return SecondsUntilNext(Lives());
}

int SecondsUntilFullLives()
{
    const Stock lives = Lives();
    // The next life has its own remaining time, hence the -1 for the full waits after it. With 2
    // of 5, 10 minutes to go and waits of 30, that is 600 + 2 * 1800 = 4200 seconds.
    return lives.IsFull()
               ? 0
               : SaturatingSum(SecondsUntilNext(lives), (lives.Maximum - lives.Count - 1) * lives.Wait.TotalSeconds());
}

int SecondsUntilNextVideoLife()
{
    return SecondsUntil(playerSave->NextLifeVideoAd);
}

void UseLife()
{
    if (!HasLives())
        return;
    // Automatic play costs no life, but the game is still counted and the labels are still told.
    if (!IsAutoPlaying())
        TakeLife();
    if (gameUI)
        gameUI->BuyLivesScreen->PauseLifeLabelUpdates = true;
    LifeCountChanged.Raise();
    CountGameOnALife();
}

void ReturnLife()
{
    // Below full, the life simply goes back. At full or above, it goes back only if the count is
    // lower than before the game: 7 of 5 drops to 6 and returns to 7, but a stock that a wait has
    // refilled to 5 gets no extra life.
    if (!Lives().IsFull() || playerSave->Lives < lifeCountBeforeLifeUsed)
        AddLives(1);
}

void RefillLives()
{
    Lives().Set(MAX_LIVES);
    LifeCountChanged.Raise();
}

void AddLives(int lives)
{
    Lives().Set(SaturatingSum(playerSave->Lives, lives));
    LifeCountChanged.Raise();
}

void GiveVideoAdLife()
{
    SaturatingAdd(playerSave->Lives, 1);
    playerSave->NextLifeVideoAd = DateTime::UtcNow() + VideoLifeCooldown();
    LifeCountChanged.Raise();
}

bool HasUnlimitedLives()
{
    // Further off than what is left, the end shows a clock set back: the paid time waits for the clock to be right,
    // and is neither used nor won meanwhile.
    const DateTime now = DateTime::UtcNow();
    const DateTime end = playerSave->UnlimitedLivesEndTime;
    // With 600 seconds left and an end at 12:10, a clock at 12:00 passes. Set back to 11:00, it
    // puts the end 4200 seconds off, more than 600, and the lives are not unlimited.
    return end > now && end <= now.AddSeconds(playerSave->UnlimitedLivesMaxSeconds);
}

int SecondsUntilUnlimitedLivesRunsOut()
{
    return HasUnlimitedLives() ? UnlimitedLivesSecondsLeft() : 0;
}

void GiveUnlimitedLives(int seconds)
{
    PlayerSave& save = *playerSave;
    // Fills the stock but keeps extra lives: with a maximum of 5, 2 becomes 5 and 7 stays 7.
    Lives().Set(std::max(MAX_LIVES, save.Lives));
    save.SeenLatestUnlimitedLivesOffer = false;
    ValidateTimers();
    // Time that waits for a clock set back is added to at its own end: stamped by that clock, it would all be gone
    // once the clock was put right.
    const bool waits =
        save.UnlimitedLivesMaxSeconds > 0 && !HasUnlimitedLives() && save.UnlimitedLivesEndTime > DateTime::UtcNow();
    // `waits` must be worked out before this line, as it reads the old maximum. Adding 3600
    // seconds to 600 gives 4200 either way. Running time then ends 4200 seconds from now, while
    // waiting time with an end at 12:10 gets one at 13:10.
    save.UnlimitedLivesMaxSeconds = SaturatingSum(seconds, UnlimitedLivesSecondsLeft());
    save.UnlimitedLivesEndTime = waits ? save.UnlimitedLivesEndTime.AddSeconds(seconds)
                                       : DateTime::UtcNow().AddSeconds(save.UnlimitedLivesMaxSeconds);
    LifeCountChanged.Raise();
}

int SecondsUntilNextEventTicket()
{
    return SecondsUntilNext(Tickets());
}

void UseEventTicket()
{
    if (!HasUnlimitedEventTickets()) {
        const Stock tickets = Tickets();
        // Without a ticket the game is not counted either. Unlimited tickets skip both this test
        // and the payment, but their games are counted below.
        if (tickets.Count < 1)
            return;
        if (tickets.Count == tickets.Maximum)
            tickets.StartWaiting();
        if (!IsAutoPlaying())
            --tickets.Count;
        EventTicketCountChanged.Raise();
    }
    ++playerSave->Stat_TotalEventGamesPlayed;
    ++playerSave->ActiveEventGamesPlayed;
}

void GiveEventTickets(int count)
{
    SaturatingAdd(playerSave->EventTickets, count);
    EventTicketCountChanged.Raise();
}

void ResetEventTickets()
{
    Tickets().Set(MAX_EVENT_TICKETS);
    EventTicketCountChanged.Raise();
}

bool HasUnlimitedEventTickets()
{
    const int eventID = playerSave->UnlimitedEventTicketsEventID;
    // Tied to one event: once another event is active, or none, the tickets are no longer
    // unlimited. An ID of 0 or less stands for no event.
    return eventID > 0 && EventDefinitions::ActiveEvent && EventDefinitions::ActiveEvent->EventID == eventID;
}

void GiveUnlimitedEventTickets(int eventID)
{
    playerSave->UnlimitedEventTicketsEventID = eventID;
    Tickets().Set(MAX_EVENT_TICKETS);
}

bool HasLuxuryRescueBoat()
{
    return playerSave->LuxuryBoatIsActive || (TestMode && TestMode_ForceLuxuryBoat);
}

bool LuxuryRescueBoatHasExpired()
{
    // Looks at the stored boat alone, so one that test mode forces does not expire.
    return playerSave->LuxuryBoatIsActive && DateTime::UtcNow() > playerSave->LuxuryBoatExpiryDate;
}

void ActivateLuxuryRescueBoat()
{
    PlayerSave& save = *playerSave;
    const DateTime now = DateTime::UtcNow();
    // The extra lives arrive one a wait, not at once.
    Lives().StartWaiting();
    // Lives() copies the maximum when it is called, so a Stock made before this line still has the
    // old one.
    MAX_LIVES = kLuxuryBoatMaxLives;
    save.LuxuryBoatIsActive = true;
    save.LuxuryBoatExpiryDate = TestMode && TestMode_UseFastLuxuryRescueBoatTimes
                                    ? now.AddSeconds(kFastLuxuryBoatSeconds)
                                    : now.AddDays(kLuxuryBoatDays);
    ++save.LuxuryBoatPurchaseCount;
    save.LuxuryBoatRenewalOfferExpiryDate = {};
    save.LuxuryBoatRenewalOfferWaitingToBeSeen = false;
    if (gameUI)
        gameUI->BuyLivesScreen->Refresh();
}

void DeactivateLuxuryRescueBoat()
{
    Log("DeactivateLuxuryRescueBoat");
    // Lives above the lower maximum are not taken away. They count as full, and no new wait starts
    // until a life is used at exactly the maximum.
    MAX_LIVES = kUsualMaxLives;
    playerSave->LuxuryBoatIsActive = false;
    playerSave->LuxuryBoatRenewalOfferWaitingToBeSeen = true;
    playerSave->SeenLatestLuxuryBoatRenewalOffer = false;
}

} // namespace Island::Utils
