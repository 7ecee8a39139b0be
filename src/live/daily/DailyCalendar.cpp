/*
 * Decides which months and days of the daily challenges can be shown, which day to offer next and
 * how far the milestone bar is filled. A month is stood for by its first day, so dates go through
 * FirstOfMonth before they are compared. AllowedMonths sets the window that both IsMonthAllowed
 * and FindNextAvailableDate keep to, and completed days are read from the shared playerSave.
 */
#include "live/daily/DailyCalendar.h"

#include "foundation/util/TextUtils.h"
#include "live/DailyDefinitions.h"
#include "progress/PlayerSave.h"

namespace Island::DailyCalendar {
namespace {

constexpr int kMonthsBack = 3;
constexpr int kWeek = 7;
constexpr int kSegments = 4;

// Along one segment of the milestone bar. The steps between the first and the last stay clear of the markers.
constexpr int kSegmentLength = 200;
constexpr int kVeryFirstStep = 70;
constexpr int kFirstStep = 55;
constexpr int kLastButOneStep = 164;

// Step 1 lands on `first` and the last but one on 164, with even spacing between: of 7 steps in
// segment 1, step 1 gives 255 and step 6 gives 364. Needs more than two steps, or the division
// fails.
int CalculateSegmentLength(int segment, int step, int steps)
{
    const int start = segment * kSegmentLength;
    if (step <= 0)
        return start;
    if (step >= steps)
        return start + kSegmentLength;
    const int first = segment == 0 ? kVeryFirstStep : kFirstStep;
    return RoundToInt(start + first + (step - 1.0) * (kLastButOneStep - first) / (steps - 2));
}

/// Today in the current month, and the last day in any other.
DateTime LatestDayOf(DateTime month)
{
    return month == FirstOfMonth(DateTime::Now()) ? DateTime::Today() : LastOfMonth(month);
}

} // namespace

bool IsUnlocked()
{
    return Utils::Config_AllowDailyChallenge &&
           Utils::playerSave->GetCoreLevelProgress() >= Utils::DAILY_CHALLENGE_UNLOCK_LEVEL &&
           DailyDefinitions::HasUsableList();
}

DateTime FirstOfMonth(DateTime date)
{
    return date.Date().AddDays(1 - date.Day());
}

DateTime LastOfMonth(DateTime date)
{
    return FirstOfMonth(date).AddMonths(1).AddDays(-1);
}

std::string MonthKey(DateTime date)
{
    return Utils::GetYearMonthKey(date.Month(), date.Year());
}

std::vector<DateTime> AllowedMonths()
{
    // Cuts the window short: in December 2024 only December and November remain.
    const DateTime firstEver(2024, 11, 1);
    std::vector<DateTime> months;
    for (int back = 0; back <= kMonthsBack; ++back) {
        if (const DateTime month = FirstOfMonth(DateTime::Now()).AddMonths(-back); month >= firstEver)
            months.push_back(month);
    }
    return months;
}

bool IsMonthAllowed(DateTime date)
{
    return std::ranges::count(AllowedMonths(), FirstOfMonth(date)) > 0;
}

PlayerSave_MonthlyChallengeProgress& ProgressOf(DateTime date)
{
    return Utils::playerSave->GetDailyChallengeMonthlyProgress(date.Month(), date.Year());
}

int CountCompleteDays(const PlayerSave_MonthlyChallengeProgress& month)
{
    int count = 0;
    for (int day = 1; day <= std::ssize(month.Results); ++day)
        count += month.IsDayFullyComplete(day);
    return count;
}

DateTime FindNextAvailableDate(DateTime date, Search search)
{
    const auto isThatMonth = [date](DateTime month) { return month == FirstOfMonth(date); };
    std::vector<DateTime> months = AllowedMonths();
    // Puts the asked month in front and keeps the others newest first. If it is not allowed,
    // ThatMonthOnly leaves the list empty and the result is today.
    const auto others = std::ranges::stable_partition(months, isThatMonth);
    if (search == Search::ThatMonthOnly)
        months.erase(others.begin(), others.end());

    for (const DateTime month : months) {
        for (DateTime day = LatestDayOf(month); day >= month; day = day.AddDays(-1)) {
            if (!Utils::playerSave->HasCompletedDailyChallengeForDate(day))
                return day;
        }
    }
    // Reached when no day is left to play, so the day returned may be complete.
    return months.empty() ? DateTime::Today() : LatestDayOf(months.front());
}

int GetRewardProgressBarLength(int completeDays, int daysInMonth)
{
    // The minus one keeps day 7 at the end of segment 0, length 200, while day 8 starts segment 1
    // at 255. The last segment takes the rest of the month: 10 steps for 31 days.
    const int segment = std::clamp((completeDays - 1) / kWeek, 0, kSegments - 1);
    const int daysBefore = segment * kWeek;
    const int steps = segment == kSegments - 1 ? daysInMonth - daysBefore : kWeek;
    return CalculateSegmentLength(segment, completeDays - daysBefore, steps);
}

} // namespace Island::DailyCalendar
