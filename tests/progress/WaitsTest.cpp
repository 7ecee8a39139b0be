/*
 * Checks that a device clock set back neither lengthens a wait nor shortens time given to the
 * player. Two tables describe the cases through the same functions: start the span as the game
 * does, tell its length, and tell whether it is over. Each test runs its table on a manual clock,
 * calls ValidateTimers after the clock goes back, and then probes one second before the expected
 * end and at the end itself.
 */
#include "progress/Waits.h"

#include "engine/core/Clock.h"
#include "island/balloon/BalloonOfferScreen.h"
#include "progress/Lives.h"
#include "progress/PlayerSave.h"
#include "progress/purchases/Purchases.h"
#include "shop/offers/Offers.h"
#include "shop/offers/Trader.h"
#include "shop/page/DailyVideoPanel.h"
#include "survivors/Mission.h"

#include <gtest/gtest.h>

#include <functional>

namespace Island::Utils {
namespace {

using IAPDefinitions::ProductType;

constexpr double kMinute = 60;
constexpr double kHour = 60 * kMinute;
constexpr double kDay = 24 * kHour;

// Looks the record up at each call, so the lambdas in the tables, which are built once, act on the
// save of the moment.
PlayerSave& Save()
{
    return *playerSave;
}

// A time equal to now counts as past, so a wait of 60 seconds is over after exactly 60.
bool IsPast(DateTime time)
{
    return time <= DateTime::UtcNow();
}

/// A wait as the game starts it, how long it is, and whether it is over.
struct Wait {
    const char* Name;
    std::function<void()> Start;
    // A function, so that the length is worked out when a test asks and not when the static table
    // is built.
    std::function<double()> Seconds;
    std::function<bool()> IsOver;
};

// A length of 0 belongs to a date that only records a moment; after the clock goes back it must
// not be left in the future. In the offer's row the last argument, 72 hours, is the wait of three
// days until the next offer.
const std::vector<Wait>& AllWaits()
{
    static const std::vector<Wait> waits{
        {"the shop's video",
         [] { Save().NextDailyRewardVideoAd = DateTime::UtcNow().AddMinutes(DailyVideoPanel::CooldownMinutes()); },
         [] { return DailyVideoPanel::CooldownMinutes() * kMinute; }, DailyVideoPanel::IsDailyRewardTimerReady},
        {"the last sight of the shop's badge for its video",
         [] { Save().DailyRewardBadgeSeenDate = DateTime::UtcNow(); }, [] { return 0.0; },
         [] { return IsPast(Save().DailyRewardBadgeSeenDate); }},
        {"the trader's next delivery",
         [] {
             IAP_TraderEndDate = DateTime::UtcNow().AddDays(31).Ticks();
             // One second in the past is enough for a delivery to be ready. Collecting it then
             // succeeds and begins the wait of a day.
             IAP_TraderLastCollectionDate = DateTime::UtcNow().AddSeconds(-1).Ticks();
             ASSERT_TRUE(MarkTraderDiamondsCollected());
         },
         [] { return kDay; }, AreTraderDiamondsReady},
        {"the balloon's rest", [] { Save().LastBalloonOfferDate = DateTime::UtcNow(); },
         [] { return BalloonOfferScreen::CooldownMinutes() * kMinute; },
         [] { return IsPast(Save().LastBalloonOfferDate.AddMinutes(BalloonOfferScreen::CooldownMinutes())); }},
        {"the next offer", [] { IAPDefinitions::SetNewOffer(0, {ProductType::MayorsBundle}, 24, 48, 72); },
         [] { return 3 * kDay; }, [] { return IsPast(Save().NextOfferShowDate); }},
        {"a product's rest between offers",
         [] { IAPDefinitions::SetLastOfferDate(ProductType::HolidayBundle, DateTime::UtcNow()); },
         [] { return 10 * kDay; },
         [] { return IAPDefinitions::CheckMinimumDaysSinceLastOffer(ProductType::HolidayBundle, 10); }},
        {"the missions' rest",
         [] { Save().NextAllowedMissionTime = DateTime::UtcNow().AddHours(MISSION_COOLDOWN_HOURS); },
         [] { return MISSION_COOLDOWN_HOURS * kHour; }, [] { return IsPast(Save().NextAllowedMissionTime); }},
        {"the rating question's rest", [] { Save().Rate_DateTimeAtLastPrompt = DateTime::UtcNow(); },
         [] { return 0.0; }, [] { return IsPast(Save().Rate_DateTimeAtLastPrompt); }},
    };
    return waits;
}

/// Time given to the player, as the game gives it, how long it is, and whether it is over.
const std::vector<Wait>& AllGivenSpans()
{
    // The offer is started with the same call as in the table of waits, but here its first span
    // counts: the 24 hours for which it can be bought.
    static const std::vector<Wait> spans{
        {"an offer's end", [] { IAPDefinitions::SetNewOffer(0, {ProductType::MayorsBundle}, 24, 48, 72); },
         [] { return kDay; }, [] { return IsPast(IAPDefinitions::GetOfferExpiryDateTime(ProductType::MayorsBundle)); }},
        {"the luxury boat's renewal offer",
         [] {
             Save().LuxuryBoatRenewalOfferWaitingToBeSeen = true;
             // A failed assertion leaves only this lambda, and the test goes on with the row, so
             // its later checks may fail as well.
             ASSERT_TRUE(IAPDefinitions::SetupMaxLivesRenewalOfferIfReady());
         },
         [] { return kDay; }, [] { return !IAPDefinitions::IsMaxLivesRenewalOfferAvailable(); }},
        {"a mission's end", [] { Save().ActiveMissions = {std::make_shared<Mission>()}; },
         [] { return Mission::kDays * kDay; }, [] { return !Save().ActiveMissions.front()->IsActive(); }},
    };
    return spans;
}

TEST(Waits, SettingTheClockBackLeavesEveryWaitNoLongerThanItIs)
{
    const DateTime today(2026, 3, 4, 12, 0, 0, DateTimeKind::Utc);
    // Two days is longer than some of the waits and shorter than others, such as the ten days of a
    // product's rest. The step to 1970 puts the stored dates decades ahead.
    const DateTime backTo[] = {today.AddDays(-2), DateTime(1970, 1, 1, 0, 0, 0, DateTimeKind::Utc)};
    Clock::MakeManual();
    for (const Wait& wait : AllWaits()) {
        for (const DateTime back : backTo) {
            *playerSave = PlayerSave();
            Clock::Set(today);
            wait.Start();
            Clock::Set(back);
            // Must shorten what is now too far ahead. The trader's delivery, due on 5 March at
            // 12:00, would be three days off once the clock shows 2 March at 12:00. It has to come
            // after one day, on 3 March at 12:00, and not a second sooner.
            ValidateTimers();
            const std::string what = fmt::format("{}, the clock put back to {}", wait.Name, back.ToIsoString());
            // A wait of length 0 has no moment before its end to probe, so only the check after
            // one second applies.
            if (wait.Seconds() > 1) {
                Clock::Advance(wait.Seconds() - 1);
                EXPECT_FALSE(wait.IsOver()) << what << ": over too soon";
            }
            Clock::Advance(1);
            EXPECT_TRUE(wait.IsOver()) << what;
        }
    }
    // The clock is shared by the whole process, so it is handed back for the tests that follow.
    Clock::Reset();
}

// What was given for a time keeps all of it when the clock is set back and put right again.
TEST(Waits, AClockSetBackAndPutRightTakesNoGivenTime)
{
    const DateTime today(2026, 3, 4, 12, 0, 0, DateTimeKind::Utc);
    Clock::MakeManual();
    for (const Wait& span : AllGivenSpans()) {
        *playerSave = PlayerSave();
        Clock::Set(today);
        span.Start();
        Clock::Set(today.AddDays(-2));
        // Must not cut the span for good. An offer that ends on 5 March at 12:00, trimmed to a day
        // from 2 March, would end on 3 March and be over as soon as the clock is put right.
        ValidateTimers();
        Clock::Set(today.AddMinutes(1));
        ValidateTimers();
        // Counted from the original start, so the minute that has already passed is part of the
        // span and not added to it.
        Clock::Set(today.AddSeconds(span.Seconds() - 1));
        EXPECT_FALSE(span.IsOver()) << span.Name;
        Clock::Advance(1);
        EXPECT_TRUE(span.IsOver()) << span.Name;
    }
    Clock::Reset();
}

} // namespace
} // namespace Island::Utils
