/*
 * Changes the diamond balance and keeps the player's statistics in step with it. A gain or payment
 * finds its statistics in a table from source or purpose to a field of the save, and listeners are
 * told once the balance has changed. Payments also feed a running total, and passing a milestone
 * in it logs how the spending was divided. Balance and save are shared globals, so the save must
 * exist before a gain is counted or a payment made.
 */
#include "progress/Diamonds.h"

#include "foundation/sound/SoundManager.h"
#include "level/rules/GameRules.h"
#include "level/rules/GameState.h"
#include "match/powers/PowerUpRules.h"
#include "progress/PlayerSave.h"
#include "progress/Saturating.h"
#include "services/KestruneUtils.h"

namespace Island::Utils {
namespace {

using Statistic = int PlayerSave::*;

// Sources and fields need not pair up one to one. Earned and Earned_Bonus share a field, while
// Trader has two rows, so a gain of 5 from it adds 5 to both fields. A source without a row is not
// counted here.
constexpr std::pair<DiamondSource, Statistic> kGainStatistics[] = {
    {DiamondSource::Bought, &PlayerSave::Stat_DiamondsBought},
    {DiamondSource::Earned, &PlayerSave::Stat_DiamondsEarned},
    {DiamondSource::Earned_Bonus, &PlayerSave::Stat_DiamondsEarned},
    {DiamondSource::VideoAd, &PlayerSave::Stat_DiamondsFromVideoAds},
    {DiamondSource::Trader, &PlayerSave::Stat_DiamondsFromTrader},
    {DiamondSource::Trader, &PlayerSave::Stat_DiamondsFromTraderResets},
    {DiamondSource::Jeweller, &PlayerSave::Stat_DiamondsFromJeweller},
    {DiamondSource::Mission, &PlayerSave::Stat_DiamondsFromMissions},
    {DiamondSource::Event, &PlayerSave::Stat_DiamondsFromEvents},
    {DiamondSource::BalloonFreeOffer, &PlayerSave::Stat_DiamondsFromBalloonFreeOffer},
    {DiamondSource::BalloonAdOffer, &PlayerSave::Stat_DiamondsFromBalloonAdOffer},
    {DiamondSource::DailyChallenge, &PlayerSave::Stat_DiamondsFromDailyChallenge},
};

constexpr std::pair<DiamondSpendType, Statistic> kSpendStatistics[] = {
    {DiamondSpendType::Lives, &PlayerSave::Stat_DiamondsSpentOnLives},
    {DiamondSpendType::Continue, &PlayerSave::Stat_DiamondsSpentOnContinues},
    {DiamondSpendType::PowerUp, &PlayerSave::Stat_DiamondsSpentOnPowers},
    {DiamondSpendType::BuildingUnlock, &PlayerSave::Stat_DiamondsSpentOnCosmetics},
    {DiamondSpendType::EventTickets, &PlayerSave::Stat_DiamondsSpentOnEventTickets},
    {DiamondSpendType::DailyChallenge, &PlayerSave::Stat_DiamondsSpentOnDailyChallenge},
};

// Must stay in ascending order, because upper_bound searches it by halves.
constexpr int kSpendMilestones[] = {1000, 5000, 20'000, 50'000, 200'000};
constexpr int kPowerUpsPerPurchase = 3;

// A player is offered triple diamonds only above both of these.
constexpr int kTripleOfferVideoPercent = 20;
constexpr int kTripleOfferSecondsPlayed = 6 * 60 * 60;

template <class Table, class Key>
void AddToStatistics(const Table& table, Key key, int amount)
{
    // Goes on after a match, since a key may have more than one row.
    for (const auto& [rowKey, statistic] : table)
        if (rowKey == key)
            SaturatingAdd((*playerSave).*statistic, amount);
}

void LogBought(std::string_view eventName)
{
    KestruneUtils::LogEvent(eventName, "Level_Number", playerSave->Stat_LastLevelPlayed, false, true);
}

void CountContinue()
{
    // One continue is counted in three places: the whole save, the game state and the current
    // level's statistics. A level that is none of the three kinds below is counted but not logged.
    ++playerSave->Stat_TotalContinuesUsed;
    ++GameState::ContinuesUsed;
    ++playerSave->GetLevelStats().ContinuesUsed;
    if (GameRules::IsCoreLevel())
        LogBought("Bought_Continue");
    else if (GameRules::IsTouristLevel())
        LogBought("Bought_Continue_Tourist");
    else if (GameRules::IsEventLevel())
        LogBought("Bought_Continue_Event");
}

void LogDiamondSpendEvent(int milestone)
{
    const PlayerSave& save = *playerSave;
    // The total cannot be 0 here, because a milestone has just been reached. 250 of 1000 gives 25.
    // The shares sent may add up to less than 100, since spending on event tickets and daily
    // challenges is not among them.
    const auto percent = [&](int spent) { return RoundToInt(spent * 100.0 / save.Stat_TotalDiamondsSpent); };
    KestruneUtils::LogEvent(fmt::format("Diamonds_Spent_{}", milestone),
                            {{"Powers", percent(save.Stat_DiamondsSpentOnPowers)},
                             {"Continues", percent(save.Stat_DiamondsSpentOnContinues)},
                             {"Lives", percent(save.Stat_DiamondsSpentOnLives)},
                             {"Cosmetics", percent(save.Stat_DiamondsSpentOnCosmetics)}},
                            false, true);
}

/// Of several milestones passed in one payment, only the lowest is reported.
void TestDiamondsSpentAnalyticsEvent(int amountJustSpent)
{
    const int total = playerSave->Stat_TotalDiamondsSpent;
    // Looks for the first milestone above the total before this payment. Paying 300 at 900 finds
    // 1000, and the new total of 1200 reaches it. Paying at exactly 1000 finds 5000, so a
    // milestone that was hit exactly is not logged again by the next payment.
    const int* next = std::ranges::upper_bound(kSpendMilestones, total - amountJustSpent);
    if (next != std::end(kSpendMilestones) && total >= *next)
        LogDiamondSpendEvent(*next);
}

} // namespace

void AddDiamonds(int amount, DiamondSource source, float uiUpdateDelay)
{
    if (amount <= 0)
        return;
    // A restored amount replaces the balance instead of adding to it, and it is not a gain: no
    // statistics, no sound and no event.
    if (source == DiamondSource::Restored) {
        Diamonds = amount;
        return;
    }

    AddToStatistics(kGainStatistics, source, amount);
    if (source == DiamondSource::Earned || source == DiamondSource::Earned_Bonus)
        SaturatingAdd(playerSave->GetLevelStats().DiamondsEarned, amount);
    // A bonus counts towards the level's diamonds above, but not towards the game state's count or
    // the earnings event.
    if (source == DiamondSource::Earned) {
        SaturatingAdd(GameState::DiamondsEarnt, amount);
        KestruneUtils::LogSpecialAnalyticsEvent_EarnCurrency(amount);
    }

    Diamonds = SaturatingSum(Diamonds, amount);
    if (soundManager)
        soundManager->PlaySound(SoundManager::EffectType::Gold);
    // Raised after the balance has changed, so that listeners read the new one.
    DiamondBalanceChanged.Raise(uiUpdateDelay);
}

bool SpendDiamonds(int amount, DiamondSpendType purchaseType)
{
    // Paying the whole balance is allowed and leaves 0. An amount of 0 passes too, and still
    // counts as a purchase in what follows.
    if (amount < 0 || Diamonds < amount)
        return false;
    Diamonds -= amount;

    AddToStatistics(kSpendStatistics, purchaseType, amount);
    if (purchaseType == DiamondSpendType::Lives) {
        ++playerSave->Stat_TotalLivesBought;
        LogBought("Bought_Lives");
    } else if (purchaseType == DiamondSpendType::Continue) {
        CountContinue();
    }

    // Has to come before the milestone test, which takes the amount off this total again to learn
    // where it stood before.
    SaturatingAdd(playerSave->Stat_TotalDiamondsSpent, amount);
    KestruneUtils::LogSpecialAnalyticsEvent_SpendCurrency(amount);
    TestDiamondsSpentAnalyticsEvent(amount);
    DiamondBalanceChanged.Raise(0);
    return true;
}

int GetDiamondValue(int lives, int continues, int dynamite, int shuffle, int rocket, int magnet)
{
    // The 64-bit count makes the product 64-bit as well, so large counts do not overflow before
    // they reach the sum.
    const auto worth = [](std::int64_t count, int each) { return count * each; };
    // The cost covers a pack of three and the fraction is lost: a pack at 100 makes one worth 33,
    // and three of them 99.
    const auto priceOfOne = [](SpecialPowerType type) { return GetSpecialCost(type) / kPowerUpsPerPurchase; };
    // A life is worth its share of a full refill, so its worth changes when the luxury boat
    // changes MAX_LIVES.
    return SaturatingSum(
        worth(lives, REFILL_LIVES_COST / MAX_LIVES), worth(continues, CONTINUE_COST),
        worth(dynamite, priceOfOne(SpecialPowerType::Dynamite)), worth(shuffle, priceOfOne(SpecialPowerType::Shuffle)),
        worth(rocket, priceOfOne(SpecialPowerType::Rocket)), worth(magnet, priceOfOne(SpecialPowerType::Magnet)));
}

bool AllowTripleDiamonds()
{
    // Both limits are exclusive: exactly 20 percent, or exactly six hours (21600 seconds), is not
    // enough. A single entry in the purchase history rules the offer out.
    return playerSave->PurchaseHistory.empty() && playerSave->Stat_DoubleDiamondsPercent() > kTripleOfferVideoPercent &&
           playerSave->Stat_SecondsPlayed > kTripleOfferSecondsPlayed;
}

} // namespace Island::Utils
