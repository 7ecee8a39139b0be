#pragma once

#include "live/PlayerReward.h"

#include <array>

namespace Island {

struct LevelDefinition;

/// One calendar month of daily challenges: the levels of each day and the four rewards.
struct MonthlyLevelListDefinition {
    static constexpr int LevelsPerDay = 3;
    /// The levels of a day's slots, then the alternate for each; -1 where the list names none.
    using Day = std::array<int, std::size_t{2} * LevelsPerDay>;

    MonthlyLevelListDefinition(int month, int year, int firstRow);

    int Month;
    int Year;
    std::vector<Day> LevelList; ///< Day 1 first. Empty when there is no day list.
    PlayerReward Reward1;       ///< For 7 completed days.
    PlayerReward Reward2;       ///< For 14.
    PlayerReward Reward3;       ///< For 21.
    PlayerReward Reward4;       ///< For every day of the month.

    /// The core level for a day (from 1) and slot (from 0): the alternate when the slot's own level has something on
    /// its board that the player has not met yet.
    int GetLevelNumber(int date, int progress) const;
};

/// The calendar of daily challenges.
namespace DailyDefinitions {

/// The core progress from which a player is given levels with each feature.
constexpr int LEVEL_MIN_FLOATING = 84;
constexpr int LEVEL_MIN_VOLCANO = 262;
constexpr int LEVEL_MIN_MOUNTAIN = 503;
constexpr int LEVEL_MIN_WHALE = 703;
constexpr int LEVEL_MIN_TURTLE = 1104;
constexpr int LEVEL_MIN_ORCA = 2001;

/// The day list covers half a year, and serves both halves.
constexpr int kDayListRows = 184;

/// Given in place of a decoration that the player already owns.
constexpr PlayerReward BackupReward = PlayerReward::OfDiamonds(500);

/// The rows of the day list, which is read on first use.
const std::vector<MonthlyLevelListDefinition::Day>& AllLevels();
/// Reads the day list again. False when it is missing, empty or has an entry that is no number; the rows before that
/// entry stay.
bool LoadDailyLevels();
struct DayList {
    std::vector<MonthlyLevelListDefinition::Day> Rows; ///< Up to the first row that is not a list of numbers.
    bool IsComplete;
};
DayList ParseDayList(std::string_view text);
/// Throws when the day list is missing, has an entry that is no number or is cut short: the game would quietly offer
/// no daily challenges, or the same days again.
void RequireReadableList();
/// False without a day list; daily challenges are not offered then.
bool HasUsableList();

/// The row of a month's first day.
int GetStartIndex(int month);
/// The result lives for the whole run.
const MonthlyLevelListDefinition& GetDefinitionForMonth(DateTime date);
void SetMonthlyRewards(MonthlyLevelListDefinition& month);

/// The core progress that a player needs before being given this level.
int GetProgressNeededFor(const LevelDefinition& level);

} // namespace DailyDefinitions
} // namespace Island
