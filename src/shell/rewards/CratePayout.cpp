/*
 * Looks up a crate's diamonds in one table, by odds, by what the level has paid and by a roll.
 */
#include "shell/rewards/CratePayout.h"

#include <algorithm>
#include <limits>

namespace Island {
namespace {

constexpr int kAny = std::numeric_limits<int>::max();

struct Prize {
    CrateOdds Odds;
    int MostEarned;
    double HighestRoll;
    int Diamonds;
};

// The first row that fits pays.
// clang-format off
constexpr Prize kPrizes[] = {
    {CrateOdds::Ordinary,     0,    1,    25},
    {CrateOdds::Ordinary,     25,   0.25, 5},
    {CrateOdds::Ordinary,     25,   0.75, 10},
    {CrateOdds::Ordinary,     25,   1,    15},
    {CrateOdds::Ordinary,     40,   0.5,  5},
    {CrateOdds::Ordinary,     40,   1,    10},
    {CrateOdds::Ordinary,     kAny, 1,    5},

    {CrateOdds::Lean,         0,    1,    15},
    {CrateOdds::Lean,         15,   0.25, 5},
    {CrateOdds::Lean,         15,   0.75, 10},
    {CrateOdds::Lean,         15,   1,    15},
    {CrateOdds::Lean,         30,   0.5,  5},
    {CrateOdds::Lean,         30,   1,    10},
    {CrateOdds::Lean,         kAny, 1,    5},

    {CrateOdds::Subscription, kAny, 0.5,  25},
    {CrateOdds::Subscription, kAny, 0.85, 35},
    {CrateOdds::Subscription, kAny, 1,    50},
};
// clang-format on

} // namespace

// For Ordinary odds with 30 earned and a roll of 0.6, the rows for 0 and 25 are passed over, 40
// with 0.5 fails on the roll, and 40 with 1 pays 10.
int CratePayout(CrateOdds odds, int earnedInLevel, double roll)
{
    const auto fits = [&](const Prize& prize) {
        return prize.Odds == odds && earnedInLevel <= prize.MostEarned && roll <= prize.HighestRoll;
    };
    // Dereferenced unchecked: each odds needs a last row of kAny and 1, and the roll must not
    // exceed 1. Within one odds, keep the limits rising, or an earlier row hides a later one.
    return std::ranges::find_if(kPrizes, fits)->Diamonds;
}

} // namespace Island
