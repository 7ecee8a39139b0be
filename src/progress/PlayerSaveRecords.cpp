/*
 * Implements the counting and averaging behind the session, level and monthly challenge records. A
 * day's position is not stored but worked out from its Completed list by LevelsDone, on which
 * attempts, progress and completion all depend. Day numbers go through GetResultsForDay, whose
 * null result the callers turn into a neutral answer.
 */
#include "progress/PlayerSaveRecords.h"

#include "progress/Diamonds.h"
#include "progress/Saturating.h"
#include "services/KestruneUtils.h"

#include <numeric>

namespace Common {
namespace {

int LevelsDone(const PlayerSave_DailyChallengeResults& day)
{
    // Counts the completed levels before the first gap, not all of them: true, false, true gives
    // 1. The result is also the index of the current level.
    return static_cast<int>(std::ranges::find(day.Completed, false) - day.Completed.begin());
}

bool IsComplete(const PlayerSave_DailyChallengeResults& day)
{
    return LevelsDone(day) == std::ssize(day.Completed);
}

bool HasCurrentLevel(const PlayerSave_DailyChallengeResults* day)
{
    // Checks the index against Attempts too, as the two lists are separate and could differ in
    // length.
    return day && !IsComplete(*day) && LevelsDone(*day) < std::ssize(day->Attempts);
}

void ReportEnded(const PlayerSave_SessionStats& session)
{
    constexpr int kLastSessionWithOwnEvent = 9;
    // Kept without the session number, which the second event already carries in its name.
    const KestruneUtils::Parameters counts{{"Seconds_Played", session.SecondsPlayed},
                                           {"Levels_Attempted", session.LevelsAttempted},
                                           {"Levels_Completed", session.LevelsCompleted}};
    KestruneUtils::Parameters numbered = counts;
    numbered.emplace(numbered.begin(), "Session_Number", session.SessionNumber);
    KestruneUtils::LogEvent("Session_Ended", numbered, true, true);
    // The name has a fixed 0 in front, so it suits single digits only: session 7 logs
    // "Session_07".
    if (session.SessionNumber <= kLastSessionWithOwnEvent)
        KestruneUtils::LogEvent(fmt::format("Session_0{}", session.SessionNumber), counts, true, true);
}

} // namespace

void PlayerSave_SessionStats::StartNewSession()
{
    // Number 0 means that no session has run, so there is nothing to report. The report must
    // precede the assignment, which resets every counter.
    if (SessionNumber > 0)
        ReportEnded(*this);
    *this = {.SessionNumber = SessionNumber + 1};
}

int PlayerSave_LevelStats::TotalItemsUsed() const
{
    return SaturatingSum(DynamiteUsed, ShufflesUsed, RocketsUsed, MagnetsUsed);
}

int PlayerSave_LevelStats::TotalDiamondCost() const
{
    return Utils::GetDiamondValue(LivesUsed(), ContinuesUsed, DynamiteUsed, ShufflesUsed, RocketsUsed, MagnetsUsed);
}

double PlayerSave_LevelStats::AverageDistanceFromGoal() const
{
    // Distances of 3, 4, 0 and 3 leave three misses with a total of 10; 1000 / 3 rounds to 333,
    // which gives 3.33.
    double total = 0;
    int misses = 0;
    for (const int distance : DistanceFromGoal) {
        if (distance > 0) {
            total += distance;
            ++misses;
        }
    }
    return Attempts > 1 && misses > 0 ? Round(total * 100 / misses) / 100 : 0;
}

PlayerSave_MonthlyChallengeProgress::PlayerSave_MonthlyChallengeProgress(int month, int year, int numberOfLevels)
    : Month(month), Year(year),
      Results(DateTime::DaysInMonth(year, month), PlayerSave_DailyChallengeResults(numberOfLevels))
{
}

PlayerSave_DailyChallengeResults* PlayerSave_MonthlyChallengeProgress::GetResultsForDay(int day)
{
    // Reuses the const overload's range check; the cast only removes the const that as_const
    // added.
    return const_cast<PlayerSave_DailyChallengeResults*>(std::as_const(*this).GetResultsForDay(day));
}

const PlayerSave_DailyChallengeResults* PlayerSave_MonthlyChallengeProgress::GetResultsForDay(int day) const
{
    // Day 1 is at index 0. A default-constructed month has no results, so every day gives null.
    return day >= 1 && day <= std::ssize(Results) ? &Results[day - 1] : nullptr;
}

bool PlayerSave_MonthlyChallengeProgress::IsDayFullyComplete(int day) const
{
    const auto* results = GetResultsForDay(day);
    return results && IsComplete(*results);
}

int PlayerSave_MonthlyChallengeProgress::GetProgressForDay(int day) const
{
    const auto* results = GetResultsForDay(day);
    return results ? LevelsDone(*results) : 0;
}

void PlayerSave_MonthlyChallengeProgress::RecordLevelAttempt(int day)
{
    // A finished or nonexistent day has no current level, and the attempt is then not counted.
    if (auto* results = GetResultsForDay(day); HasCurrentLevel(results))
        ++results->Attempts[LevelsDone(*results)];
}

bool PlayerSave_MonthlyChallengeProgress::RecordLevelComplete(int day, int index)
{
    auto* results = GetResultsForDay(day);
    if (!results || index < 0 || index >= std::ssize(results->Completed) || results->Completed[index])
        return false;
    // Levels may be completed out of order. Filling a gap can move the day's progress by more than
    // one: with levels 0 and 2 done, completing 1 takes it from 1 to 3.
    results->Completed[index] = true;
    return true;
}

int PlayerSave_MonthlyChallengeProgress::GetTotalAttemptsForCurrentLevel(int day) const
{
    const auto* results = GetResultsForDay(day);
    // Distinct from 0, which means that the current level has not been tried yet.
    return HasCurrentLevel(results) ? results->Attempts[LevelsDone(*results)] : -1;
}

bool PlayerSave_MonthlyChallengeProgress::HasCompletedAllChallenges() const
{
    // Also true when Results is empty.
    return std::ranges::all_of(Results, IsComplete);
}

int PlayerSave_MonthlyChallengeProgress::GetTotalAttempts() const
{
    int total = 0;
    for (const auto& day : Results)
        total = std::accumulate(day.Attempts.begin(), day.Attempts.end(), total, SaturatingSum<int, int>);
    return total;
}

int PlayerSave_MonthlyChallengeProgress::GetTotalCompleted() const
{
    int total = 0;
    for (const auto& day : Results)
        total += static_cast<int>(std::ranges::count(day.Completed, true));
    return total;
}

} // namespace Common
