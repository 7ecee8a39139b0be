/*
 * Adds a new purchase to the statistics of the player and the level, then reports it as a series
 * of events. Counting comes first because the events read the totals: the very first purchase is
 * reported as number 1, with its own price in the spend. Times_Purchased is taken from the
 * purchase history, so the entry must be there before LogPurchaseEvent runs.
 */
#include "engine/core/Strings.h"
#include "progress/PlayerSave.h"
#include "progress/purchases/PurchaseHistory.h"
#include "services/KestruneUtils.h"
#include "shell/Game_UI.h"
#include "shop/IAPManager.h"
#include "shop/page/ShopScreen.h"

namespace Island::IAPManager {
namespace {

using KestruneUtils::LogEvent;
using KestruneUtils::Parameters;

constexpr int kFirstTouristLevel = 100'000;
constexpr int kLastTouristLevel = 199'999;
constexpr int kLastPurchaseWithOwnEvent = 10;

void CountPurchase(PlayerSave& save, double price)
{
    ++save.Stat_TotalPurchasesMade;
    save.Stat_TotalDollarsSpent += price;
    // Held by reference, so that the two additions below reach the stored level statistics.
    PlayerSave_LevelStats& stats = save.GetLevelStats();
    ++stats.IAPsBought;
    stats.TotalIAPsValue += price;
}

/// Where the player stood when buying.
Parameters Circumstances(const PlayerSave& save)
{
    // Without a game UI the purchase counts as made outside a level.
    const bool midGame = Utils::gameUI && Utils::gameUI->ShopScreen->LaunchedMidGame;
    return {
        {"Last_Level_Played", save.Stat_LastLevelPlayed},
        {"Total_Minutes_Played", save.Stat_TotalMinutesPlayed()},
        {"Purchased_Mid_Game", midGame ? 1 : 0},
        {"Total_Diamonds_Spent", save.Stat_TotalDiamondsSpent},
        {"Diamond_Balance_Group", Utils::GetDiamondBalanceGroup()},
    };
}

void LogProductEvent(const PlayerSave& save, const std::string& name, std::string_view productId)
{
    const bool fromTrader = Utils::gameUI && Utils::gameUI->ShopScreen->IsTraderOfferActive();
    Parameters parameters = Circumstances(save);
    // Read after CountPurchase and after the history entry, so both numbers include this purchase.
    parameters.emplace_back("Purchase_Number", save.Stat_TotalPurchasesMade);
    parameters.emplace_back("Times_Purchased", Utils::TotalTimesPurchased(productId));
    parameters.emplace_back("Purchased_From_Trader", fromTrader ? 1 : 0);
    // The suffix is shortened within the event name: a name ending in "_largedisplay" ends in "_l"
    // here. The other events carry the name unshortened as IAP_Type.
    LogEvent("IAP_Purchased_" + Strings::Replace(name, "_largedisplay", "_l"), std::move(parameters), true, true);
}

void LogNumberedEvent(const PlayerSave& save, const std::string& name)
{
    Parameters parameters = Circumstances(save);
    parameters.emplace(parameters.begin(), "IAP_Type", name);
    // The number is part of the event name: the third purchase is logged as Purchased_Number_3.
    LogEvent(fmt::format("Purchased_Number_{}", save.Stat_TotalPurchasesMade), std::move(parameters), true, true);
}

} // namespace

void LogPurchaseEvent(const IAPDefinition& def, std::string_view productId)
{
    PlayerSave& save = *Utils::playerSave;
    // Must stay ahead of all the logging below. The amount is the definition's default price.
    CountPurchase(save, def.DefaultPrice);

    const std::string name = GetSimpleIAPName(def.ProductType);
    LogEvent("Purchase_Complete", "IAP_Type", name, true, true);
    LogEvent("Purchase_Complete_Last_Level", "Last_Level_Played", save.Stat_LastLevelPlayed, true, true);
    LogEvent("Total_Spend", "Dollars_Spent", save.Stat_TotalDollarsSpent, true, true);
    // Both ends belong to the range: 100,000 and 199,999 count as tourist levels, 200,000 does
    // not.
    if (kFirstTouristLevel <= save.Stat_LastLevelPlayed && save.Stat_LastLevelPlayed <= kLastTouristLevel)
        LogEvent("Purchase_Complete_Tourist", "IAP_Type", name, true, true);
    LogProductEvent(save, name, productId);
    // Purchases 1 to 10 each get an event name of their own. From the 11th on this event is left
    // out, which keeps the number of names bounded.
    if (save.Stat_TotalPurchasesMade <= kLastPurchaseWithOwnEvent)
        LogNumberedEvent(save, name);
}

} // namespace Island::IAPManager
