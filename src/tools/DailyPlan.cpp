/*
 * Files the core levels into lists by their features, deals them at random over days of three
 * slots, adds backups, and logs the outcome. The steps of Planner::Plan share two members, lists
 * and days: a level that is dealt leaves its list, so no later step can deal it again, and backups
 * come from what remains. Sorting a day has to come before SpreadKinds, which compares first
 * slots, and before the backups, which are stored by slot number. Plan uses up the lists, so a
 * Planner serves for one call.
 */
#include "tools/DailyPlan.h"

#include "engine/core/Strings.h"
#include "level/rules/LevelDefinitions.h"
#include "live/DailyDefinitions.h"

#include <numeric>
#include <ranges>
#include <span>

namespace Island::LevelDefinitions {
namespace {

using Levels = std::vector<LevelPtr>;
using Level = const LevelDefinition&;
using enum Utils::WinCondition;

// Levels below this number are not considered at all.
constexpr int kFirstCandidate = 10;
// Main levels per day. A PlannedDay has twice as many entries: the backup of slot s is at s +
// kSlots.
constexpr int kSlots = 3;
/// The first days of months, which get the easiest levels.
constexpr int kEasyDays[] = {153, 92, 0, 60, 62, 31, 122, 123};

// Win percentages
constexpr int kLowestUsable = 28;
// Asked of the levels dealt by share. The first level of an easy day is chosen by
// AddEasyLevelsToDayList without this limit.
constexpr int kLowestOnEasyDay = 52;
/// No day has two levels this hard.
constexpr int kTough = 40;

/// In the order in which they are reported.
ENGINE_ENUM(List, Orca, Turtle, Whale, Mountain, Volcano, Floating, Pirate, Whirlpool, Valuable, Shelter, Unused);

// One row of the filing table. The first row that fits decides, so the order of rows matters: a
// level with orcas goes to Orca whatever its objective. If it is won 30 percent of the time it
// passes the limit of 28 but misses Orca's 36, and is dropped without trying further rows. The
// last row fits everything, so a search always finds one.
struct Filing {
    List Into;
    bool (*Fits)(Level);
    /// A level that fits but is won less often is dropped.
    int LowestWinPercentage = 0;
};

// clang-format off
constexpr Filing kFilings[] = {
    {List::Unused,    [](Level l) { return l.HardLevel || l.TutorialType != GameState::TutorialType::None || l.WinPercentage < kLowestUsable; }, -1},
    {List::Orca,      [](Level l) { return l.Orcas; }, 36},
    {List::Turtle,    [](Level l) { return l.Turtles; }, 36},
    {List::Whale,     [](Level l) { return l.TrappedSurvivors; }, 44},
    {List::Mountain,  [](Level l) { return l.WinCondition == GetSurvivorsToMountain; }},
    {List::Volcano,   [](Level l) { return l.Volcano_Allow || Strings::Contains(l.LayoutString, "13"); }, 56},
    {List::Shelter,   [](Level l) { return l.WinCondition == RescueSurvivors; }},
    {List::Whirlpool, [](Level l) { return l.WinCondition == GetSurvivorsToLayer; }},
    {List::Floating,  [](Level l) { return l.WinCondition == AllFloatingSurvivorsRescued; }, 52},
    {List::Valuable,  [](Level l) { return l.WinCondition == CollectClues; }, 32},
    {List::Pirate,    [](Level l) { return l.WinCondition == DefeatPirates; }, 48},
    {List::Unused,    [](Level) { return true; }},
};

// How many levels to draw from one list, and how far into a day they may go. LastSlot is
// inclusive: 0 means the first slot only, 2 means all three.
struct Share {
    List From;
    int Count;
    int LastSlot;
    /// Keeps a day from having the same objective twice.
    bool KindRule;
};
// The narrowest choice of slots comes first, or wider shares would take the first slots from those
// that can go nowhere else. The first two rows make 176 levels, which with the eight easy days is
// 184; the next three rows make 184, and so do the last four.
constexpr Share kShares[] = {
    {List::Valuable, 142, 0, true},
    {List::Pirate,    34, 0, true},
    {List::Shelter,   93, 1, true},
    {List::Whirlpool, 65, 1, true},
    {List::Floating,  26, 1, true},
    {List::Turtle,    42, 2, false},
    {List::Whale,     46, 2, false},
    {List::Mountain,  38, 2, false},
    {List::Volcano,   58, 2, false},
};
// clang-format on

bool IsEasyDay(int day)
{
    return std::ranges::find(kEasyDays, day) != std::end(kEasyDays);
}

// Keeps the order of the rest. The index has to be inside the list.
template <class T>
T TakeAt(std::vector<T>& list, std::size_t index)
{
    T taken = std::move(list[index]);
    list.erase(list.begin() + index);
    return taken;
}

// The list must not be empty; both callers check that before they draw.
template <class T>
T TakeAny(std::vector<T>& list)
{
    return TakeAt(list, Utils::random.Next(std::ssize(list)));
}

/// From the end, and never two neighbours.
void ThinOut(Levels& list, int most, bool (*unwanted)(Level))
{
    // Going backwards, a removal does not shift the entries still to be visited. The extra step of
    // i after a removal spares the neighbour: with unwanted levels at 5 and 4, 5 is taken and the
    // loop goes on at 3.
    for (int i = std::ssize(list) - 1; i >= 0 && most > 0; --i) {
        if (unwanted(*list[i])) {
            TakeAt(list, i--);
            --most;
        }
    }
}

// Three columns in either case, so an empty slot does not shift the rest of its row.
std::string Describe(const LevelPtr& level)
{
    return level ? fmt::format("{}\t{}\t{}", level->LevelNumber, level->GetLevelTypeName(), level->WinPercentage)
                 : "\t\t";
}

/// Deals the core levels out over the days.
class Planner {
public:
    std::vector<PlannedDay> Plan()
    {
        Classify();
        // Filing already drops Valuable levels below 32, so this takes up to 34 of those at
        // exactly 32.
        ThinOut(lists[List::Valuable], 34, [](Level l) { return l.WinPercentage <= 32; });
        ThinOut(lists[List::Volcano], 5,
                [](Level l) { return l.WinPercentage <= 60 && l.WinCondition == DefeatPirates; });
        LogSizes("");

        // Runs before the shares, so the easy days have their first slot filled and no Valuable or
        // Pirate level can enter them.
        AddEasyLevelsToDayList(lists[List::Shelter]);
        for (const Share& share : kShares)
            AddLevelsToDayList(share);
        std::ranges::for_each(days, SortLevelsByWinPercentage);
        SpreadKinds();
        AddBackupsAndReport();

        LogWhatIsLeft();
        LogSizes("Remaining ");
        return days;
    }

private:
    void Classify()
    {
        for (int number = kFirstCandidate; number <= Utils::LEVEL_CAP; ++number) {
            const LevelPtr level = GetRules(kCoreGroup, number);
            // A number without a level matches the first row and lands in Unused as null, which is
            // the one list that can hold nulls.
            const Filing& filing =
                *std::ranges::find_if(kFilings, [&](const Filing& f) { return !level || f.Fits(*level); });
            if (!level || level->WinPercentage >= filing.LowestWinPercentage)
                lists[filing.Into].push_back(level);
        }
    }

