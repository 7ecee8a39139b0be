#pragma once

#include "engine/core/DateTime.h"
#include "engine/core/Ref.h"

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {
class Button;
}

namespace Dev {

/// What the player holds, and the game's own account of how it came and went, at one moment. The random player
/// takes one after every step and audits the change from the one before.
struct Holdings {
    /// Dynamite, shuffles, rockets and magnets, in that order.
    using PowerUps = std::array<int, 4>;
    /// By the game's purposes of a payment: lives, continues, power-ups, buildings, event tickets, daily challenges.
    using Spends = std::array<int, 6>;

    /// The live record: another is a new game or a record brought in, which starts the account afresh. Whoever
    /// compares two must keep the earlier record alive, so that its address cannot pass to another.
    const void* Record = nullptr;
    Engine::DateTime Now; ///< UTC.
    double Seconds = 0;   ///< That the game has run, unscaled; time away does not move them.

    int Diamonds = 0;
    /// The sum of the game's statistics of diamonds gained, from all sources, and of those paid.
    int Gained = 0;
    int Bought = 0; ///< Of those gained, the ones that came with a purchase.
    int Spent = 0;
    Spends SpentOn{};
    /// What the game asks now for each power-up and for a continue; its other prices are fixed.
    PowerUps PowerUpPrices{};
    int ContinuePrice = 0;
    int Continues = 0; ///< Bought so far.

    PowerUps PowerUpStock{};
    PowerUps PowerUpsUsed{}; ///< Ever.

    int Lives = 0;
    int MaxLives = 0;
    int GamesBegun = 0; ///< Core and tourist levels, each of which costs a life.
    Engine::DateTime UnlimitedLivesEnd;
    int UnlimitedLivesMaxSeconds = 0;

    int Tickets = 0;
    int EventGamesBegun = 0;
    bool UnlimitedTickets = false;
    int EventID = 0;           ///< 0 or less when none.
    Engine::DateTime EventEnd; ///< Of EventID's event, by the schedule.
    int EventPoints = 0;
    int EventTier = -1;
    int EventTicketsBought = 0;
    std::map<int, int> EventRecords; ///< The points of each finished event, by id.

    int Survivors = 0;
    int IslandStage = 0;
    int IslandItemsUnlocked = 0;
    int VIPCards = 0;

    int MissionsGiven = 0;
    int MissionsCompleted = 0;
    /// The progress of each mission under way, by a key that stays with it: "type at place until time".
    std::map<std::string, int> Missions;

    std::map<int, int> LevelProgress; ///< By group.
    /// Daily challenges won and month rewards claimed, by month "yyyy_MM".
    std::map<std::string, int> CalendarWins;

    std::vector<std::string> PurchaseHistory; ///< Product ids, oldest first.
    int PurchasesMade = 0;                    ///< The game's count of new purchases, restored ones left out.
    int OrdersPaid = 0;                       ///< The store's count of payments ever taken.
    int OrdersOpen = 0;                       ///< Payments whose goods the game has not confirmed yet.
    /// Whether the open payments have a reason to wait: a product held back for the island, or one that would grant
    /// nothing now.
    bool OrdersMayWait = false;

    /// As the running game has them now.
    static Holdings Observe();
};

/// One thing that does not add up from one moment to the next, and the check that found it.
struct Discrepancy {
    std::string_view Check;
    std::string What;
};

/// Everything that does not add up from `before` to `after`: nothing lost, nothing doubled, nothing taken beyond its
/// price. Each check judges one step on its own.
std::vector<Discrepancy> Audit(const Holdings& before, const Holdings& after);

/// The names of the checks, each once.
std::vector<std::string_view> CheckNames();

/// Keeps watch over what must settle within a while, rather than at once: a payment to the store whose goods have
/// not come, and tickets paid for that are still in flight.
class GoodsWatch {
public:
    /// Game seconds that a payment may stay unanswered by its goods.
    static constexpr double kPatienceSeconds = 15;

    /// What has not come in time, as a discrepancy of the check "paid"; nothing while all is well.
    std::optional<Discrepancy> Check(const Holdings& before, const Holdings& now);

private:
    struct Tickets {
        int EventID;
        int Bought;
        int Awaited; ///< Tickets and event levels begun together.
        double Since;
    };

    std::optional<double> _storeOwesSince;
    std::optional<Tickets> _ticketsOwed;
};

/// Keeps watch that each failure of a service that the player meets, such as a purchase refused, is told on screen
/// within a few seconds.
class TellingWatch {
public:
    static constexpr double kTellSeconds = 5;

    /// The earliest failure that is not told yet is the one that counts.
    void Met(std::string what, double seconds);
    /// The player agrees to pay when this button is clicked; a tap where it is, while it takes no presses, does not.
    void AgreeOn(Engine::Button& button);
    /// The store asks for its behaviour as a purchase begins, unless it is then to stay silent, and again as it
    /// answers: a refusal is met only in the answer to a purchase that the player agreed to pay for.
    void StoreAsked(std::string_view behaviour, double seconds);
    /// A discrepancy of the check "told" once a failure has gone untold for too long.
    std::optional<Discrepancy> Check(double seconds, bool told);

private:
    std::string _untold;
    double _since = 0;
    /// A purchase waits for the store's answer, and whether the player agreed to pay since it began. The button's
    /// handler may outlive the watch.
    bool _purchaseBegun = false;
    std::shared_ptr<bool> _agreed = std::make_shared<bool>(false);
    Engine::Ref<Engine::Button> _agreeButton;
};

} // namespace Dev
