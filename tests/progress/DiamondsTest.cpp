/*
 * Checks how diamonds are added, spent, reported and priced. Adding and spending work on a global
 * balance and also update GameState, the player's statistics and the analytics log, so one call is
 * checked through several of these. Tests that read events start the log first.
 */
#include "progress/Diamonds.h"

#include "level/rules/GameState.h"
#include "progress/PlayerSave.h"
#include "support/AnalyticsLog.h"

namespace Island::Utils {
namespace {

using namespace Testing;

TEST(DiamondBalance, OnlyDiamondsEarnedInPlayCountForTheAttempt)
{
    StartAnalytics();
    AddDiamonds(10, DiamondSource::Earned);
    AddDiamonds(5, DiamondSource::Earned_Bonus);
    AddDiamonds(100, DiamondSource::Trader);
    AddDiamonds(-3, DiamondSource::Earned);
    // The addition of -3 is refused, so 10 + 5 + 100 leaves 115. DiamondsEarnt counts neither the
    // bonus nor the trader.
    EXPECT_EQ(Diamonds, 115);
    EXPECT_EQ(GameState::DiamondsEarnt, 10);
    EXPECT_EQ(playerSave->CurrentCoreLevelStats.DiamondsEarned, 15);
    EXPECT_EQ(playerSave->Stat_DiamondsFromTraderResets, 100);
    EXPECT_EQ(TakeEvents().size(), 1u);
}

TEST(DiamondBalance, NeitherOverflowsNorGoesIntoDebt)
{
    AddDiamonds(INT_MAX - 1, DiamondSource::Bought);
    AddDiamonds(1000, DiamondSource::Bought);
    EXPECT_EQ(Diamonds, INT_MAX);
    EXPECT_EQ(playerSave->Stat_DiamondsBought, INT_MAX);

    Diamonds = 500;
    EXPECT_FALSE(SpendDiamonds(501, DiamondSpendType::Continue));
    EXPECT_FALSE(SpendDiamonds(-1, DiamondSpendType::Continue));
    EXPECT_TRUE(SpendDiamonds(500, DiamondSpendType::Continue));
    EXPECT_EQ(Diamonds, 0);
    EXPECT_EQ(GameState::ContinuesUsed, 1);
}

TEST(DiamondBalance, EachPaymentReportsAtMostOneMilestone)
{
    StartAnalytics();
    Diamonds = 100'000;
    SpendDiamonds(300, DiamondSpendType::PowerUp);
    SpendDiamonds(125, DiamondSpendType::Continue);
    SpendDiamonds(575, DiamondSpendType::BuildingUnlock);
    SpendDiamonds(24'000, DiamondSpendType::EventTickets);
    SpendDiamonds(1, DiamondSpendType::Lives);
    // Shares are percentages of all that was spent: 125 of 1000 is 12.5, written 12, and 575 is
    // 57.5, written 58. The payment of 24,000 jumps to 25,000 in total yet reports only 5000.
    EXPECT_EQ(TakeEvents("Diamonds_Spent"), (Lines{"Diamonds_Spent_1000 Powers=30 Continues=12 Lives=0 Cosmetics=58",
                                                   "Diamonds_Spent_5000 Powers=1 Continues=0 Lives=0 Cosmetics=2"}));
}

TEST(DiamondBalance, EachPriceIsRoundedDownBeforeItIsMultiplied)
{
    EXPECT_EQ(GetDiamondValue(1, 1, 1, 1, 1, 1), 2516);
    MAX_LIVES = 8;
    // That is 372 + 798 = 1170: a fraction is dropped from the price of one, before the count
    // multiplies it.
    EXPECT_EQ(GetDiamondValue(4, 0, 3, 0, 0, 0), 4 * 93 + 3 * 266);
}

} // namespace
} // namespace Island::Utils
