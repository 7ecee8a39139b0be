/*
 * Checks the audit that compares two snapshots of a player's holdings, and the two watches that
 * follow a debt over time. The audit's tests start from one consistent player, change a copy, and
 * compare the names of the checks that fail with those expected. The watches keep state between
 * calls, so in their tests the order of the calls and the times passed in are part of what is
 * tested.
 */
#include "dev/Holdings.h"

#include "engine/input/Button.h"
#include "engine/scene/Scene.h"
#include "foundation/Utils.h"
#include "shop/IAPDefinitions.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace Island;
using Dev::Holdings;
using Engine::Button;
using Engine::DateTime;
using Engine::Node;
using Engine::Ref;
namespace Scene = Engine::Scene;

// A fixed moment, so that the event's end and the clock changes in the cases come out the same on
// every run.
const DateTime kNow(2025, 10, 4, 12, 0, 0, Engine::DateTimeKind::Utc);

/// A player in the middle of an event, with something of everything.
Holdings Player()
{
    // The figures have to agree with each other, or the audit would find faults before any step is
    // taken: 9000 gained less 4000 spent leaves the 5000 diamonds, and the entries of SpentOn add
    // up to the same 4000. Keep both sums when changing a number here.
    Holdings holdings;
    holdings.Now = kNow;
    holdings.Seconds = 100;
    holdings.Diamonds = 5000;
    holdings.Gained = 9000;
    holdings.Spent = 4000;
    // The cases below use entry 0 for refills of lives, 1 for continues, 2 for power-ups, 4 for
    // event tickets and 5 for daily challenges.
    holdings.SpentOn = {750, 500, 2000, 300, 450, 0};
    holdings.PowerUpPrices = {800, 1200, 1800, 1800};
    holdings.ContinuePrice = 500;
    holdings.Continues = 1;
    holdings.PowerUpStock = {3, 2, 1, 0};
    holdings.PowerUpsUsed = {4, 0, 2, 1};
    holdings.Lives = 3;
    holdings.MaxLives = 5;
    holdings.GamesBegun = 40;
    holdings.Tickets = 2;
    holdings.EventGamesBegun = 6;
    holdings.EventID = 146;
    holdings.EventEnd = kNow.AddDays(2);
    holdings.EventPoints = 120;
    holdings.EventTier = 1;
    holdings.EventTicketsBought = 3;
    holdings.Survivors = 300;
    holdings.IslandStage = 4;
    holdings.IslandItemsUnlocked = 20;
    holdings.VIPCards = 5;
    holdings.MissionsGiven = 6;
    holdings.MissionsCompleted = 4;
    holdings.Missions = {{"CreateRafts at 2 until 2025-10-06", 7}};
    holdings.LevelProgress = {{0, 60}};
    holdings.CalendarWins = {{"2025_10", 4}};
    holdings.PurchaseHistory = {"old"};
    holdings.PurchasesMade = 1;
    holdings.OrdersPaid = 1;
    return holdings;
}

/// What a step does to the player that is audited.
using Step = std::function<void(Holdings&)>;

// Applies the step to a copy one second later and returns the name of the check behind each
// discrepancy, in the audit's order and with repeats kept. The returned views outlive the audit's
// result, so Check has to refer to text that lasts longer than the discrepancy.
std::vector<std::string_view> ChecksFailed(const Holdings& before, const Step& step)
{
    Holdings after = before;
    after.Seconds += 1;
    step(after);
    std::vector<std::string_view> checks;
    for (const Dev::Discrepancy& discrepancy : Dev::Audit(before, after)) {
        EXPECT_FALSE(discrepancy.What.empty());
        checks.push_back(discrepancy.Check);
    }
    return checks;
}

// Gives three of one power-up at whatever price is passed and books the price in all three places.
// The diamonds therefore still balance at a wrong price, and only the price check has cause to
// fail: for 800, diamonds fall to 4200 and Spent rises to 4800, which still makes 9000.
void BuyPowerUps(Holdings& after, int type, int price)
{
    after.PowerUpStock[type] += 3;
    after.Diamonds -= price;
    after.Spent += price;
    after.SpentOn[2] += price;
}

