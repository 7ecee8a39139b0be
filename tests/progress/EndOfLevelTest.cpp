/*
 * Checks what is recorded when a core, event, daily challenge or tourist level ends, and what
 * rescued people add to the save. Tests prepare the shared save and level rules, end a level, then
 * compare the save's fields and the analytics lines. Taking the lines also removes them, so a
 * later check sees only what came after.
 */
#include "level/rules/GameRules.h"
#include "level/rules/GameState.h"
#include "progress/PlayerSave.h"
#include "progress/RescuedSurvivors.h"
#include "support/AnalyticsLog.h"
#include "survivors/SurvivorDefinitions.h"

namespace Common {
namespace {

using namespace Testing;

class EndOfLevel : public testing::Test {
protected:
    EndOfLevel() { StartAnalytics(); }

    // Ends a level; a loss is two short of the goal, which the event report shows as
    // Distance_From_Goal=2. The number goes to both the rules and Stat_LastLevelPlayed, so the two
    // agree.
    void Finish(int number, bool won)
    {
        Level.LevelNumber = Save.Stat_LastLevelPlayed = number;
        Save.RecordEndOfLevel(won, 8, 1, false, won ? 0 : 2, false);
    }

    // Bound to the object that playerSave pointed to at construction. It does not follow the
    // pointer, so a test that installed another record would still be looking at the old one.
    PlayerSave& Save = *Utils::playerSave;
    LevelDefinition& Level = *GameRules::Rules;
};

TEST_F(EndOfLevel, OnlyANewWinAdvancesAndTenResultsAreKept)
{
    Save.LevelProgress[0] = 15;
    Finish(12, true);
    for (int i = 0; i < 9; ++i)
        Finish(16, false);
    // Level 12 was already behind progress 15, so winning it again does not advance, and neither
    // do the nine losses at 16.
    EXPECT_EQ(Save.GetCoreLevelProgress(), 15);
    EXPECT_EQ(Save.Stat_ConsecutiveLosses, 9);

    Level.WinCondition = Utils::WinCondition::DefeatPirates;
    Level.Volcano_Allow = true;
    Finish(16, true);
    EXPECT_EQ(Save.GetCoreLevelProgress(), 16);
    EXPECT_EQ(Save.Stat_ConsecutiveLosses, 0);
    EXPECT_EQ(Save.Stat_LastCoreGameWinLosses.size(), 10u);
    // Eleven levels have ended by now. The win at 12 is the one dropped, so the oldest result left
    // is a loss.
    EXPECT_FALSE(Save.Stat_LastCoreGameWinLosses.front());
    EXPECT_TRUE(Save.SeenLevelType_DefeatPirates);
    EXPECT_FALSE(Save.SeenLevelType_Volcanoes);
}

TEST_F(EndOfLevel, AWinIsReportedInOrder)
{
    const auto namesOfEvents = [] {
        Lines names = TakeEvents();
        for (std::string& name : names)
            name = name.substr(0, name.find(' '));
        return names;
    };
    Finish(40, true);
    EXPECT_EQ(namesOfEvents(), (Lines{"Core_Level_Ended", "Core_Level_Complete", "level_complete"}));
    Finish(50, true);
    EXPECT_EQ(namesOfEvents(), (Lines{"Core_Level_Ended", "Milestone_50_Monetise_Stats", "Milestone_50_Game_Stats",
                                      "Core_Level_Complete", "level_complete"}));
}

TEST_F(EndOfLevel, ViewersAreClassedAtThirtyAndSixtyOrOnceLater)
{
    struct Case {
        int Level, Watched;
        std::string Stored;
        Lines Events;
    };
    // With nothing stored, level 75 is classed late, under the name for 60. Level 76 with a stored
    // class and level 45 report nothing.
    for (const Case& c : {Case{30, 4, "", {"AdViewer_30_Low"}},
                          {30, 15, "", {"AdViewer_30_High"}},
                          {60, 0, "Low", {"AdViewer_60_None"}},
                          {75, 12, "", {"AdViewer_60_Medium"}},
                          {76, 70, "Low", {}},
                          {45, 9, "", {}}}) {
        Save.Stat_VideoAd_BalloonAdWatched = c.Watched;
        Save.Stat_AdViewerCategory = c.Stored;
        Finish(c.Level, true);
        EXPECT_EQ(TakeEvents("AdViewer"), c.Events) << c.Level;
    }
}

TEST_F(EndOfLevel, ALostEventLevelStillCountsForTheEvent)
{
    Level.LevelGroup = LevelDefinitions::kEventGroup;
    Save.AddPowerUps(Utils::SpecialPowerType::Rocket, 1);
    Save.UsePowerUp(Utils::SpecialPowerType::Rocket);
    Save.CurrentEventLevelStats.LevelSecondsPlayed_Current = 42;
    Finish(3, false);
    // The 42 seconds have to be reported before they are cleared, as the counter is 0 afterwards.
    // The streak of core losses is not touched.
    EXPECT_EQ(TakeEvents(),
              Lines{"Event_Level_Ended Level_Number=3 Level_End_Reason=Lost Items_Used=1 Continues_Used=0 "
                    "Dynamite_Used=0 Shuffles_Used=0 Rockets_Used=1 Magnets_Used=0 Diamonds_Earned=0 Attempt_Cost=750 "
                    "Diamond_Balance=0 Level_Seconds_played=42 Total_Minutes_Played=0 Distance_From_Goal=2"});
    EXPECT_EQ(Save.ActiveEventRocketsUsed, 1);
    EXPECT_EQ(Save.CurrentEventLevelStats.LevelSecondsPlayed_Current, 0);
    EXPECT_EQ(Save.Stat_ConsecutiveLosses, 0);
}

TEST_F(EndOfLevel, ADailyChallengeIsKnownByItsDateAndPlace)
{
    GameRules::DailyChallengeDate = DateTime(2024, 3, 5);
    GameRules::DailyChallengeLevelIndex = 2;
    Save.RecordEndOfDailyChallengeLevel(false, 1, true);
    // The index counts from 0 and the key from 1, so index 2 becomes L3.
    EXPECT_EQ(TakeEvents("DailyChallenge_Level_Ended Key=2024_03_05_L3 Level_Number=0 Level_End_Reason=Quit").size(),
              1u);
}

TEST_F(EndOfLevel, TouristGamesAddUpToMilestones)
{
    Level.LevelGroup = LevelDefinitions::kTouristGroup;
    GameState::DiamondsEarnt = 400;
    for (const int rescued : {10, 30, 10, 10, 12, 20})
        Save.RecordEndOfTouristLevel(rescued, 0);
    const Lines milestones = TakeEvents("Tourist_Milestone");
    ASSERT_EQ(milestones.size(), 2u);
    // The first five games rescue 72 people, and 72 / 5 = 14.4 is written as 14. Six games at 400
    // diamonds make 2400, which passes 2000.
    EXPECT_TRUE(milestones[1].ends_with("Milestone=5 Avg_Seconds=0 Avg_Survivors_Rescued=14"));
    EXPECT_EQ(Save.Tourist_Highscore, 30);
    EXPECT_EQ(Save.Tourist_LastEarnMilestone, 2000);
}

TEST_F(EndOfLevel, EachRescuedPersonIsCountedOnceAndQueued)
{
    using namespace SurvivorDefinitions;
    const SurvivorType kind = AllVIPTypes().front();
    SurvivorDefinition penguin;
    penguin.IsPenguin = true;
    Utils::AddRescuedSurvivor(GetSurvivorDefinition(kind, 0), false);
    // The penguin is passed with the same flag as the tourist after it, yet is counted only as a
    // penguin.
    Utils::AddRescuedSurvivor(penguin, true);
    Utils::AddRescuedSurvivor({}, true);
    EXPECT_EQ(std::tuple(Save.RescuedSurvivorCount, Save.RescuedPenguinCount, Save.RescuedTouristCount),
              std::tuple(1, 1, 1));
    EXPECT_EQ(Save.SurvivorAndVIPUnloadQueue.size(), 3u);
    EXPECT_GT(Save.VIPCooldown, 0);

    // Marking another type must leave the rescued one unseen, so the list needs at least two
    // different VIP types here.
    Utils::MarkAllVIPVariationsAsSeen(AllVIPTypes().back());
    EXPECT_TRUE(Utils::IsThereUnseenRescuedVIPs());
    Utils::MarkAllVIPVariationsAsSeen(kind);
    EXPECT_FALSE(Utils::IsThereUnseenRescuedVIPs());
}

} // namespace
} // namespace Common
