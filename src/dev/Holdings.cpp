/*
 * Takes snapshots of what the player holds and compares two of them, to find changes that the
 * game's own counts do not explain. Observe fills a Holdings from the save, the game's statics and
 * the store's file; Audit then runs the table of checks over an earlier and a later snapshot, and
 * each check adds a sentence for what does not add up. The two watches at the end keep state
 * between calls instead, because goods and messages may rightly come some time after their cause.
 */
#include "dev/Holdings.h"

#include "engine/core/Assets.h"
#include "engine/core/Time.h"
#include "engine/input/Button.h"
#include "engine/storage/Documents.h"
#include "engine/storage/Files.h"
#include "foundation/Utils.h"
#include "island_catalogue/Milestones.h"
#include "level/rules/GameState.h"
#include "live/EventDefinitions.h"
#include "match/powers/PowerUpRules.h"
#include "progress/Lives.h"
#include "progress/PlayerSave.h"
#include "progress/purchases/Purchases.h"
#include "shop/IAPDefinition.h"
#include "shop/IAPDefinitions.h"

#include <filesystem>

namespace Dev {

using namespace Island;
using Engine::DateTime;

namespace {

using Statistic = int PlayerSave::*;
using Category = IAPDefinitions::ProductCategory;

// This order is shared by the names, the counts of use and each Holdings::PowerUps array.
// CheckBalances and ContentsOf also rely on it by position: 0 is dynamite, 1 shuffles, 2 rockets,
// 3 magnets. A change here must be made in those places too.
constexpr Utils::SpecialPowerType kPowerUpTypes[] = {Utils::SpecialPowerType::Dynamite,
                                                     Utils::SpecialPowerType::Shuffle, Utils::SpecialPowerType::Rocket,
                                                     Utils::SpecialPowerType::Magnet};
constexpr const char* kPowerUpNames[] = {"dynamite", "shuffles", "rockets", "magnets"};
constexpr Statistic kPowerUpsUsed[] = {
    &PlayerSave::Stat_TotalItemsUsed_Dynamite, &PlayerSave::Stat_TotalItemsUsed_Shuffle,
    &PlayerSave::Stat_TotalItemsUsed_Rocket, &PlayerSave::Stat_TotalItemsUsed_Magnet};

/// Every source of diamonds once: the trader's second statistic counts only its current period again.
constexpr Statistic kGains[] = {
    &PlayerSave::Stat_DiamondsBought,
    &PlayerSave::Stat_DiamondsEarned,
    &PlayerSave::Stat_DiamondsFromVideoAds,
    &PlayerSave::Stat_DiamondsFromTrader,
    &PlayerSave::Stat_DiamondsFromJeweller,
    &PlayerSave::Stat_DiamondsFromMissions,
    &PlayerSave::Stat_DiamondsFromEvents,
    &PlayerSave::Stat_DiamondsFromBalloonFreeOffer,
    &PlayerSave::Stat_DiamondsFromBalloonAdOffer,
    &PlayerSave::Stat_DiamondsFromDailyChallenge,
};
/// In the order of the game's purposes of a payment.
constexpr Statistic kSpends[] = {
    &PlayerSave::Stat_DiamondsSpentOnLives,        &PlayerSave::Stat_DiamondsSpentOnContinues,
    &PlayerSave::Stat_DiamondsSpentOnPowers,       &PlayerSave::Stat_DiamondsSpentOnCosmetics,
    &PlayerSave::Stat_DiamondsSpentOnEventTickets, &PlayerSave::Stat_DiamondsSpentOnDailyChallenge,
};
// Indexes Holdings::SpentOn, which ObserveDiamonds fills from kSpends, so both must keep the same
// order. Building, for one, is index 3 and reads the diamonds spent on cosmetics.
enum Purpose { Lives, Continue, PowerUp, Building, EventTickets, DailyChallenge };

/// What one purchase of tickets brings, and one of a power-up.
constexpr int kTicketsPerPurchase = 3;
constexpr int kPowerUpsPerPurchase = 3;
/// Clocks are compared to the second.
constexpr double kSlackSeconds = 1;

// What the store keeps about the player, as it writes it to the data folder.
struct StoreOrder {
    std::string ProductID;
    std::string Receipt;
    bool IsConsumable = true;
    // An order not yet confirmed counts as open: paid for, with its goods still to come.
    bool IsConfirmed = false;
    ENGINE_RECORD(StoreOrder, ProductID, Receipt, IsConsumable, IsConfirmed);
};
struct StoreAccount {
    // CheckPurchases takes the growth of this number between two snapshots as the count of new
    // payments.
    std::int64_t OrdersPlaced = 0;
    std::vector<StoreOrder> Orders;
    ENGINE_RECORD(StoreAccount, OrdersPlaced, Orders);
};

/// Read again only when the store has written it anew.
const StoreAccount& ReadStoreAccount()
{
    static StoreAccount account;
    static std::filesystem::file_time_type written;
    const std::filesystem::path file = Engine::Assets::DataFolder() / "store.json";
    std::error_code none;
    const auto time = std::filesystem::last_write_time(file, none);
    // A store file that is missing, or whose time cannot be read, stands for a store without
    // orders.
    if (none)
        return account = {};
    if (time != written) {
        // Noted before the parse, so that a broken file is tried once and then counts as empty
        // until it is written again.
        written = time;
        try {
            account = Engine::FromJson<StoreAccount>(Engine::Files::Read(file).value_or("{}"));
        } catch (const Engine::DocumentError&) {
            account = {};
        }
    }
    return account;
}

void ObserveDiamonds(const PlayerSave& save, Holdings& now)
{
    now.Diamonds = Utils::Diamonds;
    // Adds to what is there, so the snapshot must be a fresh one.
    for (const Statistic gain : kGains)
        now.Gained += save.*gain;
    now.Bought = save.Stat_DiamondsBought;
    // The game's own total, kept beside the sums for each purpose so that CheckBalances can hold
    // one against the other.
    now.Spent = save.Stat_TotalDiamondsSpent;
    for (std::size_t purpose = 0; purpose < std::size(kSpends); ++purpose)
        now.SpentOn[purpose] = save.*kSpends[purpose];
    now.ContinuePrice = GameState::GetContinueCost();
    now.Continues = save.Stat_TotalContinuesUsed;
    for (std::size_t type = 0; type < std::size(kPowerUpTypes); ++type) {
        now.PowerUpPrices[type] = Utils::GetSpecialCost(kPowerUpTypes[type]);
        now.PowerUpStock[type] = save.GetPowerUpCount(kPowerUpTypes[type]);
        now.PowerUpsUsed[type] = save.*kPowerUpsUsed[type];
    }
}

void ObserveLivesAndEvents(const PlayerSave& save, Holdings& now)
{
    now.Lives = save.Lives;
    now.MaxLives = Utils::MAX_LIVES;
    // Event levels are left out, as they are paid for with tickets: CheckLives sets lost lives
    // against this count, and CheckTickets sets lost tickets against EventGamesBegun.
    now.GamesBegun = save.Stat_TotalCoreGamesPlayed + save.Stat_TotalTouristGamesPlayed;
    now.UnlimitedLivesEnd = save.UnlimitedLivesEndTime;
    now.UnlimitedLivesMaxSeconds = save.UnlimitedLivesMaxSeconds;

    now.Tickets = save.EventTickets;
    now.EventGamesBegun = save.Stat_TotalEventGamesPlayed;
    now.UnlimitedTickets = Utils::HasUnlimitedEventTickets();
    now.EventID = save.ActiveEventID;
    // An event without a definition leaves EventEnd at its default.
    if (const EventDefinition* event = EventDefinitions::AllEvents().Find(save.ActiveEventID))
        now.EventEnd = event->EndDate;
    now.EventPoints = save.ActiveEventProgress;
    now.EventTier = save.ActiveEventLastRewardTier;
    now.EventTicketsBought = save.ActiveEventTicketsBought;
    // Once an event is no longer the active one, this is where CheckEventProgress looks for the
    // points it ended with.
    for (const auto& [id, record] : save.EventHistory)
        now.EventRecords[id] = record.Progress;
}

void ObserveProgress(const PlayerSave& save, Holdings& now)
{
    now.Survivors = save.RescuedSurvivorCount;
    now.IslandStage = HomeIslandDefinitions::GetStageNumber();
    now.IslandItemsUnlocked =
        static_cast<int>(std::ranges::count(save.IslandTileDetailStates, HomeIslandDefinitions::DetailState::Unlocked,
                                            [](const auto& entry) { return entry.second; }));
    now.VIPCards = static_cast<int>(save.RescuedVIPs.size());

    now.MissionsGiven = save.Stat_MissionsGiven;
    now.MissionsCompleted = save.Stat_MissionsCompleted;
    // The key holds the type, the place and the end time, so a new mission that takes the place of
    // an old one becomes a new entry instead of looking like the old one with its progress lost.
    for (const std::shared_ptr<Mission>& mission : save.ActiveMissions) {
        if (mission)
            now.Missions[fmt::format("{} at {} until {}", mission->MissionType, mission->LocationIndex,
                                     mission->EndTime.ToIsoString())] = mission->Progress;
    }

    for (const auto& [group, level] : save.LevelProgress)
        now.LevelProgress[group] = level;
    for (const auto& [month, progress] : save.DailyChallengeProgress) {
        // Claimed rewards and completed challenges go into one number for the month, so the loss
        // of either lowers it and shows in CheckLevels.
        int wins =
            progress.ClaimedReward1 + progress.ClaimedReward2 + progress.ClaimedReward3 + progress.ClaimedReward4;
        for (const PlayerSave_DailyChallengeResults& day : progress.Results)
            wins += static_cast<int>(std::ranges::count(day.Completed, true));
        now.CalendarWins[month] = wins;
    }
}

void ObservePurchases(const PlayerSave& save, Holdings& now)
{
    // The order is kept, because CheckPurchases takes the entries beyond the earlier length as the
    // new ones.
    for (const PlayerSave_PurchaseHistory& entry : save.PurchaseHistory)
        now.PurchaseHistory.push_back(entry.ProductID);
    now.PurchasesMade = save.Stat_TotalPurchasesMade;

    const StoreAccount& account = ReadStoreAccount();
    now.OrdersPaid = static_cast<int>(account.OrdersPlaced);
    // Tells that open orders may rightly stay open: the game itself has purchases waiting, or an
    // open order is for an unknown product or one that would grant nothing now. A single such
    // order sets it for the whole snapshot, and GoodsWatch then stops its clock for the store.
    now.OrdersMayWait = Utils::UnhandledIAPsAreWaiting();
    for (const StoreOrder& order : account.Orders) {
        if (order.IsConfirmed)
            continue;
        ++now.OrdersOpen;
        const IAPDefinition* product = IAPDefinitions::GetIAPDefinitionByProductID(order.ProductID);
        now.OrdersMayWait = now.OrdersMayWait || !product || Utils::WouldGrantNothing(*product);
    }
}

// The checks. Each looks at one step and adds what does not add up.

using Findings = std::vector<std::string>;

/// What the player gained of each power-up, counting those used as still held.
Holdings::PowerUps PowerUpGains(const Holdings& before, const Holdings& after)
{
    // Uses are added back, so spending a power-up is no loss. A stock that goes from 2 to 4 while
    // the count of uses goes from 7 to 8 gives 4 - 2 + 8 - 7 = 3 gained. A negative result means
    // that some went without being used.
    Holdings::PowerUps gains{};
    for (std::size_t type = 0; type < gains.size(); ++type)
        gains[type] =
            after.PowerUpStock[type] - before.PowerUpStock[type] + after.PowerUpsUsed[type] - before.PowerUpsUsed[type];
    return gains;
}

std::string DescribePowerUps(const Holdings::PowerUps& counts)
{
    // Leaves out the kinds that did not change and gives the others a sign: {3, 0, -1, 0} becomes
    // "+3 dynamite, -1 rockets".
    std::vector<std::string> parts;
    for (std::size_t type = 0; type < counts.size(); ++type) {
        if (counts[type] != 0)
            parts.push_back(fmt::format("{:+} {}", counts[type], kPowerUpNames[type]));
    }
    return parts.empty() ? "no power-ups" : fmt::format("{}", fmt::join(parts, ", "));
}

void CheckBalances(const Holdings& before, const Holdings& after, Findings& findings)
{
    const std::pair<const char*, int> balances[] = {
        {"diamonds", after.Diamonds},       {"dynamite", after.PowerUpStock[0]}, {"shuffles", after.PowerUpStock[1]},
        {"rockets", after.PowerUpStock[2]}, {"magnets", after.PowerUpStock[3]},  {"lives", after.Lives},
        {"event tickets", after.Tickets},
    };
    for (const auto& [name, balance] : balances) {
        if (balance < 0)
            findings.push_back(fmt::format("the player has {} {}", balance, name));
    }

    // Compares changes, not totals, so only what happened between the snapshots is judged. From 50
    // to 40 diamonds with 5 gained and 15 spent is right, as -10 = 5 - 15; with 10 spent it would
    // be a finding.
    const int gained = after.Gained - before.Gained;
    const int spent = after.Spent - before.Spent;
    if (after.Diamonds - before.Diamonds != gained - spent)
        findings.push_back(fmt::format("diamonds went from {} to {}, but the game's account has {} gained and {} spent",
                                       before.Diamonds, after.Diamonds, gained, spent));
    // The total spent and the sums by purpose are separate statistics, so a payment entered in one
    // but not in the other shows here even when the balance itself is right.
    int purposes = 0;
    for (std::size_t purpose = 0; purpose < after.SpentOn.size(); ++purpose)
        purposes += after.SpentOn[purpose] - before.SpentOn[purpose];
    if (purposes != spent)
        findings.push_back(
            fmt::format("{} diamonds were spent, but what they were spent on adds up to {}", spent, purposes));
}

/// A payment of a fixed price buys a whole number of its goods.
void CheckWholePrice(int spent, int price, const char* what, Findings& findings)
{
    // The test of the price also keeps the remainder from dividing by zero. At a price of 20,
    // spending 40 passes, while 50 leaves 10 over and is a finding.
    if (price > 0 && spent % price != 0)
        findings.push_back(fmt::format("{} diamonds went on {}, which cost {} each", spent, what, price));
}

void CheckPrices(const Holdings& before, const Holdings& after, Findings& findings)
{
    const auto spentOn = [&](Purpose purpose) { return after.SpentOn[purpose] - before.SpentOn[purpose]; };

    CheckWholePrice(spentOn(Lives), Utils::REFILL_LIVES_COST, "refills of lives", findings);
    // A refill must reach the earlier maximum, but a level begun in the same step may already have
    // taken a life, so levels begun are added back. With a maximum of 5, 4 lives and one level
    // begun pass; 3 lives and one level begun do not.
    if (spentOn(Lives) > 0 && after.Lives + after.GamesBegun - before.GamesBegun < before.MaxLives)
        findings.push_back(fmt::format("{} diamonds went on a refill of lives, but the player has {} of {}",
                                       spentOn(Lives), after.Lives, before.MaxLives));

    // Must match exactly, so a continue that was not paid for is a finding just as a payment
    // without a continue is. At a price of 10 in the earlier snapshot, 2 continues need 20
    // diamonds spent, no more and no less.
    const int continues = after.Continues - before.Continues;
    if (spentOn(Continue) != continues * before.ContinuePrice)
        findings.push_back(fmt::format("{} diamonds went on {} continues, which cost {} each", spentOn(Continue),
                                       continues, before.ContinuePrice));

    const Holdings::PowerUps gains = PowerUpGains(before, after);
    // The value of the power-ups that came, in whole purchases of three: 7 rockets gained count as
    // 2 purchases, and 2 gained count as none. Losses are raised to 0, or three magnets lost would
    // take the price of one purchase off the worth of the rockets bought.
    int worth = 0;
    for (std::size_t type = 0; type < gains.size(); ++type)
        worth += std::max(0, gains[type]) / kPowerUpsPerPurchase * before.PowerUpPrices[type];
    // Only paying too much is a finding. Power-ups worth more than was paid are fine, since they
    // also come without diamonds being spent, as in a bundle from the store.
    if (spentOn(PowerUp) > worth)
        findings.push_back(fmt::format("{} diamonds went on power-ups, but what came is worth {}: {}", spentOn(PowerUp),
                                       worth, DescribePowerUps(gains)));

    // The tickets themselves come after their flight, which the watch of goods owed awaits.
    CheckWholePrice(spentOn(EventTickets), Utils::EVENT_TICKET_COST, "event tickets", findings);
    // A payment of twice the cost must raise the event's count of tickets bought by 2 * 3 = 6. The
    // test for a payment is needed below, as any drop of that count would otherwise be reported in
    // a step where nothing was paid.
    const int ticketsPaid = spentOn(EventTickets) / Utils::EVENT_TICKET_COST * kTicketsPerPurchase;
    const int ticketsBought = after.EventTicketsBought - before.EventTicketsBought;
    if (ticketsPaid > 0 && ticketsBought < ticketsPaid)
        findings.push_back(
            fmt::format("{} diamonds went on event tickets, but {} were bought", spentOn(EventTickets), ticketsBought));

    CheckWholePrice(spentOn(DailyChallenge), Utils::DAILY_CHALLENGE_COST, "daily challenges", findings);
}

void CheckPowerUps(const Holdings& before, const Holdings& after, Findings& findings)
{
    const Holdings::PowerUps gains = PowerUpGains(before, after);
    // Reports losses only; whether a gain was paid for is left to CheckPrices and CheckPurchases.
    // A stock that goes from 4 to 2 with one used gives -1, so one has vanished.
    for (std::size_t type = 0; type < gains.size(); ++type) {
        if (gains[type] < 0)
            findings.push_back(fmt::format("{} {} vanished: the stock went from {} to {} with {} used", -gains[type],
                                           kPowerUpNames[type], before.PowerUpStock[type], after.PowerUpStock[type],
                                           after.PowerUpsUsed[type] - before.PowerUpsUsed[type]));
    }
}

void CheckLives(const Holdings& before, const Holdings& after, Findings& findings)
{
    // A level may cost one life at most. From 5 to 3 with one level begun is a finding, from 5 to
    // 4 is not, and a gain makes the loss negative and passes.
    const int lost = before.Lives - after.Lives;
    const int begun = after.GamesBegun - before.GamesBegun;
    if (lost > begun)
        findings.push_back(
            fmt::format("lives went from {} to {} with {} levels begun", before.Lives, after.Lives, begun));

    // A clock set back may cap what is left to the most that may remain, but nothing else may shorten it.
    if (before.UnlimitedLivesEnd > before.Now) {
        // The end may move no earlier than the old end or the longest time allowed from now,
        // whichever comes first, less a second of slack. With an end at 12:00, a maximum of 3600 s
        // and the clock set back to 10:00, the floor is 10:59:59, so a new end at 11:00 passes.
        const DateTime floor =
            std::min(before.UnlimitedLivesEnd, after.Now.AddSeconds(before.UnlimitedLivesMaxSeconds - kSlackSeconds));
        if (after.UnlimitedLivesEnd < floor)
            findings.push_back(fmt::format("unlimited lives were cut short from {} to {}",
                                           before.UnlimitedLivesEnd.ToIsoString(),
                                           after.UnlimitedLivesEnd.ToIsoString()));
    }
}

void CheckTickets(const Holdings& before, const Holdings& after, Findings& findings)
{
    // An event that changes takes its tickets with it; whether it should have gone is the events' check.
    if (after.EventID != before.EventID || (after.UnlimitedTickets && !before.UnlimitedTickets))
        return;
    // The same rule as for lives: each event level begun accounts for one ticket.
    const int lost = before.Tickets - after.Tickets;
    const int begun = after.EventGamesBegun - before.EventGamesBegun;
    if (lost > begun)
        findings.push_back(fmt::format("event tickets went from {} to {} with {} event levels begun", before.Tickets,
                                       after.Tickets, begun));
}

void CheckEventProgress(const Holdings& before, const Holdings& after, Findings& findings)
{
    // An ID of 0 or less stands for no event, so there is nothing to lose.
    if (before.EventID <= 0)
        return;
    if (after.EventID == before.EventID) {
        if (after.EventPoints < before.EventPoints || after.EventTier < before.EventTier)
            findings.push_back(fmt::format("event {} went back from {} points at tier {} to {} at tier {}",
                                           before.EventID, before.EventPoints, before.EventTier, after.EventPoints,
                                           after.EventTier));
        return;
    }
    if (after.Now < before.EventEnd)
        return; // Lost before its end: the check of the clock.
    // The event ended in its time and another, or none, has taken its place. Its record must hold
    // at least the points last seen; more is fine, since some may have been won after the earlier
    // snapshot. A missing record counts as 0, which is a finding only if there were points.
    const auto record = after.EventRecords.find(before.EventID);
    const int kept = record == after.EventRecords.end() ? 0 : record->second;
    if (before.EventPoints > 0 && kept < before.EventPoints)
        findings.push_back(fmt::format("event {} ended with {} points, but its record holds {}", before.EventID,
                                       before.EventPoints, kept));
}

void CheckEventClock(const Holdings& before, const Holdings& after, Findings& findings)
{
    // Losing an event early matters only if the player had put something into it. Tickets up to
    // the usual maximum do not count as such; those above it do, as do points and purchases.
    const bool heldSomething =
        before.EventPoints > 0 || before.EventTicketsBought > 0 || before.Tickets > Utils::MAX_EVENT_TICKETS;
    if (before.EventID > 0 && after.EventID != before.EventID && after.Now < before.EventEnd && heldSomething)
        findings.push_back(fmt::format(
            "event {} was lost before its end ({}), with {} points at tier {}, {} event tickets and {} bought",
            before.EventID, before.EventEnd.ToIsoString(), before.EventPoints, before.EventTier, before.Tickets,
            before.EventTicketsBought));
}

void CheckIsland(const Holdings& before, const Holdings& after, Findings& findings)
{
    // These counts may stand still or grow between two snapshots; a smaller one is a finding.
    const std::tuple<const char*, int, int> counts[] = {
        {"survivors brought home", before.Survivors, after.Survivors},
        {"stage", before.IslandStage, after.IslandStage},
        {"items unlocked", before.IslandItemsUnlocked, after.IslandItemsUnlocked},
        {"VIP cards", before.VIPCards, after.VIPCards},
    };
    for (const auto& [name, was, is] : counts) {
        if (is < was)
            findings.push_back(fmt::format("the island's {} went back from {} to {}", name, was, is));
    }
}

/// Each entry of `before` that `after` holds less of, or lacks, as "what: was to is".
template <class Key>
void CheckNothingWentBack(const std::map<Key, int>& before, const std::map<Key, int>& after, const char* what,
                          bool mayEnd, Findings& findings)
{
    // Goes through the earlier entries only, so new ones pass unseen. An entry that is gone is
    // skipped if it may end, and otherwise counts as 0: level group 3 at 12 before and missing
    // after is reported as going from 12 to 0, while one that was at 0 may vanish unnoticed.
    for (const auto& [key, was] : before) {
        const auto found = after.find(key);
        if (found == after.end() && mayEnd)
            continue;
        const int is = found == after.end() ? 0 : found->second;
        if (is < was)
            findings.push_back(fmt::format("{} {} went back from {} to {}", what, key, was, is));
    }
}

void CheckMissions(const Holdings& before, const Holdings& after, Findings& findings)
{
    if (after.MissionsGiven < before.MissionsGiven || after.MissionsCompleted < before.MissionsCompleted)
        findings.push_back(fmt::format("missions given and completed went back from {} and {} to {} and {}",
                                       before.MissionsGiven, before.MissionsCompleted, after.MissionsGiven,
                                       after.MissionsCompleted));
    // A mission may end, collected or run out, but while it runs its progress only grows.
    CheckNothingWentBack(before.Missions, after.Missions, "the mission", true, findings);
}

void CheckLevels(const Holdings& before, const Holdings& after, Findings& findings)
{
    // Unlike missions, level groups and months do not end, so a missing one is judged as fallen to
    // 0.
    CheckNothingWentBack(before.LevelProgress, after.LevelProgress, "the progress of level group", false, findings);
    CheckNothingWentBack(before.CalendarWins, after.CalendarWins, "the daily challenges won in", false, findings);
}

/// The diamonds and power-ups that a new purchase of the product brings.
std::pair<int, Holdings::PowerUps> ContentsOf(const std::string& productID)
{
    // A product that is not in the definitions is taken to bring nothing, so diamonds that came
    // with it are reported as a mismatch in CheckPurchases.
    const IAPDefinition* product = IAPDefinitions::GetIAPDefinitionByProductID(productID);
    if (!product)
        return {};
    const Holdings::PowerUps powerUps = {product->Dynamite, product->Shuffle, product->Rocket, product->Magnet};
    switch (product->Category) {
    case Category::Diamonds:
    case Category::LuxuryBoat: return {std::max(0, product->Diamonds.Get()), {}};
    case Category::Bundle:
        // Without diamonds a bundle gives no power-ups either.
        return product->Diamonds >= 1 ? std::pair{product->Diamonds.Get(), powerUps}
                                      : std::pair<int, Holdings::PowerUps>{};
    case Category::Bundle_Cosmetic:
    case Category::SpecialOffer_Consumable: return {std::max(0, product->Diamonds.Get()), powerUps};
    // The other categories bring neither diamonds nor power-ups as far as this check goes.
    default: return {};
    }
}

void CheckPurchases(const Holdings& before, const Holdings& after, Findings& findings)
{
    // The later steps read the new entries from the earlier length onward, which would start
    // beyond the end of a shorter history, so this must return.
    if (after.PurchaseHistory.size() < before.PurchaseHistory.size()) {
        findings.push_back(fmt::format("the purchase history went from {} entries to {}", before.PurchaseHistory.size(),
                                       after.PurchaseHistory.size()));
        return;
    }
    // Goods may come for payments made in this step or for orders that were already open. With one
    // order open before and one new payment, 2 purchases granted pass and a third is a finding.
    const int made = after.PurchasesMade - before.PurchasesMade;
    const int paid = after.OrdersPaid - before.OrdersPaid;
    if (made > paid + before.OrdersOpen)
        findings.push_back(fmt::format("{} purchases were granted for {} payments, and {} were waiting", made, paid,
                                       before.OrdersOpen));

    // Restored products come into the history too; the contents are judged when all that came are new.
    const std::vector<std::string> added(after.PurchaseHistory.begin() + std::ssize(before.PurchaseHistory),
                                         after.PurchaseHistory.end());
    if (made <= 0 || made != std::ssize(added))
        return;
    int diamonds = 0;
    Holdings::PowerUps powerUps{};
    for (const std::string& productID : added) {
        const auto [productDiamonds, productPowerUps] = ContentsOf(productID);
        diamonds += productDiamonds;
        for (std::size_t type = 0; type < powerUps.size(); ++type)
            powerUps[type] += productPowerUps[type];
    }
    // Power-ups need only reach what was bought, because others may come in the same step: for a
    // bundle with 3 rockets, a gain of 6 passes and a gain of 2 does not. Diamonds must match
    // exactly, as Bought counts those from purchases apart from the other sources.
    const Holdings::PowerUps gains = PowerUpGains(before, after);
    const bool powerUpsCame =
        std::ranges::equal(gains, powerUps, [](int gained, int bought) { return gained >= bought; });
    const int diamondsCame = after.Bought - before.Bought;
    if (diamondsCame != diamonds || !powerUpsCame)
        findings.push_back(fmt::format("{} bought, which hold {} diamonds and {}, but {} diamonds and {} came",
                                       fmt::join(added, ", "), diamonds, DescribePowerUps(powerUps), diamondsCame,
                                       DescribePowerUps(gains)));
}

// A check compares two snapshots and appends to the findings; Audit turns each finding into a
// Discrepancy under the check's name.
struct Check {
    std::string_view Name;
    void (*Run)(const Holdings& before, const Holdings& after, Findings& findings);
};

// Audit and CheckNames both go through this table, so a new check needs only an entry here. Its
// order is the order in which discrepancies are given.
constexpr Check kChecks[] = {
    {"balances", CheckBalances},      {"prices", CheckPrices},
    {"power-ups", CheckPowerUps},     {"lives", CheckLives},
    {"tickets", CheckTickets},        {"event", CheckEventProgress},
    {"event-clock", CheckEventClock}, {"island", CheckIsland},
    {"missions", CheckMissions},      {"levels", CheckLevels},
    {"purchases", CheckPurchases},
};

} // namespace

Holdings Holdings::Observe()
{
    const PlayerSave& save = *Utils::playerSave;
    Holdings now;
    // Serves as the identity of the loaded save: Audit compares only snapshots in which it is the
    // same.
    now.Record = Utils::playerSave.Shared().get();
    // Now is held against the dates in the save, such as the end of an event, while Seconds
    // measures how long the watches' goods have been owed.
    now.Now = DateTime::UtcNow();
    now.Seconds = Engine::Time::RealNow();
    ObserveDiamonds(save, now);
    ObserveLivesAndEvents(save, now);
    ObserveProgress(save, now);
    ObservePurchases(save, now);
    return now;
}

std::vector<Discrepancy> Audit(const Holdings& before, const Holdings& after)
{
    std::vector<Discrepancy> discrepancies;
    // Another save has counts of its own, so the differences between the two would mean nothing.
    if (after.Record != before.Record)
        return discrepancies;
    for (const Check& check : kChecks) {
        Findings findings;
        check.Run(before, after, findings);
        for (std::string& what : findings)
            discrepancies.push_back({check.Name, std::move(what)});
    }
    return discrepancies;
}

std::vector<std::string_view> CheckNames()
{
    std::vector<std::string_view> names;
    for (const Check& check : kChecks)
        names.push_back(check.Name);
    // These two come from GoodsWatch and TellingWatch, not from the table, and must be spelled as
    // those spell them in their discrepancies.
    names.push_back("paid");
    names.push_back("told");
    return names;
}

// Meant to be called with one pair of snapshots after another, as the debts it has seen are kept
// in the watch. A purchase is noticed only in the pair in which it was made.
std::optional<Discrepancy> GoodsWatch::Check(const Holdings& before, const Holdings& now)
{
    // The clock starts at the first snapshot in which orders are open without a reason to wait.
    // Further orders do not restart it; it is cleared when none is open or one may wait.
    if (now.OrdersOpen == 0 || now.OrdersMayWait)
        _storeOwesSince.reset();
    else if (!_storeOwesSince)
        _storeOwesSince = now.Seconds;
    if (_storeOwesSince && now.Seconds - *_storeOwesSince > kPatienceSeconds)
        return Discrepancy{"paid", fmt::format("{} payments to the store were taken, and their goods have not come "
                                               "within {:.0f} s",
                                               now.OrdersOpen, now.Seconds - *_storeOwesSince)};

    // Bought tickets fly to their counter before they count.
    const auto tickets = [](const Holdings& holdings) { return holdings.Tickets + holdings.EventGamesBegun; };
    // Tickets held and event levels begun are added up, so using a ticket does not look like one
    // that failed to come. With 2 tickets and 10 levels begun, buying 3 makes the awaited sum 15.
    // Beginning a level leaves it at 1 + 11 = 12, and when the tickets land, 4 + 11 = 15 settles
    // the debt.
    if (const int bought = now.EventTicketsBought - before.EventTicketsBought;
        bought > 0 && now.EventID == before.EventID) {
        // A second purchase during the wait builds on the sum already awaited, since the first
        // tickets are not yet in the current one: 15 becomes 18. The time of waiting starts anew
        // with it.
        const int awaited = (_ticketsOwed ? _ticketsOwed->Awaited : tickets(before)) + bought;
        _ticketsOwed = Tickets{now.EventID, (_ticketsOwed ? _ticketsOwed->Bought : 0) + bought, awaited, now.Seconds};
    }
    // The debt is also dropped when the event changes or tickets become unlimited, as the sum can
    // then no longer tell whether they came.
    if (!_ticketsOwed || _ticketsOwed->EventID != now.EventID || now.UnlimitedTickets ||
        tickets(now) >= _ticketsOwed->Awaited) {
        _ticketsOwed.reset();
        return std::nullopt;
    }
    if (now.Seconds - _ticketsOwed->Since <= kPatienceSeconds)
        return std::nullopt;
    // Taking the debt out of the watch makes sure that it is reported once.
    const Tickets owed = *std::exchange(_ticketsOwed, std::nullopt);
    return Discrepancy{"paid", fmt::format("{} event tickets were bought, and {} have not come within {:.0f} s",
                                           owed.Bought, owed.Awaited - tickets(now), now.Seconds - owed.Since)};
}

} // namespace Dev

