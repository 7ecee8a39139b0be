/*
 * Moves a manual clock through days and checks which offers the shop gives, holds back and ends.
 * The fixture puts a high level into the shared save, and results are read back from that save,
 * from the offers on show and from the statics in Utils. Giving an offer uses up its day, so a
 * test that wants another one must pass time first. Later steps rely on the save and clock that
 * earlier steps left behind.
 */
#include "shop/offers/Offers.h"

#include "engine/core/Clock.h"
#include "live/EventDefinitions.h"
#include "progress/PlayerSave.h"
#include "progress/purchases/PurchaseHistory.h"
#include "progress/purchases/Purchases.h"
#include "shop/offers/Trader.h"

#include <gtest/gtest.h>

namespace Island::IAPDefinitions {
namespace {

using enum ProductType;
using Products = std::vector<ProductType>;

/// A player far enough for every kind of offer.
class Offers : public testing::Test {
protected:
    Offers()
    {
        Clock::MakeManual();
        Clock::Set(DateTime(2025, 1, 5, 9));
        Save().LevelProgress[PlayerSave::kCoreLevelGroup] = 30;
    }

    static PlayerSave& Save() { return *Utils::playerSave; }
    static void PassDays(double days) { Clock::Set(DateTime::UtcNow().AddDays(days)); }

    /// The main products of so many visits, each a little over a day after the last.
    static Products Visit(int times)
    {
        Products seen;
        // The clock moves after each look, so the first visit is at the present time and the clock
        // ends 1.001 days past the last one. The extra 0.001 day, about 86 seconds, keeps visits
        // clear of the exact one-day mark.
        for (int i = 0; i < times; ++i, PassDays(1.001))
            seen.push_back(SetupNextOfferIfReady(false) ? Save().CurrentOffer : None);
        return seen;
    }

    static Products OnOffer()
    {
        Products types;
        for (const IAPDefinition* row : GetCurrentOffers())
            types.push_back(row->ProductType);
        return types;
    }