std::string ProductID(IAPDefinitions::ProductType type)
{
    return IAPDefinitions::GetIAPDefinition(type)->ProductID;
}

/// A purchase from the store, granted with the diamonds and power-ups given.
Step Purchase(IAPDefinitions::ProductType type, int diamonds, Holdings::PowerUps powerUps = {})
{
    // The captures are copies, because the step runs after Purchase has returned. Payment, history
    // and count are always booked in full and only the goods vary, so passing 0 or double the
    // diamonds makes a faulty grant whose diamond balance still adds up.
    return [=](Holdings& after) {
        after.PurchaseHistory.push_back(ProductID(type));
        ++after.PurchasesMade;
        ++after.OrdersPaid;
        after.Bought += diamonds;
        after.Gained += diamonds;
        after.Diamonds += diamonds;
        for (std::size_t power = 0; power < powerUps.size(); ++power)
            after.PowerUpStock[power] += powerUps[power];
    };
}

struct Case {
    const char* Name;
    Step Change;
    /// Empty when all adds up.
    std::vector<std::string_view> Failed;
};

// What a player's steps may do, and the faults that each check is there to find.
TEST(Holdings, EachCheckFindsItsFaultAndLetsThePlayPass)
{
    using enum IAPDefinitions::ProductType;
    // A faulty case keeps the other figures consistent, so that it trips just the check it names.
    // Taking 801 while counting 800 leaves 4199 diamonds where 9000 less 4800 gives 4200. Lives at
    // -1 come with four games begun, so the lives are accounted for (3 less 4) and only the
    // balance below zero is wrong. The event ends two days after kNow: three days on it may be
    // gone if its 120 points are recorded under 146, while with the clock two days back its loss
    // is a fault of its own.
    const Case cases[] = {
        {"nothing happens", [](Holdings&) {}, {}},
        {"diamonds earned", [](Holdings& a) { a.Diamonds += 50, a.Gained += 50; }, {}},
        {"diamonds with no gain to explain them", [](Holdings& a) { a.Diamonds += 50; }, {"balances"}},
        {"a spend that takes more than it counts",
         [](Holdings& a) { a.Diamonds -= 801, a.Spent += 800, a.SpentOn[2] += 800, a.PowerUpStock[0] += 3; },
         {"balances"}},
        {"a spend on nothing in particular", [](Holdings& a) { a.Diamonds -= 60, a.Spent += 60; }, {"balances"}},
        {"a balance below zero", [](Holdings& a) { a.Lives = -1, a.GamesBegun += 4; }, {"balances"}},

        {"three dynamite bought at their price", [](Holdings& a) { BuyPowerUps(a, 0, 800); }, {}},
        {"dynamite bought at the price of a rocket", [](Holdings& a) { BuyPowerUps(a, 0, 1800); }, {"prices"}},
        {"a power-up paid for and not given",
         [](Holdings& a) { BuyPowerUps(a, 1, 1200), a.PowerUpStock[1] -= 3; },
         {"prices"}},
        {"a continue at its price",
         [](Holdings& a) { a.Diamonds -= 500, a.Spent += 500, a.SpentOn[1] += 500, ++a.Continues; },
         {}},
        {"a continue at twice its price",
         [](Holdings& a) { a.Diamonds -= 1000, a.Spent += 1000, a.SpentOn[1] += 1000, ++a.Continues; },
         {"prices"}},
        {"a refill of lives",
         [](Holdings& a) { a.Diamonds -= 750, a.Spent += 750, a.SpentOn[0] += 750, a.Lives = 5; },
         {}},
        {"a refill paid for and not given",
         [](Holdings& a) { a.Diamonds -= 750, a.Spent += 750, a.SpentOn[0] += 750; },
         {"prices"}},
        {"event tickets at their price",
         [](Holdings& a) { a.Diamonds -= 450, a.Spent += 450, a.SpentOn[4] += 450, a.EventTicketsBought += 3; },
         {}},
        {"event tickets paid for and not counted",
         [](Holdings& a) { a.Diamonds -= 450, a.Spent += 450, a.SpentOn[4] += 450; },
         {"prices"}},
        {"a daily challenge above its price",
         [](Holdings& a) { a.Diamonds -= 70, a.Spent += 70, a.SpentOn[5] += 70; },
         {"prices"}},

        {"a power-up used", [](Holdings& a) { --a.PowerUpStock[0], ++a.PowerUpsUsed[0]; }, {}},
        {"a power-up that vanishes", [](Holdings& a) { --a.PowerUpStock[2]; }, {"power-ups"}},
        {"a life for a level", [](Holdings& a) { --a.Lives, ++a.GamesBegun; }, {}},
        {"a life lost with no level", [](Holdings& a) { --a.Lives; }, {"lives"}},
        {"a ticket for an event level", [](Holdings& a) { --a.Tickets, ++a.EventGamesBegun; }, {}},
        {"a ticket lost with no level", [](Holdings& a) { --a.Tickets; }, {"tickets"}},

        {"event points won", [](Holdings& a) { a.EventPoints += 30, a.EventTier = 2; }, {}},
        {"event points that go back", [](Holdings& a) { a.EventPoints -= 30; }, {"event"}},
        {"an event that ends and is recorded",
         [](Holdings& a) { a.Now = kNow.AddDays(3), a.EventID = -1, a.Tickets = 3, a.EventRecords[146] = 120; },
         {}},
        {"an event that ends unrecorded",
         [](Holdings& a) { a.Now = kNow.AddDays(3), a.EventID = -1, a.Tickets = 3; },
         {"event"}},
        {"an event lost before its end",
         [](Holdings& a) { a.Now = kNow.AddDays(-2), a.EventID = -1, a.Tickets = 3; },
         {"event-clock"}},

        {"the island's stage that goes back", [](Holdings& a) { a.IslandStage = 3; }, {"island"}},
        {"a VIP card that vanishes", [](Holdings& a) { --a.VIPCards; }, {"island"}},
        {"a mission that is collected", [](Holdings& a) { a.Missions.clear(), ++a.MissionsCompleted; }, {}},
        {"a mission's progress that goes back", [](Holdings& a) { a.Missions.begin()->second = 2; }, {"missions"}},
        {"level progress that goes back", [](Holdings& a) { a.LevelProgress[0] = 59; }, {"levels"}},
        {"a daily challenge win that vanishes", [](Holdings& a) { a.CalendarWins.clear(); }, {"levels"}},

        {"diamonds bought", Purchase(Diamonds1, 750), {}},
        {"a bundle bought", Purchase(Bundle5, 25000, {10, 10, 10, 10}), {}},
        {"a purchase never granted", Purchase(Diamonds1, 0), {"purchases"}},
        {"a purchase granted twice", Purchase(Diamonds1, 1500), {"purchases"}},
        {"a bundle without its power-ups", Purchase(Bundle5, 25000), {"purchases"}},
        {"a purchase that lost its history", [](Holdings& a) { a.PurchaseHistory.clear(); }, {"purchases"}},
        {"a purchase granted with no payment",
         [](Holdings& a) { Purchase(Diamonds1, 750)(a), --a.OrdersPaid; },
         {"purchases"}},
    };
    const Holdings before = Player();
    // Stops the test at once if the starting player has faults, since these would show up in the
    // cases too.
    ASSERT_TRUE(Dev::Audit(before, before).empty());
    for (const Case& step : cases) {
        std::vector<std::string_view> failed = ChecksFailed(before, step.Change);
        std::vector<std::string_view> wanted = step.Failed;
        // The order of the checks does not matter, but their number does: a check that reports
        // twice fails a case that lists it once. An unexpected extra check fails it as well.
        std::ranges::sort(failed);
        std::ranges::sort(wanted);
        EXPECT_EQ(failed, wanted) << step.Name;
    }
}

