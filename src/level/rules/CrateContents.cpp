/*
 * Chooses what a crate holds and which look a tile gets next. Valuables follow three shared
 * counters, so the kinds stay balanced over a level; endless crates draw at random between extra
 * turns and an item of the active event. GameState::Reset puts the counters back to 0, which
 * starts the sequence again.
 */
#include "level/rules/GameRules.h"
#include "level/rules/GameState.h"
#include "live/EventDefinitions.h"

namespace Island::GameState {
namespace {

using Contents = TileCrate::Contents;
using enum TileCrate::Contents;

constexpr int kEarlyTurns = 26;

// Takes the counter by reference, so choosing a kind and counting it happen in one step.
Contents Counted(Contents contents, int& count)
{
    ++count;
    return contents;
}

/// The three kinds take turns.
Contents NextTouristValuable()
{
    // Ties go to the earlier kind, so from 0, 0, 0 the order is beach bag, flamingo, suitcase, and
    // then the beach bag again.
    if (ValuablesSpawned_Type1 <= std::min(ValuablesSpawned_Type2, ValuablesSpawned_Type3))
        return Counted(Valuable_BeachBag, ValuablesSpawned_Type1);
    if (ValuablesSpawned_Type2 <= ValuablesSpawned_Type3)
        return Counted(Valuable_Flamingo, ValuablesSpawned_Type2);
    return Counted(Valuable_Suitcase, ValuablesSpawned_Type3);
}

/// Every other one is luggage, and both rarer kinds are seen before either is repeated.
Contents NextSurvivorValuable()
{
    int& luggage = ValuablesSpawned_Type1;
    int& piggyBanks = ValuablesSpawned_Type2;
    int& moneyBags = ValuablesSpawned_Type3;
    // From zero this gives luggage, piggy bank, luggage, money bag. After that, each turn of the
    // rarer kinds is drawn at random.
    if (luggage <= piggyBanks + moneyBags)
        return Counted(Valuable_Luggage, luggage);
    // The random number is drawn only once both rarer kinds have been counted.
    if (piggyBanks == 0 || (moneyBags > 0 && Utils::random.NextDouble() <= 0.5))
        return Counted(Valuable_PiggyBank, piggyBanks);
    return Counted(Valuable_MoneyBag, moneyBags);
}

/// It dwindles, so that an endless level does end.
double ChanceOfExtraTurns()
{
    if (TurnsCompleted() == 0)
        return 0.2;
    // 0.1 holds for turns 1 to 25, and 0.07 from turn 26 on.
    return TurnsCompleted() < kEarlyTurns ? 0.1 : 0.07;
}

Contents RandomEventItem(EventDefinitions::EventType event)
{
    using enum EventDefinitions::EventType;
    // Static, so the table is built once, on the first call.
    static const std::map<EventDefinitions::EventType, std::vector<Contents>> items = {
        {BirthdayRescue, {Endless_BdayPresent1, Endless_BdayPresent2, Endless_BdayPresent3}},
        {PresentRescue, {Endless_Present1, Endless_Present2, Endless_Present3}},
        {BeachBallRescue,
         {Endless_BeachBall1, Endless_BeachBall2, Endless_BeachBall3, Endless_BeachBall4, Endless_BeachBall4}},
        {PicnicRescue, {Endless_PicnicBasket1, Endless_PicnicBasket2, Endless_PicnicBasket3, Endless_PicnicBasket4}},
        {HalloweenRescue, {Endless_Pumpkin1, Endless_Pumpkin2, Endless_Pumpkin3}},
        {TreasureRescue, {Endless_TreasureCrown, Endless_TreasureEgg, Endless_TreasureBottle, Endless_TreasureMap}},
        {LoveRescue, {Endless_ChocolatesPink, Endless_ChocolatesRed, Endless_ChocolatesYellow}},
    };
    const auto found = items.find(event);
    // An event without a row gets the first picnic basket.
    return found == items.end() ? Endless_PicnicBasket1 : Utils::random.Pick(found->second);
}

} // namespace

int GetNextTileVariation(int max)
{
    // With a max of 3 it gives 1, 2, 3, 1. The last value is shared between calls, so one left at
    // or above a smaller max starts over at 1.
    LastTileVariation = LastTileVariation < max ? LastTileVariation + 1 : 1;
    return LastTileVariation;
}

Contents GetRandomValuableCrateContents()
{
    return GameRules::IsDailyChallengeLevel ? NextTouristValuable() : NextSurvivorValuable();
}

Contents GetRandomEndlessCrateContents()
{
    // Extra turns are drawn first; the event items share what chance remains.
    if (Utils::random.NextDouble() <= ChanceOfExtraTurns())
        return Endless_ExtraTurns;
    return RandomEventItem(EventDefinitions::GetActiveEventType());
}

} // namespace Island::GameState