    static void Buy(ProductType type) { ClearThePurchasedOffer(GetIAPDefinition(type)->ProductID, true); }
};

TEST_F(Offers, FollowTheirOrderAndSkipWhatIsOwned)
{
    Save().UnlockIslandTileDetail(HomeIslandDefinitions::TileDetail::Moonflower);
    Save().UnlockIslandTileDetail(HomeIslandDefinitions::TileDetail::HanokHouse);
    Utils::Diamonds = 12000;
    EXPECT_EQ(Visit(7),
              (Products{LargeMayorsBundle, CherryBlossomMinkaBundle_LargeDisplay, StarflowerBundle, MansionBundle,
                        OakTreeLogCabinBundle_LargeDisplay, MayorsBundle, CherryBlossomMinkaBundle}));

    EXPECT_FALSE(IsIAPOfferAllowed(TraderBundle));
    IAPManager::UpdatePurchaseLog(GetIAPDefinition(Trader)->ProductID, true, true);
    EXPECT_TRUE(IsIAPOfferAllowed(TraderBundle));
}

TEST_F(Offers, AYearBringsEveryKindAndNoneTooOften)
{
    Save().CurrentSession.LevelsAttempted = 1;
    std::set<ProductType> seen;
    std::map<ProductType, int> lastDay;
    // 360 steps of 1.001 days run from 5 January to 30 December 2025, so the December bundle gets
    // its turn.
    for (int day = 0; day < 360; ++day, PassDays(1.001)) {
        EventDefinitions::SetActiveEvent(0);
        Save().LuxuryBoatRenewalOfferWaitingToBeSeen = day == 100;
        if (SetupMaxLivesRenewalOfferIfReady()) {
            seen.insert(GetCurrentMaxLivesOffer(false)->ProductType);
            EXPECT_TRUE(IsMaxLivesRenewalOfferTheMostRecentOffer());
        }
        const bool foreseen = SetupNextOfferIfReady(true);
        // The call with true has to come first, because the call with false gives the offer and so
        // changes the answer.
        ASSERT_EQ(SetupNextOfferIfReady(false), foreseen) << day;
        ASSERT_TRUE(foreseen || day == 100) << day;
        std::ranges::copy(OnOffer(), std::inserter(seen, seen.end()));

        // The manual clock stands still within a step, so the two dates match only when a main
        // offer was given on this very step.
        if (Save().CurrentOfferGivenDate != DateTime::UtcNow())
            continue;
        ASSERT_NE(day, 100) << "the renewal has its day to itself";
        const ProductType product = Save().CurrentOffer;
        if (product == HolidayBundle) {
            EXPECT_EQ(DateTime::Now().Month(), 12);
        } else if (lastDay.contains(product)) {
            // A product given at step 10 may return at step 15 at the earliest. HolidayBundle is
            // exempt, since it can return after two.
            EXPECT_GE(day - lastDay[product], 5) << EnumName(product);
        }
        lastDay[product] = day;
    }
    Products expected{HolidayBundle, PenguinLodge, UnlimitedEventTickets_LargeDisplay, LuxuryRescueBoatRenewal};
    std::ranges::copy(FlowerOrder, std::back_inserter(expected));
    std::ranges::remove_copy(OfferOrder, std::back_inserter(expected), AnyFlowerBundle);
    for (const ProductType type : expected)
        EXPECT_TRUE(seen.contains(type)) << EnumName(type);
}

TEST_F(Offers, TheHolidayBundleAlternatesThreeTimesAndThenComesEveryFourthDay)
{
    Save().SeenLargeMayorsBundle = true;
    Clock::Set(DateTime(2025, 12, 1, 9));
    std::string pattern;
    // The hits are visits 0, 2, 4, 8 and 12, which fall on 1, 3, 5, 9 and 13 December.
    for (const ProductType type : Visit(13))
        pattern += type == HolidayBundle ? 'H' : '.';
    EXPECT_EQ(pattern, "H.H.H...H...H");
}

TEST_F(Offers, ADamagedIndexStartsTheRotationAgain)
{
    Save().SeenLargeMayorsBundle = true;
    for (const int index : {-2, INT32_MIN, 15, INT32_MAX}) {
        Save().LastOfferIndex = Save().LastFlowerOfferIndex = index;
        EXPECT_EQ(Visit(2), (Products{OfferOrder[0], FlowerOrder[0]})) << index;
        // With the two visits this puts 7.002 days between rounds. Without it the same products
        // would be due again after 2.002 days, inside the gap of five that the year test demands.
        PassDays(5);
    }
}

TEST_F(Offers, AnOfferEndsWithItsLastProductAndTheNextStillWaitsItsDay)
{
    ASSERT_TRUE(SetupNextOfferIfReady(false));
    Buy(SpecialMediumBundle);
    Buy(Diamonds1);
    EXPECT_EQ(OnOffer(), (Products{LargeMayorsBundle, SpecialSmallBundle}));
    Buy(LargeMayorsBundle);
    EXPECT_TRUE(IsThereAnActiveOffer());
    EXPECT_EQ(Save().PreviousOffer, LargeMayorsBundle);
    Buy(SpecialSmallBundle);
    EXPECT_FALSE(IsThereAnActiveOffer());
    // No time has passed since the first offer, so buying it out does not bring the next one
    // forward.
    EXPECT_FALSE(SetupNextOfferIfReady(false));
}

TEST_F(Offers, TheTraderDeliversOnceADayAndAMissedDayIsLost)
{
    const DateTime bought = DateTime::UtcNow();
    Utils::IAP_TraderEndDate = bought.AddDays(31).Ticks();
    // The last collection lies before the purchase, so the first delivery is due at once.
    Utils::IAP_TraderLastCollectionDate = bought.AddSeconds(-1).Ticks();
    const std::pair<double, bool> attempts[] = {{0, true},    {0.9, false}, {2.5, true},   {2.6, false},
                                                {3.01, true}, {30.5, true}, {30.6, false}, {31.01, false}};
    // Days count from the moment of purchase, not from the last collection: 3.01 delivers though
    // 2.5 did so only half a day before, while 2.6 is still in the same day as 2.5.
    for (const auto& [day, delivers] : attempts) {
        Clock::Set(bought.AddDays(day));
        EXPECT_EQ(Utils::AreTraderDiamondsReady(), delivers) << day;
        EXPECT_EQ(Utils::MarkTraderDiamondsCollected(), delivers) << day;
    }
    // Deliveries at 0, 2.5, 3.01 and 30.5 make four; the days between them are not made up.
    EXPECT_EQ(Save().Stat_TraderCollectionDayNumber, 4);
}

} // namespace
} // namespace Island::IAPDefinitions
