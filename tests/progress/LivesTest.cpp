/*
 * Checks the timers for lives, event tickets, unlimited play and the luxury boat against a clock
 * that the tests move. A test uses something up, moves the clock and usually lets UpdateTimers or
 * ValidateTimers catch up before it reads the save or a remaining time. Stored games and clocks
 * set back are tried as well.
 */
#include "progress/Lives.h"

#include "live/EventDefinitions.h"
#include "progress/SaveTest.h"

namespace Island::Utils {
namespace {

constexpr int kMinute = 60;
constexpr int kHour = 60 * kMinute;

class Lives : public SaveTest {
protected:
    // The clock moves first, and the timers are then told of a frame of one second. The rest of
    // the absence can reach them only through the clock.
    static void ComeBackAfter(double seconds)
    {
        Clock::Advance(seconds);
        UpdateTimers(1, true);
    }
};

TEST_F(Lives, BothStocksCatchUpWhileTheGameIsClosed)
{
    Start();
    for (int i = 0; i < 6; ++i) {
        UseLife();
        UseEventTicket();
        Clock::Advance(kMinute);
    }
    EXPECT_FALSE(HasLives());
    EXPECT_EQ(playerSave->Stat_TotalCoreGamesPlayed, 5);
    EXPECT_EQ(playerSave->ActiveEventGamesPlayed, 3);
    // Five lives at 30 minutes each take 150 minutes, of which six have passed. The sixth use
    // found no life left and counts no game.
    EXPECT_EQ(SecondsUntilFullLives(), 144 * kMinute);
    WinLevelAndSave(1);

    Start();
    ComeBackAfter(2 * kHour);
    // Now 126 minutes have passed since the first use: four lives are back, and 6 of the next 30
    // minutes are gone. A ticket takes 120 minutes, so one is back.
    EXPECT_EQ(playerSave->Lives, 4);
    EXPECT_EQ(SecondsUntilNextLife(), 24 * kMinute);
    EXPECT_EQ(playerSave->EventTickets, 1);
    EXPECT_EQ(SecondsUntilNextEventTicket(), 114 * kMinute);

    ComeBackAfter(72 * kHour);
    EXPECT_EQ(playerSave->Lives, 5);
    EXPECT_EQ(playerSave->EventTickets, 3);
    EXPECT_EQ(playerSave->NextLife, DateTime{});
}

TEST_F(Lives, ALongFrameIsCountedOneSecondAtATime)
{
    UpdateTimers(100, false);
    EXPECT_EQ(playerSave->CurrentSession.SecondsPlayed, 1);
    // The 99 seconds left over are counted one per call, and the calls after that add nothing.
    for (int i = 0; i < 150; ++i)
        UpdateTimers(0, false);
    EXPECT_EQ(playerSave->Stat_SecondsPlayed, 100);
}

TEST_F(Lives, AWinReturnsOnlyALifeThatIsStillMissing)
{
    struct Case {
        int Before, MinutesPlayed, After;
    };
    // With five lives, the one used grows back within 31 minutes, so the win adds none. With six,
    // the win gives back the sixth, although it is above the usual five.
    for (const auto [before, minutes, after] : {Case{5, 0, 5}, {5, 31, 5}, {6, 0, 6}}) {
        playerSave->Lives = before;
        UseLife();
        ComeBackAfter(minutes * kMinute);
        ReturnLife();
        EXPECT_EQ(playerSave->Lives, after) << before << " lives, " << minutes << " minutes";
    }
}

TEST_F(Lives, UnlimitedLivesAddUpAndCostNothing)
{
    GiveUnlimitedLives(kHour);
    Clock::Advance(kHour - 1000);
    GiveUnlimitedLives(7200);
    EXPECT_EQ(SecondsUntilUnlimitedLivesRunsOut(), 8200);
    UseLife();
    ReturnLife();
    EXPECT_EQ(playerSave->Lives, 5);
    EXPECT_EQ(playerSave->Stat_TotalCoreGamesPlayed, 1);
}

// Paid time waits while the clock is behind, and is all there once it is put right.
TEST_F(Lives, SettingTheClockBackNeitherLengthensWaitsNorWinsTime)
{
    GiveUnlimitedLives(2 * kHour);
    UseEventTicket();
    GiveVideoAdLife();
    ComeBackAfter(10 * kMinute);
    Clock::Set(DateTime::UtcNow().AddDays(-1));
    ValidateTimers();
    EXPECT_FALSE(HasUnlimitedLives());
    // A wait is cut to its full length, here 120 minutes and below 30; measured to the old end
    // time it would be about a day longer.
    EXPECT_EQ(SecondsUntilNextEventTicket(), 2 * kHour);
    EXPECT_EQ(SecondsUntilNextVideoLife(), 30 * kMinute);

    ComeBackAfter(10 * kMinute);
    EXPECT_FALSE(HasUnlimitedLives());
    Clock::Advance(TimeSpan::FromDays(1).TotalSeconds());
    ValidateTimers();
    // The clock now stands 20 minutes after the gift, so 120 - 20 = 100 minutes are left.
    EXPECT_EQ(SecondsUntilUnlimitedLivesRunsOut(), 100 * kMinute);
    Clock::Set(DateTime::UtcNow().AddMinutes(-30));
    EXPECT_FALSE(HasUnlimitedLives()) << "set back within the paid time, it still wins nothing";
}

// Bought while paid time waits for a clock set back, more time joins what waits, and all of it is there once the clock
// is put right; stamped by the clock that is behind, it would all be gone by then.
TEST_F(Lives, UnlimitedLivesBoughtWhileTheClockIsBackAreThereWhenItIsPutRight)
{
    GiveUnlimitedLives(2 * kHour);
    ComeBackAfter(10 * kMinute);
    Clock::Set(DateTime::UtcNow().AddDays(-1));
    ValidateTimers();
    GiveUnlimitedLives(2 * kHour);
    EXPECT_FALSE(HasUnlimitedLives());
    ComeBackAfter(10 * kMinute);
    Clock::Advance(TimeSpan::FromDays(1).TotalSeconds());
    ValidateTimers();
    // Two gifts of 120 minutes, less the 20 minutes that really passed.
    EXPECT_EQ(SecondsUntilUnlimitedLivesRunsOut(), 220 * kMinute);
}

TEST_F(Lives, UnlimitedTicketsEndWithTheirEvent)
{
    EventDefinition event{.EventID = 7};
    EventDefinitions::ActiveEvent = &event;
    GiveUnlimitedEventTickets(7);
    UseEventTicket();
    EXPECT_EQ(playerSave->EventTickets, 3);
    // The gift was for event 7, so once the active event's ID is 8 the next game costs a ticket.
    // Both games are still counted.
    event.EventID = 8;
    UseEventTicket();
    EXPECT_EQ(playerSave->EventTickets, 2);
    EXPECT_EQ(playerSave->Stat_TotalEventGamesPlayed, 2);
}

TEST_F(Lives, TheLuxuryBoatsLivesArriveOneByOneAndOutlastIt)
{
    ActivateLuxuryRescueBoat();
    ComeBackAfter(30 * kMinute);
    EXPECT_EQ(playerSave->Lives, 6);
    EXPECT_FALSE(LuxuryRescueBoatHasExpired());
    ComeBackAfter(30 * 24 * kHour);
    EXPECT_TRUE(LuxuryRescueBoatHasExpired());
    DeactivateLuxuryRescueBoat();
    UseLife();
    ComeBackAfter(kHour);
    // Lives brought by the boat stay, even above the usual five, after it has been deactivated.
    EXPECT_EQ(playerSave->Lives, 7);
    EXPECT_TRUE(playerSave->LuxuryBoatRenewalOfferWaitingToBeSeen);
}

} // namespace
} // namespace Island::Utils