TEST(Holdings, ANewRecordStartsTheAccountAfresh)
{
    Holdings before = Player();
    Holdings after = Player();
    // Only the addresses are used, to make two different records; the values are never set or read
    // here.
    int records[2];
    before.Record = &records[0];
    after.Record = &records[1];
    after.Diamonds = 0;
    after.LevelProgress.clear();
    EXPECT_TRUE(Dev::Audit(before, after).empty());
    // The same losses under one and the same record are faults, which shows that the change of
    // record alone excused them.
    after.Record = before.Record;
    EXPECT_FALSE(Dev::Audit(before, after).empty());
}

TEST(Holdings, UnlimitedLivesMayBeCappedByAClockSetBackButNotCutShort)
{
    Holdings before = Player();
    before.UnlimitedLivesEnd = kNow.AddSeconds(3600);
    // The limit equals the hour that is left. With the end kept where it was, a clock one day back
    // would leave 86400 + 3600 = 90000 seconds, far over it, so the end may move back with the
    // clock.
    before.UnlimitedLivesMaxSeconds = 3600;

    Holdings later = before;
    later.Now = kNow.AddSeconds(600);
    EXPECT_TRUE(Dev::Audit(before, later).empty());

    // A day back: the hour that was left stays, from the new now.
    Holdings setBack = before;
    setBack.Now = kNow.AddDays(-1);
    setBack.UnlimitedLivesEnd = setBack.Now.AddSeconds(3600);
    EXPECT_TRUE(Dev::Audit(before, setBack).empty());

    // Here the clock stands still and the end comes 3540 seconds sooner, so nothing explains the
    // loss.
    Holdings cut = before;
    cut.UnlimitedLivesEnd = kNow.AddSeconds(60);
    ASSERT_EQ(Dev::Audit(before, cut).size(), 1u);
    EXPECT_EQ(Dev::Audit(before, cut)[0].Check, "lives");
}

