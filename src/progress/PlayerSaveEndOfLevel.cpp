/*
 * Closes an attempt at a level by folding its outcome into the PlayerSave and logging events that
 * describe it. Ordinary, daily challenge and tourist levels each have their own entry point; the
 * daily challenge one only reports and leaves the save as it is. They read the attempt's counters
 * from GameState, which nothing here resets, and the other two also take the running seconds from
 * the level's PlayerSave_LevelStats and set them to zero. Fields are updated before the events
 * that read them back, so the order of the steps decides what gets reported.
 */
#include "foundation/util/TextUtils.h"
#include "island_catalogue/Milestones.h"
#include "level/rules/GameRules.h"
#include "level/rules/GameState.h"
#include "progress/Diamonds.h"
#include "progress/PlayerSave.h"
#include "progress/RescuedSurvivors.h"
#include "progress/Saturating.h"
#include "services/KestruneUtils.h"

namespace Common {
namespace {

using KestruneUtils::Parameters;

constexpr std::size_t kRememberedCoreResults = 10;
// Levels reported on top of the multiples of kMilestoneLevelInterval, so the series runs 5, 10,
// 25, 50, 100, 150.
constexpr int kEarlyMilestoneLevels[] = {5, 10, 25};
constexpr int kMilestoneLevelInterval = 50;
constexpr int kTouristGameMilestones[] = {1, 5, 10, 15, 20, 30, 50, 100, 200, 500};
// Must stay in ascending order, because AdvanceTouristMilestone climbs the list in a single pass.
constexpr int kTouristDiamondMilestones[] = {250, 500, 1000, 2000, 5000, 10'000, 25'000, 50'000, 100'000};

/// The most videos that a light and a medium viewer have watched by a level.
struct AdViewerScale {
    // Also becomes part of the event name, so a player classed late is reported under 60 whatever
    // level they have reached.
    int Level;
    // Both limits are inclusive: on the first scale 4 videos are still Low, 5 to 14 are Medium and
    // 15 are High.
    double Low;
    double Medium;
};

constexpr AdViewerScale kFirstAdViewerScale{30, 4, 14};
constexpr AdViewerScale kSecondAdViewerScale{60, 9, 29};
/// In videos a level, for a player who passed the second scale's level without being classed.
constexpr AdViewerScale kLateAdViewerScale{kSecondAdViewerScale.Level, 0.15, 0.5};

bool IsOneOf(int value, std::span<const int> values)
{
    return std::ranges::find(values, value) != values.end();
}

/// Logs the groups of parameters as one list.
void Report(std::string_view eventName, std::initializer_list<Parameters> groups = {})
{
    // Later groups are appended after earlier ones and nothing removes duplicates, so the groups
    // of one call must not share a parameter name.
    Parameters all;
    for (const Parameters& group : groups)
        all.insert(all.end(), group.begin(), group.end());
    KestruneUtils::LogEvent(eventName, std::move(all), false, true);
}

// Puts the kind of level in front, as in "Core_Level_Ended". Whatever is neither a core nor an
// event level is named as a daily challenge.
std::string LevelEventName(std::string_view what)
{
    return fmt::format("{}_{}",
                       GameRules::IsCoreLevel()    ? "Core"
                       : GameRules::IsEventLevel() ? "Event"
                                                   : "DailyChallenge",
                       what);
}

// Quitting takes precedence, so an attempt with both flags set is reported as "Quit".
const char* EndReason(bool won, bool quit)
{
    return quit ? "Quit" : won ? "Won" : "Lost";
}

int AttemptCost(int livesLost)
{
    using namespace GameState;
    // The arguments are plain counts that the compiler can't tell apart. Keep them in the order
    // lives, continues, dynamite, shuffles, rockets, magnets, as
    // PlayerSave_LevelStats::TotalDiamondCost does.
    return Utils::GetDiamondValue(livesLost, ContinuesUsed, ItemsUsed_Dynamite, ItemsUsed_Shuffle, ItemsUsed_Rocket,
                                  ItemsUsed_Magnet);
}

/// What the attempt that has just ended took and gave.
Parameters AttemptParameters(int livesLost)
{
    using namespace GameState;
    // Everything but the lives comes from GameState, so this has to run before the counters are
    // cleared for another attempt. The caller passes the lives because only a lost ordinary level
    // is charged one.
    return {
        {"Items_Used", ItemsUsed_Dynamite + ItemsUsed_Shuffle + ItemsUsed_Rocket + ItemsUsed_Magnet},
        {"Continues_Used", ContinuesUsed},
        {"Dynamite_Used", ItemsUsed_Dynamite},
        {"Shuffles_Used", ItemsUsed_Shuffle},
        {"Rockets_Used", ItemsUsed_Rocket},
        {"Magnets_Used", ItemsUsed_Magnet},
        {"Diamonds_Earned", DiamondsEarnt},
        {"Attempt_Cost", AttemptCost(livesLost)},
        {"Diamond_Balance", Utils::Diamonds.Get()},
    };
}

void RecordCoreResult(PlayerSave& save, bool won)
{
    // A single win ends the losing streak, however long it was.
    save.Stat_ConsecutiveLosses = won ? 0 : save.Stat_ConsecutiveLosses + 1;
    if (won)
        save.Stat_LastTimeCoreLevelWon = DateTime::UtcNow();
    // Oldest first. Once there are more than ten entries the surplus goes from the front: with
    // eleven, end minus ten is the second entry, so just the first is erased.
    auto& results = save.Stat_LastCoreGameWinLosses;
    results.push_back(won);
    if (results.size() > kRememberedCoreResults)
        results.erase(results.begin(), results.end() - kRememberedCoreResults);
}

// Progress is kept for each level group as the highest level won, so winning level 12 again when
// the group stands at 40 changes nothing.
void AdvanceProgress(PlayerSave& save, const LevelDefinition& level)
{
    // With this switch on, the level is written without comparing it, which can also move a
    // group's progress backwards.
    const bool forced = Utils::TestMode && Utils::TestMode_TestLevelsWillRecordLevelProgress;
    // A test level is left out only while test mode is on.
    const bool counts = !(Utils::TestMode && level.IsTestLevel);
    if (forced || (counts && save.GetLevelGroupProgress(level.LevelGroup) < level.LevelNumber))
        save.LevelProgress[level.LevelGroup] = level.LevelNumber;
}

/// A level introduces only the first of these features that it has.
void MarkLevelTypeSeen(PlayerSave& save, const LevelDefinition& level)
{
    using Utils::WinCondition;
    // The order is the priority: a volcano level that is also played against time marks volcanoes
    // alone. The second member of each pair is a reference into the save, so writing to it changes
    // the save even though the array is const.
    const std::pair<bool, bool&> features[] = {
        {level.WinCondition == WinCondition::SurvivePirates, save.SeenLevelType_Pirates},
        {level.WinCondition == WinCondition::DefeatPirates, save.SeenLevelType_DefeatPirates},
        {level.Volcano_Allow, save.SeenLevelType_Volcanoes},
        {level.IsWhirlpoolLevel, save.SeenLevelType_Whirlpool},
        {level.GameMode == Utils::GameMode::Time, save.SeenLevelType_TimeAttack},
        {level.WinCondition == WinCondition::AllFloatingSurvivorsRescued, save.SeenLevelType_IceFloat},
    };
    for (const auto& [present, seen] : features) {
        if (present) {
            seen = true;
            return;
        }
    }
}

void ReportIslandUpgrade(PlayerSave& save)
{
    // The stage is worked out from the survivors rescued so far and padded to two digits, so stage
    // 3 gives "Island_Upgrade_03".
    const int stage = HomeIslandDefinitions::GetStageNumber(save.RescuedSurvivorCount);
    KestruneUtils::LogEvent("Island_Upgrade_" + Utils::ZeroPadInt(stage, 2), "Core_Levels_Complete",
                            save.GetCoreLevelProgress(), true, true);
}

// Sends the lifetime totals in two events, one about money and one about play, both with the level
// in their names. The level has to match exactly: 25 and 50 report, 75 does not.
void ReportMilestoneLevel(const PlayerSave& save)
{
    const int level = save.Stat_LastLevelPlayed;
    if (!IsOneOf(level, kEarlyMilestoneLevels) && level % kMilestoneLevelInterval != 0)
        return;
    // The sums saturate because each adds up several lifetime counters, which together could
    // exceed an int.
    const Parameters money{
        {"Diamond_Balance", Utils::Diamonds.Get()},
        {"Diamonds_Earned", save.Stat_DiamondsEarned},
        {"Diamonds_Spent", SaturatingSum(save.Stat_DiamondsSpentOnLives, save.Stat_DiamondsSpentOnContinues,
                                         save.Stat_DiamondsSpentOnPowers, save.Stat_DiamondsSpentOnCosmetics)},
        {"Purchases_Made", save.Stat_TotalPurchasesMade},
        {"Dollars_Spent", save.Stat_TotalDollarsSpent},
        {"Total_Minutes_Played", save.Stat_TotalMinutesPlayed()},
        {"Double_Diamonds_Percent", save.Stat_DoubleDiamondsPercent()},
        {"Total_Ads_Watched",
         SaturatingSum(save.Stat_VideoAd_DoubleDiamondsWatched, save.Stat_VideoAd_ExtraLifeWatched)},
        {"Cosmetics_Bought", save.Stat_Cosmetic_Bought},
        {"Cosmetics_Changed", save.Stat_Cosmetic_Changed},
    };
    const Parameters play{
        {"Total_Survivors_Rescued", save.RescuedSurvivorCount},
        {"Total_VIPs_Rescued", Utils::GetRescuedVIPCount()},
        {"Total_Unique_VIPs_Rescued", Utils::GetCountOfUniqueRescuedVIPTypes()},
        {"Total_Games_Played", save.Stat_TotalCoreGamesPlayed},
        {"Total_Lives_Bought", save.Stat_TotalLivesBought},
        {"Total_Continues_Used", save.Stat_TotalContinuesUsed},
        {"Total_Dynamite_Used", save.Stat_TotalItemsUsed_Dynamite},
        {"Total_Shuffles_Used", save.Stat_TotalItemsUsed_Shuffle},
        {"Total_Rockets_Used", save.Stat_TotalItemsUsed_Rocket},
        {"Total_Magnets_Used", save.Stat_TotalItemsUsed_Magnet},
    };
    Report(fmt::format("Milestone_{}_Monetise_Stats", level), {money});
    Report(fmt::format("Milestone_{}_Game_Stats", level), {play});
}

// Stores the category as well as reporting it. The stored text is what keeps ClassifyAdViewerIfDue
// from making a late classification twice.
void ClassifyAdViewer(PlayerSave& save, const AdViewerScale& scale, double watched)
{
    // The limits are tested from the lowest up, so each branch can rely on the earlier ones having
    // failed. The unit of watched must match the scale: a total for the first two, videos a level
    // for the late one.
    save.Stat_AdViewerCategory = watched <= 0              ? "None"
                                 : watched <= scale.Low    ? "Low"
                                 : watched <= scale.Medium ? "Medium"
                                                           : "High";
    Report(fmt::format("AdViewer_{}_{}", scale.Level, save.Stat_AdViewerCategory));
}

void ClassifyAdViewerIfDue(PlayerSave& save)
{
    const int level = save.Stat_LastLevelPlayed;
    const double watched = save.Stat_TotalAdsWatched();
    // A player classed at level 30 is classed afresh at 60, and the second result replaces the
    // first.
    for (const AdViewerScale& scale : {kFirstAdViewerScale, kSecondAdViewerScale})
        if (level == scale.Level)
            ClassifyAdViewer(save, scale, watched);
    // Catches players who got beyond level 60 without a category. Their total is turned into a
    // rate, as the level varies: 20 videos by level 80 make 0.25 a level, which is above 0.15 and
    // within 0.5, hence Medium. The level is above 60 here, so the division never meets zero.
    if (level > kLateAdViewerScale.Level && save.Stat_AdViewerCategory.empty())
        ClassifyAdViewer(save, kLateAdViewerScale, watched / level);
}

/// What all the attempts at the level took and gave.
void ReportCompletion(const PlayerSave& save, const PlayerSave_LevelStats& stats, int survivorsRescued, int vipsRescued)
{
    // Unlike AttemptParameters, these figures come from the level's own stats and cover the failed
    // attempts too. The survivors and VIPs are the exception, being passed in by the caller.
    const Parameters totals{
        {"Level_Number", save.Stat_LastLevelPlayed},
        {"Total_Lives_Used", stats.LivesUsed()},
        {"Total_Items_Used", stats.TotalItemsUsed()},
        {"Total_Continues_Used", stats.ContinuesUsed},
        {"Total_Dynamite_Used", stats.DynamiteUsed},
        {"Total_Shuffles_Used", stats.ShufflesUsed},
        {"Total_Rockets_Used", stats.RocketsUsed},
        {"Total_Magnets_Used", stats.MagnetsUsed},
        {"Total_Diamonds_Earned", stats.DiamondsEarned},
        {"Total_Completion_Cost", stats.TotalDiamondCost()},
        {"Total_Diamond_Balance", Utils::Diamonds.Get()},
        {"Avg_Seconds_Played", stats.AverageTimePerLevel()},
        {"Total_Level_Seconds_played", stats.LevelSecondsPlayed_Total},
        {"Total_Minutes_Played", save.Stat_TotalMinutesPlayed()},
        {"Survivors_Rescued", survivorsRescued},
        {"VIPs_Rescued", vipsRescued},
        {"Avg_Distance_From_Goal", stats.AverageDistanceFromGoal()},
        {"Total_IAPs_Bought", stats.IAPsBought},
        {"Total_IAP_Value", stats.TotalIAPsValue},
    };
    Report(LevelEventName("Level_Complete"), {totals});
}

void AddAttemptToActiveEvent(PlayerSave& save)
{
    // Added after wins and losses alike, so the event's totals include what failed attempts used
    // up.
    save.ActiveEventDynamiteUsed += GameState::ItemsUsed_Dynamite;
    save.ActiveEventShufflesUsed += GameState::ItemsUsed_Shuffle;
    save.ActiveEventRocketsUsed += GameState::ItemsUsed_Rocket;
    save.ActiveEventMagnetsUsed += GameState::ItemsUsed_Magnet;
    save.ActiveEventContinuesUsed += GameState::ContinuesUsed;
    SaturatingAdd(save.ActiveEventDiamondsCollected, GameState::DiamondsEarnt);
}

// Raises the mark to the highest milestone that the total has reached and never lowers it. From a
// mark of 250, a total of 1200 lifts it to 500 and then 1000, and stops short of 2000. Nothing is
// logged for these milestones.
void AdvanceTouristMilestone(int& lastMilestone, int total)
{
    for (const int milestone : kTouristDiamondMilestones)
        if (lastMilestone < milestone && milestone <= total)
            lastMilestone = milestone;
}

} // namespace

// Order matters throughout: progress is written before the events go out, and the completion
// report comes last of those that use the level's stats.
void PlayerSave::RecordEndOfLevel(bool won, int survivorsRescued, int vipsRescued, bool homeIslandUpgrading,
                                  int distanceFromGoal, bool quit)
{
    // Rules is dereferenced without a test, so a level must be loaded when this is called.
    const LevelDefinition& level = *GameRules::Rules;
    const bool isCore = GameRules::IsCoreLevel();
    PlayerSave_LevelStats& stats = GetLevelStats();

    // Added before any reporting, so that the average in ReportCompletion takes in this attempt.
    stats.AddDistanceFromGoal(distanceFromGoal);
    Stat_LastTimeLevelFinished = DateTime::UtcNow();
    if (isCore)
        RecordCoreResult(*this, won);
    if (won) {
        ++CurrentSession.LevelsCompleted;
        AdvanceProgress(*this, level);
        MarkLevelTypeSeen(*this, level);
    }
    if (homeIslandUpgrading)
        ReportIslandUpgrade(*this);

    // The attempt's own event goes out for every result. A loss is priced with one life on top of
    // the items and continues; a win costs no life.
    Report(LevelEventName("Level_Ended"),
           {{{"Level_Number", Stat_LastLevelPlayed}, {"Level_End_Reason", EndReason(won, quit)}},
            AttemptParameters(won ? 0 : 1),
            {{"Level_Seconds_played", stats.LevelSecondsPlayed_Current},
             {"Total_Minutes_Played", Stat_TotalMinutesPlayed()},
             {"Distance_From_Goal", distanceFromGoal}}});
    // Cleared only now because the event above reports it. Clearing it earlier would log zero
    // seconds, and leaving it would carry this attempt's time into the next.
    stats.LevelSecondsPlayed_Current = 0;

    // Milestones and viewer categories follow the core levels alone, and only wins reach them, so
    // losing at level 50 reports neither.
    if (won && isCore) {
        ReportMilestoneLevel(*this);
        ClassifyAdViewerIfDue(*this);
    }
    if (won)
        ReportCompletion(*this, stats, survivorsRescued, vipsRescued);
    if (won && isCore)
        KestruneUtils::LogEvent("level_complete", "level_index", std::to_string(level.LevelNumber), true, true);
    if (GameRules::IsEventLevel())
        AddAttemptToActiveEvent(*this);
}

void PlayerSave::RecordEndOfDailyChallengeLevel(bool won, int distanceFromGoal, bool quit)
{
    // The level index counts from 0 and the key from 1, so the first level of 5 March 2024 becomes
    // "2024_03_05_L1".
    const std::string key = fmt::format("{}_L{}", GameRules::DailyChallengeDate.ToString("yyyy_MM_dd"),
                                        GameRules::DailyChallengeLevelIndex + 1);
    // No life is charged even for a loss, unlike in RecordEndOfLevel.
    Report("DailyChallenge_Level_Ended",
           {{{"Key", key}, {"Level_Number", GameRules::Rules->LevelNumber}, {"Level_End_Reason", EndReason(won, quit)}},
            AttemptParameters(0),
            {{"Distance_From_Goal", distanceFromGoal}}});
}

void PlayerSave::RecordEndOfTouristLevel(int survivorsRescued, int vipsRescued)
{
    // Reads the running seconds and zeroes them in one step; the local copy then serves both the
    // total and the event.
    const int seconds = std::exchange(GetLevelStats().LevelSecondsPlayed_Current, 0);

    Stat_LastTimeLevelFinished = DateTime::UtcNow();
    // Has to be raised before the milestone check below, which compares the count including this
    // game. It also makes the divisor in LogTouristMilestoneEvent at least 1 after a first game.
    ++Tourist_GamesPlayed;
    Tourist_Highscore = std::max(Tourist_Highscore, survivorsRescued);
    // Takes the high score just updated, so it can't fall behind Tourist_Highscore.
    Stat_HighestEverTouristGameScore = std::max(Stat_HighestEverTouristGameScore, Tourist_Highscore);
    SaturatingAdd(Tourist_TotalDiamondsEarned, GameState::DiamondsEarnt);
    // What was used is counted at its diamond value, even if the items came out of stock.
    SaturatingAdd(Tourist_TotalDiamondsSpent, AttemptCost(0));
    Tourist_TotalSeconds += seconds;
    Tourist_TotalSurvivorsRescued += survivorsRescued;
    Tourist_TotalVIPsRescued += vipsRescued;
    Utils::Log(fmt::format("Tourist Games Played: {}", Tourist_GamesPlayed));
    SeenLevelType_TouristMode = true;
    ++CurrentSession.LevelsCompleted;

    Report(
        "Tourist_Level_Ended",
        {AttemptParameters(0),
         {{"Level_Seconds_played", seconds}, {"Survivors_Rescued", survivorsRescued}, {"VIPs_Rescued", vipsRescued}}});
    // The count grows by one a game, so testing for equality doesn't skip a milestone.
    if (IsOneOf(Tourist_GamesPlayed, kTouristGameMilestones))
        LogTouristMilestoneEvent(std::to_string(Tourist_GamesPlayed));
    AdvanceTouristMilestone(Tourist_LastEarnMilestone, Tourist_TotalDiamondsEarned);
    AdvanceTouristMilestone(Tourist_LastSpendMilestone, Tourist_TotalDiamondsSpent);
}

void PlayerSave::LogTouristMilestoneEvent(std::string_view milestone)
{
    // Guards the two averages below, which divide by the number of games. They are whole-number
    // divisions: 100 seconds over 3 games are reported as 33.
    if (Tourist_GamesPlayed <= 0)
        return;
    const Parameters totals{
        {"Level_Cap", Tourist_LevelCap},
        {"High_Score", Tourist_Highscore},
        {"Total_Games_Played", Tourist_GamesPlayed},
        {"Total_Diamonds_Earned", Tourist_TotalDiamondsEarned},
        {"Total_Diamonds_Spent", Tourist_TotalDiamondsSpent},
        {"Total_VIPs_Rescued", Tourist_TotalVIPsRescued},
        {"Milestone", milestone},
        {"Avg_Seconds", Tourist_TotalSeconds / Tourist_GamesPlayed},
        {"Avg_Survivors_Rescued", Tourist_TotalSurvivorsRescued / Tourist_GamesPlayed},
    };
    Report("Tourist_Milestone", {totals});
}

} // namespace Common