    void AddEasyLevelsToDayList(Levels& list)
    {
        // The days are served in the order of kEasyDays, so day 153 gets the easiest level and day
        // 123 the eighth. When the list runs out, the remaining days go without.
        for (const int day : kEasyDays) {
            const auto easiest = std::ranges::max_element(list, {}, &LevelDefinition::WinPercentage);
            if (easiest == list.end() || (*easiest)->WinPercentage <= 0)
                return;
            // Level is a reference type, so l refers to the level that the day now owns.
            Level l = *(days[day][0] = TakeAt(list, easiest - list.begin()));
            Utils::Log(fmt::format("Adding a level to index {} with win percentage {} {} {} {} {} {} {} {} {} {} {}",
                                   day, l.WinPercentage, l.LevelNumber, l.WinCondition, l.WinPercentage, l.AverageTurns,
                                   l.AverageDistanceFromGoal, l.TutorialType, l.Turtles, l.TrappedSurvivors,
                                   l.Volcano_Allow, l.LayoutString));
        }
    }

    void AddLevelsToDayList(const Share& share)
    {
        Levels& list = lists[share.From];
        // Count limits the draws, not the successes: a level that fits no day is logged, counts as
        // drawn, and does not return to the list.
        for (int drawn = 0; drawn < share.Count && !list.empty(); ++drawn)
            AddLevelToValidDayList(TakeAny(list), share);
    }

    // Holds every day index; AddLevelToValidDayList does the checking.
    std::vector<int> GetListOfValidDays() const
    {
        std::vector<int> all(days.size());
        std::iota(all.begin(), all.end(), 0);
        return all;
    }

    void AddLevelToValidDayList(const LevelPtr& level, const Share& share)
    {
        // Tries the days in random order, each at most once, until one accepts the level.
        for (std::vector<int> candidates = GetListOfValidDays(); !candidates.empty();) {
            const int day = TakeAny(candidates);
            if ((!IsEasyDay(day) || level->WinPercentage >= kLowestOnEasyDay) && TryToPlace(level, days[day], share))
                return;
        }
        Utils::Log(fmt::format("Failed to add level: {} {} {}", level->LevelNumber, level->WinCondition,
                               level->WinPercentage));
    }

    // Slots fill from the front, so the first empty one is reached after the level has been
    // compared with all levels already there. With kTough at 40, a level of 40 is refused beside
    // one of 38 but accepted beside one of 41.
    static bool TryToPlace(const LevelPtr& level, PlannedDay& day, const Share& share)
    {
        for (LevelPtr& slot : std::span(day).first(share.LastSlot + 1)) {
            if (!slot) {
                slot = level;
                return true;
            }
            const bool sameKind = share.KindRule && slot->WinCondition == level->WinCondition;
            if (sameKind || std::max(level->WinPercentage, slot->WinPercentage) <= kTough)
                break;
        }
        return false;
    }