TEST(Holdings, APaymentMustBringItsGoodsWithinAWhile)
{
    Dev::GoodsWatch watch;
    Holdings now = Player();
    now.OrdersOpen = 1;
    // The first look at the open order starts its wait; the watch remembers this between calls.
    EXPECT_FALSE(watch.Check(now, now));
    Holdings waited = now;
    waited.Seconds += Dev::GoodsWatch::kPatienceSeconds + 1;
    // Held back for the island, it may wait as long as it has to.
    waited.OrdersMayWait = true;
    EXPECT_FALSE(watch.Check(now, waited));
    waited.OrdersMayWait = false;
    // Time spent while the order was allowed to wait does not count. Without a fresh start, this
    // call would already report an order older than the patience allowed.
    EXPECT_FALSE(watch.Check(waited, waited)) << "the wait begins anew";
    waited.Seconds += Dev::GoodsWatch::kPatienceSeconds + 1;
    const std::optional<Dev::Discrepancy> owed = watch.Check(waited, waited);
    ASSERT_TRUE(owed);
    EXPECT_EQ(owed->Check, "paid");
    // Once no order is open the debt is gone, although the time has not moved.
    waited.OrdersOpen = 0;
    EXPECT_FALSE(watch.Check(waited, waited));
}

TEST(Holdings, BoughtTicketsMustLandAfterTheirFlight)
{
    const Holdings before = Player();
    Holdings bought = before;
    bought.EventTicketsBought += 3;

    Dev::GoodsWatch landing;
    // The step from before to bought is what tells the watch of three tickets owed: they are
    // counted as bought while Tickets has not risen yet.
    EXPECT_FALSE(landing.Check(before, bought));
    Holdings landed = bought;
    landed.Seconds += 2;
    // Two tickets more in hand and one event game more begun account for all three, so a ticket
    // spent on arrival is not taken for a missing one.
    landed.Tickets += 2;
    landed.EventGamesBegun += 1; // One was used at once.
    EXPECT_FALSE(landing.Check(bought, landed));
    // Past the patience there is still no report, so the landing has settled the debt for good.
    landed.Seconds += Dev::GoodsWatch::kPatienceSeconds + 1;
    EXPECT_FALSE(landing.Check(landed, landed));

    Dev::GoodsWatch lost;
    EXPECT_FALSE(lost.Check(before, bought));
    Holdings closed = bought;
    closed.Seconds += Dev::GoodsWatch::kPatienceSeconds + 1;
    const std::optional<Dev::Discrepancy> owed = lost.Check(bought, closed);
    ASSERT_TRUE(owed);
    // The report names the three tickets of this purchase, not the total of six that
    // EventTicketsBought has reached.
    EXPECT_NE(owed->What.find("3 event tickets"), std::string::npos) << owed->What;
}

} // namespace

