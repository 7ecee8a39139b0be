#pragma once

// The small records inside a PlayerSave.

#include "engine/core/DateTime.h"
#include "engine/storage/Record.h"
#include "foundation/Prelude.h"

namespace Common {

/// The play session in progress.
struct PlayerSave_SessionStats {
    int SessionNumber = 0; ///< 0 before the first.
    int SecondsPlayed = 0;
    int LevelsAttempted = 0;
    int LevelsCompleted = 0;

    /// Reports the session that ends with this.
    void StartNewSession();

    ENGINE_RECORD(PlayerSave_SessionStats, SessionNumber, SecondsPlayed, LevelsAttempted, LevelsCompleted);
};

/// What all the attempts at one level have taken so far.
struct PlayerSave_LevelStats {
    int LevelNumber = 0;
    int Attempts = 0;
    int ContinuesUsed = 0;
    int DiamondsEarned = 0;
    int DynamiteUsed = 0;
    int ShufflesUsed = 0;
    int RocketsUsed = 0;
    int MagnetsUsed = 0;
    int LevelSecondsPlayed_Current = 0;
    int LevelSecondsPlayed_Total = 0;
    SerializableList<int> DistanceFromGoal; ///< At the end of each attempt.
    int IAPsBought = 0;
    double TotalIAPsValue = 0;

    void AddDistanceFromGoal(int distance) { DistanceFromGoal.push_back(distance); }
    int LivesUsed() const { return Attempts - 1; }
    int TotalItemsUsed() const;
    /// What the lives, continues and power-ups that went into the level are worth.
    int TotalDiamondCost() const;
    int AverageTimePerLevel() const { return Attempts > 0 ? LevelSecondsPlayed_Total / Attempts : 0; }
    /// Over the attempts that fell short, to two decimals; 0 until there has been a second attempt.
    double AverageDistanceFromGoal() const;
    void Reset() { *this = {}; }

    ENGINE_RECORD(PlayerSave_LevelStats, LevelNumber, Attempts, ContinuesUsed, DiamondsEarned, DynamiteUsed,
                  ShufflesUsed, RocketsUsed, MagnetsUsed, LevelSecondsPlayed_Current, LevelSecondsPlayed_Total,
                  DistanceFromGoal, IAPsBought, TotalIAPsValue);
};

/// One day of daily challenges, with an entry in both lists for each of its levels.
struct PlayerSave_DailyChallengeResults {
    static constexpr int kLevelsPerDay = 3;

    PlayerSave_DailyChallengeResults() : PlayerSave_DailyChallengeResults(kLevelsPerDay) {}
    explicit PlayerSave_DailyChallengeResults(int numberOfLevels) : Attempts(numberOfLevels), Completed(numberOfLevels)
    {
    }

    std::vector<int> Attempts;
    std::vector<bool> Completed;

    ENGINE_RECORD(PlayerSave_DailyChallengeResults, Attempts, Completed);
};

/// One calendar month of daily challenges. Days count from 1, the levels of a day from 0.
struct PlayerSave_MonthlyChallengeProgress {
    PlayerSave_MonthlyChallengeProgress() = default;
    PlayerSave_MonthlyChallengeProgress(int month, int year, int numberOfLevels);

    int Month = 0;
    int Year = 0;
    std::vector<PlayerSave_DailyChallengeResults> Results;
    bool ClaimedReward1 = false;
    bool ClaimedReward2 = false;
    bool ClaimedReward3 = false;
    bool ClaimedReward4 = false;
    int Stat_StartLevel_Free = 0;
    int Stat_StartLevel_Ad = 0;
    int Stat_StartLevel_Diamonds = 0;
    int Stat_DoubleDiamonds = 0;
    PlayerSave_LevelStats LevelStats; ///< Of all the month's levels together.

    /// Null for a day that the month does not have.
    PlayerSave_DailyChallengeResults* GetResultsForDay(int day);
    const PlayerSave_DailyChallengeResults* GetResultsForDay(int day) const;
    bool IsDayFullyComplete(int day) const;
    /// How many levels come before the day's current one, which is its first that is not complete.
    int GetProgressForDay(int day) const;
    /// Counts towards the day's current level.
    void RecordLevelAttempt(int day);
    /// False when there is no such level or it was complete already.
    bool RecordLevelComplete(int day, int index);
    /// -1 when the day has no level left.
    int GetTotalAttemptsForCurrentLevel(int day) const;
    bool HasCompletedAllChallenges() const;
    int GetTotalAttempts() const;
    int GetTotalCompleted() const;

    ENGINE_RECORD(PlayerSave_MonthlyChallengeProgress, Month, Year, Results, ClaimedReward1, ClaimedReward2,
                  ClaimedReward3, ClaimedReward4, Stat_StartLevel_Free, Stat_StartLevel_Ad, Stat_StartLevel_Diamonds,
                  Stat_DoubleDiamonds, LevelStats);
};

/// One purchase.
struct PlayerSave_PurchaseHistory {
    std::string ProductID;
    DateTime PurchaseDate;
    double DefaultPrice = 0; ///< The catalogue's, not what the store charged.

    ENGINE_RECORD(PlayerSave_PurchaseHistory, ProductID, PurchaseDate, DefaultPrice);
};

/// How far the player got in an event that is over.
struct PlayerSave_EventHistory {
    int EventID = 0;
    int Progress = 0;
    int HighestRewardTier = 0;
    int GamesPlayed = 0;

    ENGINE_RECORD(PlayerSave_EventHistory, EventID, Progress, HighestRewardTier, GamesPlayed);
};

} // namespace Common