namespace Dev {

// Keeps the first event that the player has not been told of, with its time. Later ones are
// ignored until that one is told or reported, or they would keep pushing the deadline back.
void TellingWatch::Met(std::string what, double seconds)
{
    if (!_untold.empty())
        return;
    _untold = std::move(what);
    _since = seconds;
}

// May be called again and again with the same button, which is subscribed to only the first time
// in a row. The handler captures _agreed and not the watch itself.
void TellingWatch::AgreeOn(Button& button)
{
    if (_agreeButton.Get() == &button)
        return;
    _agreeButton = &button;
    button.Clicked.Subscribe([agreed = _agreed](Button&) { *agreed = true; });
}

// Calls come in twos: the first begins a purchase and clears the player's consent, the second
// brings its outcome. A refusal has to be told only if the agree button was clicked in between. A
// "silent" first call leaves no purchase begun, so the call after it counts as a first one again.
void TellingWatch::StoreAsked(std::string_view behaviour, double seconds)
{
    if (!std::exchange(_purchaseBegun, false)) {
        _purchaseBegun = behaviour != "silent";
        *_agreed = false;
    } else if (behaviour == "fail" && *_agreed) {
        Met("the store refused a purchase", seconds);
    }
}

// Being told at any time before the report settles the matter, even after the deadline, since that
// is looked at first.
std::optional<Discrepancy> TellingWatch::Check(double seconds, bool told)
{
    if (_untold.empty())
        return std::nullopt;
    if (told) {
        _untold.clear();
        return std::nullopt;
    }
    if (seconds - _since <= kTellSeconds)
        return std::nullopt;
    // Emptying _untold here gives the report once and lets Met take up the next event.
    return Discrepancy{"told", fmt::format("{} {:.0f} s ago, and nothing on screen has told the player",
                                           std::exchange(_untold, {}), seconds - _since)};
}

} // namespace Dev
