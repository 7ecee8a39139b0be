/*
 * Checks a table of crate payouts: the odds, the diamonds already earned and a roll below 1 go in,
 * and the exact number of diamonds must come out.
 */
#include "shell/rewards/CratePayout.h"

#include <gtest/gtest.h>

namespace Island {

TEST(CratePayout, ShrinksAsTheLevelPaysMore)
{
    using enum CrateOdds;
    // Neighbouring rows pin the thresholds: with 25 earned, a roll of 0.75 pays 10 and 0.76 pays
    // 15.
    const struct {
        CrateOdds Odds;
        int Earned;
        double Roll;
        int Diamonds;
    } cases[] = {
        {Ordinary, 0, 0, 25},        {Ordinary, 1, 0.25, 5},        {Ordinary, 25, 0.75, 10},
        {Ordinary, 25, 0.76, 15},    {Ordinary, 26, 0.5, 5},        {Ordinary, 40, 0.99, 10},
        {Ordinary, 41, 0.99, 5},     {Lean, 0, 0.99, 15},           {Lean, 15, 0.99, 15},
        {Lean, 16, 0.99, 10},        {Lean, 31, 0.99, 5},           {Subscription, 0, 0.49, 25},
        {Subscription, 0, 0.84, 35}, {Subscription, 500, 0.99, 50},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CratePayout(c.Odds, c.Earned, c.Roll), c.Diamonds) << c.Earned << " earned, roll " << c.Roll;
}

} // namespace Island