    // Highest win percentage first: 41, 60, 52 becomes 60, 41, 52 and then 60, 52, 41. Empty slots
    // are not swapped; they are already at the end, because TryToPlace fills from the front.
    static void SortLevelsByWinPercentage(PlannedDay& day)
    {
        for (int i = 0; i < kSlots; ++i) {
            for (int j = i + 1; j < kSlots; ++j) {
                if (day[i] && day[j] && day[i]->WinPercentage < day[j]->WinPercentage)
                    std::swap(day[i], day[j]);
            }
        }
    }

    /// So that two days running do not open with the same objective.
    void SpreadKinds()
    {
        const int last = std::ssize(days) - 2;
        // Easy days keep their place in the calendar. The test for a first level also guards
        // opensLike, which reads days[a][0] unchecked.
        const auto mayMove = [&](int day) { return days[day][0] && !IsEasyDay(day); };
        const auto opensLike = [&](int a, int b) {
            return days[b][0] && days[a][0]->WinCondition == days[b][0]->WinCondition;
        };
        for (int day = 1; day < last; ++day) {
            for (int later = day + 1; later <= last && mayMove(day) && opensLike(day, day - 1); ++later) {
                // The whole day moves, so its slots stay together. A later day that opens unlike
                // this one also opens unlike the day before, which ends the inner loop; the day
                // moved back is looked at again when the outer loop gets there.
                if (mayMove(later) && !opensLike(day, later))
                    std::swap(days[day], days[later]);
            }
        }
    }

    /// For a level with something that the player may not have met yet.
    std::optional<List> BackupListFor(Level level)
    {
        // Four times in five a Shelter level while there are any, otherwise a Pirate level.
        if (level.Turtles || level.TrappedSurvivors || level.Orcas)
            return Utils::random.Next(5) != 0 && !lists[List::Shelter].empty() ? List::Shelter : List::Pirate;
        if (level.WinCondition == GetSurvivorsToMountain)
            return lists[List::Whirlpool].empty() ? List::Valuable : List::Whirlpool;
        if (level.Volcano_Allow)
            return List::Valuable;
        if (level.WinCondition == AllFloatingSurvivorsRescued)
            return List::Pirate;
        // No backup is wanted, which is different from finding the chosen list empty.
        return std::nullopt;
    }

    static LevelPtr GetALevelOfSimilarDifficulty(Levels& list, int winPercentage)
    {
        if (list.empty()) {
            Utils::Log("Failed to find a level of similar difficulty");
            return nullptr;
        }
        // Positions run past the end and wrap round: with four levels and a start of 2 the order
        // is 2, 3, 0, 1. The first of equally close levels wins, so the random start decides
        // between them.
        const auto gap = [&](std::size_t i) { return std::abs(list[i % list.size()]->WinPercentage - winPercentage); };
        const std::size_t start = Utils::random.Next(std::ssize(list));
        return TakeAt(list, std::ranges::min(std::views::iota(start, start + list.size()), {}, gap) % list.size());
    }

    void AddBackupsAndReport()
    {
        std::string rows;
        std::size_t filled = 0;
        for (PlannedDay& day : days) {
            int withoutBackup = 0;
            int difficulty = 0;
            for (int slot = 0; slot < kSlots; ++slot) {
                if (!day[slot])
                    continue;
                // A sum of win percentages, so a higher number is an easier day: 60, 52 and 41
                // give 153.
                difficulty += day[slot]->WinPercentage;
                if (const std::optional<List> list = BackupListFor(*day[slot]))
                    day[slot + kSlots] = GetALevelOfSimilarDifficulty(lists[*list], day[slot]->WinPercentage);
                else
                    ++withoutBackup;
            }
            rows += fmt::format("{}\t{}\t{}\n", withoutBackup, difficulty,
                                fmt::join(day | std::views::transform(Describe), "\t"));
            // Counts main levels and backups together, up to six a day.
            filled += day.size() - std::ranges::count(day, nullptr);
        }
        Utils::Log(rows);
        Utils::Log(fmt::format("Level Count: {}", filled));
    }

    void LogSizes(std::string_view prefix)
    {
        for (const List list : EnumValues<List>())
            Utils::Log(fmt::format("{}{}Levels: {}", prefix, list, lists[list].size()));
    }

    void LogWhatIsLeft()
    {
        std::string text;
        for (const auto& [list, levels] : lists) {
            // Unused is skipped by looping over an empty list in its place.
            for (const LevelPtr& level : list == List::Unused ? Levels() : levels)
                text += Describe(level) + "\n";
        }
        Utils::Log(text);
    }

    std::map<List, Levels> lists;
    std::vector<PlannedDay> days = std::vector<PlannedDay>(DailyDefinitions::kDayListRows);
};

} // namespace

std::vector<PlannedDay> ExportListOfDailyChallenegeLevels()
{
    return Planner().Plan();
}

} // namespace Island::LevelDefinitions