namespace {

// Met notes a failure and its time; Check takes the present time and whether the player is being
// told something now, and reports a failure left untold for too long.
TEST(Holdings, AFailureMetMustBeToldWithinAFewSeconds)
{
    const double late = Dev::TellingWatch::kTellSeconds + 1;

    Dev::TellingWatch told;
    told.Met("the store refused a purchase", 10);
    EXPECT_FALSE(told.Check(11, false));
    EXPECT_FALSE(told.Check(12, true));
    EXPECT_FALSE(told.Check(10 + late, false)) << "told once is enough";

    Dev::TellingWatch untold;
    untold.Met("the store refused a purchase", 10);
    untold.Met("a video failed to play", 12);
    // At this moment the first failure is one second past the limit and the second one second
    // within it, so the report has to name the first.
    const std::optional<Dev::Discrepancy> found = untold.Check(10 + late, false);
    ASSERT_TRUE(found);
    EXPECT_EQ(found->Check, "told");
    EXPECT_NE(found->What.find("the store refused a purchase"), std::string::npos) << found->What;
    // By now the second failure would be overdue too, at twice kTellSeconds old, so nothing may be
    // left pending after the first report.
    EXPECT_FALSE(untold.Check(10 + 2 * late, false)) << "each failure is reported once";
}

// The store asks for its behaviour as a purchase begins and again as it answers: only the answer to a purchase that
// the player agreed to, by a click of the sheet's button, is a refusal that the player meets.
TEST(Holdings, ARefusalIsMetOnlyInTheStoresAnswerToAPurchaseAgreedTo)
{
    const double late = Dev::TellingWatch::kTellSeconds + 1;
    Node& sheet = Scene::Root().AddChild("StoreSheet");
    const Ref<Button> buy = sheet.Add<Button>();

    Dev::TellingWatch watch;
    watch.AgreeOn(*buy);
    // Watching the same button again must not make one click count as two agreements, or the
    // request at 10.6 below could pass for another answer.
    watch.AgreeOn(*buy);
    watch.StoreAsked("fail", 1);
    watch.StoreAsked("fail", 2);
    // The time is late enough for a refusal noted at 1 or 2 to be overdue, so silence means that
    // neither was noted.
    EXPECT_FALSE(watch.Check(2 + late, false)) << "a purchase begun, and its sheet closed without agreeing";

    watch.StoreAsked("fail", 10);
    buy->Clicked.Raise(*buy);
    // The click stands between the two requests, which makes this one the answer. It also uses the
    // agreement up, so the request at 10.6 only begins another purchase.
    watch.StoreAsked("fail", 10.2);
    EXPECT_FALSE(watch.Check(10.4, true)) << "the refusal, told";
    watch.StoreAsked("fail", 10.6);
    EXPECT_FALSE(watch.Check(10.6 + late, false)) << "the next purchase begun soon after the agreement";

    watch.StoreAsked("fail", 30);
    EXPECT_FALSE(watch.Check(30 + late, false)) << "its sheet closed without agreeing, after the last agreed";

    // A purchase that begins silent and gets no answer must not upset the pairing of the requests
    // after it: 41 begins the next, the click agrees, and 42 is its refusal.
    watch.StoreAsked("silent", 40);
    watch.StoreAsked("fail", 41);
    buy->Clicked.Raise(*buy);
    watch.StoreAsked("fail", 42);
    const std::optional<Dev::Discrepancy> untold = watch.Check(42 + late, false);
    ASSERT_TRUE(untold) << "a refusal that nothing told, after a purchase that stayed silent";
    EXPECT_NE(untold->What.find("the store refused a purchase"), std::string::npos) << untold->What;
    // The scene's root outlives this test, so the sheet added to it has to be taken away again.
    sheet.Destroy();
}

} // namespace
