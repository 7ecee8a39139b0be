/*
 * Plans which kind of level, and with what count, fills each core number that has no design. It
 * walks the numbers once in order, drawing a kind by weight and then a count that steers one of
 * two running totals towards its goal. Designed levels add to the totals too, and a drawn level
 * never shares its objective with the level on either side. The seed is fixed, so the same designs
 * give the same orders.
 */
#include "Itinerary.h"

namespace Campaign {
namespace {

constexpr std::uint64_t kSeed = 20261;

struct Offer {
    Kind What;
    /// A designed level introduces the kind before this.
    int FromLevel;
    int Weight;
    int FewestBrought, MostBrought;
};

// clang-format off
constexpr Offer kOffers[] = {
    {Kind::Rescue,     1, 23, 7, 11},
    {Kind::Mountain,  73,  8, 6,  9},
    {Kind::Beach,      1, 11, 7, 10},
    {Kind::Highlands, 59,  6, 6,  9},
    {Kind::Valuables,  1, 24, 6, 14},
    {Kind::Convoy,    41,  8, 7, 12},
    {Kind::Floating,  45,  7, 6, 10},
    {Kind::Pirates,   31, 13, 8, 12},
    {Kind::Siege,     49,  4, 8, 12},
};
// clang-format on

/// A running total that is steered towards a goal.
struct Tally {
    static constexpr int kReachedAtLevel = 2080;

    /// Leans to the high end of the range while behind, and to the low end while ahead.
    int Draw(const Offer& offer, int levelNumber, Random& random) const
    {
        const int first = random.Next(offer.FewestBrought, offer.MostBrought + 1);
        const int second = random.Next(offer.FewestBrought, offer.MostBrought + 1);
        // The goal grows evenly with the level: at level 208 the survivors should total 12850 *
        // 208 / 2080 = 1285. Below that the higher of the two draws is taken, otherwise the lower.
        return Sum < Goal * levelNumber / kReachedAtLevel ? std::max(first, second) : std::min(first, second);
    }

    int Goal;
    int Sum = 0;
};

Utils::WinCondition ObjectiveOf(Kind kind)
{
    return NewLevel(kind, 1).WinCondition;
}

const Offer& DrawOffer(int levelNumber, Utils::WinCondition before, Utils::WinCondition after, Random& random)
{
    std::vector<const Offer*> lots;
    for (const Offer& offer : kOffers) {
        // From level 1 Rescue, Beach and Valuables are on offer with three different objectives,
        // so two exclusions still leave something to pick.
        if (offer.FromLevel <= levelNumber && ObjectiveOf(offer.What) != before && ObjectiveOf(offer.What) != after)
            lots.insert(lots.end(), offer.Weight, &offer);
    }
    return *random.Pick(lots);
}

} // namespace

std::vector<Order> PlanItinerary(const std::vector<Design>& designs)
{
    std::map<int, LevelPtr> designed;
    for (const Design& design : designs) {
        if (design.Level->LevelGroup == LevelDefinitions::kCoreGroup)
            designed[design.Level->LevelNumber] = design.Level;
    }

    Random random(kSeed);
    Tally survivors{.Goal = 12850};
    Tally valuables{.Goal = 5305};
    const auto tallyOf = [&](Utils::WinCondition objective) -> Tally& {
        return objective == Utils::WinCondition::CollectClues ? valuables : survivors;
    };

    std::vector<Order> orders;
    auto objective = Utils::WinCondition::None;
    for (int number = 1; number <= Utils::LEVEL_CAP; ++number) {
        if (designed.contains(number)) {
            objective = designed[number]->WinCondition;
            tallyOf(objective).Sum += designed[number]->WinConditionSurvivorValue;
            continue;
        }
        // Without a design ahead this repeats the last objective, which is excluded already.
        const auto next = designed.contains(number + 1) ? designed[number + 1]->WinCondition : objective;
        const Offer& offer = DrawOffer(number, objective, next, random);
        objective = ObjectiveOf(offer.What);
        Tally& tally = tallyOf(objective);
        // Draw must see the total before this level's count is added.
        orders.push_back({number, offer.What, tally.Draw(offer, number, random)});
        tally.Sum += orders.back().Count;
    }
    return orders;
}

} // namespace Campaign
