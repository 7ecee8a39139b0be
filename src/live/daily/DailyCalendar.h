#pragma once

#include "engine/core/DateTime.h"
#include "foundation/Prelude.h"

namespace Common {
struct PlayerSave_MonthlyChallengeProgress;
}

/// The rules of the daily challenges' calendar. All dates are local.
namespace Island::DailyCalendar {

/// Whether the player has daily challenges at all.
bool IsUnlocked();

DateTime FirstOfMonth(DateTime date);
DateTime LastOfMonth(DateTime date);
std::string MonthKey(DateTime date);

/// The first days of the months that may be shown, newest first.
std::vector<DateTime> AllowedMonths();
bool IsMonthAllowed(DateTime date);

/// The date's month in the live record, which gains it if need be. Keep no reference across frames.
PlayerSave_MonthlyChallengeProgress& ProgressOf(DateTime date);
int CountCompleteDays(const PlayerSave_MonthlyChallengeProgress& month);

enum class Search { ThatMonthOnly, AllMonths };
/// The latest day with a level left to play, looked for in the month of `date` first.
DateTime FindNextAvailableDate(DateTime date, Search search);

/// In pixels of the bar's picture; each milestone is 200 further on.
int GetRewardProgressBarLength(int completeDays, int daysInMonth);

} // namespace Island::DailyCalendar
