/*
 * Checks the arithmetic and bookkeeping of a player's record by calling its methods directly. The
 * tests set fields or make a few calls and then compare the results. The power-up and card tests
 * also reach state shared through Utils, so they are not confined to their local objects.
 */
#include "progress/PlayerSave.h"

#include <gtest/gtest.h>

namespace Common {
namespace {

using HomeIslandDefinitions::TileDetail;
using Utils::SpecialPowerType;

TEST(PlayerSave, SharesAndAveragesRoundHalfToEven)
{
    PlayerSave save;
    EXPECT_EQ(save.Stat_DoubleDiamondsPercent(), 0);
    // 3 of 8 is 37.5 percent and goes up to the even 38, while 1 of 8 is 12.5 and goes down to the
    // even 12. Rounding halves up would give 13. The 150 seconds are 2.5 minutes and become 2.
    save.Stat_VideoAd_DoubleDiamondsOffered = save.Stat_VideoAd_TripleDiamondsOffered = 8;
    save.Stat_VideoAd_DoubleDiamondsWatched = 3;
    save.Stat_VideoAd_TripleDiamondsWatched = 1;
    save.Stat_SecondsPlayed = 150;
    EXPECT_EQ(save.Stat_DoubleDiamondsPercent(), 38);
    EXPECT_EQ(save.Stat_TripleDiamondsPercent(), 12);
    EXPECT_EQ(save.Stat_TotalMinutesPlayed(), 2);

    // One attempt averages 0 in spite of the distances listed. With four attempts the result is 11
    // / 3, rounded to two decimals, so the divisor is 3 and not 4.
    PlayerSave_LevelStats level{.Attempts = 1, .DistanceFromGoal = {0, 3, 4, 4}};
    EXPECT_EQ(level.AverageDistanceFromGoal(), 0);
    level.Attempts = 4;
    EXPECT_EQ(level.AverageDistanceFromGoal(), 3.67);
}

TEST(PlayerSave, ADaysCurrentChallengeIsItsFirstIncompleteOne)
{
    PlayerSave save;
    const DateTime leapDay(2024, 2, 29);
    EXPECT_FALSE(save.RecordLevelCompleteIfExists(leapDay, 0));

    // Asking for the month creates its record, which is why the call that was refused above
    // succeeds now. The reference points into the save, so completions made through either are
    // seen by both.
    auto& month = save.GetDailyChallengeMonthlyProgress(2, 2024);
    EXPECT_TRUE(save.RecordLevelCompleteIfExists(leapDay, 0));
    EXPECT_TRUE(month.RecordLevelComplete(29, 2));
    // Refused are a level already complete, the indexes 3 and -1 outside 0 to 2, and the days 30
    // and 0, which February 2024 does not have.
    for (const auto& [day, index] : {std::pair{29, 0}, {29, 3}, {29, -1}, {30, 0}, {0, 0}})
        EXPECT_FALSE(month.RecordLevelComplete(day, index)) << day << ", " << index;
    // Levels 0 and 2 are complete, so the attempt counts for level 1.
    month.RecordLevelAttempt(29);
    EXPECT_EQ(month.GetProgressForDay(29), 1);
    EXPECT_EQ(month.GetResultsForDay(29)->Attempts, (std::vector{0, 1, 0}));
    EXPECT_FALSE(save.HasCompletedDailyChallengeForDate(leapDay));

    month.RecordLevelComplete(29, 1);
    // With all three levels complete there is no current one, so this attempt is dropped and the
    // total stays 1.
    month.RecordLevelAttempt(29);
    EXPECT_TRUE(save.HasCompletedDailyChallengeForDate(leapDay));
    EXPECT_EQ(month.GetTotalAttemptsForCurrentLevel(29), -1);
    EXPECT_EQ(month.GetTotalAttempts(), 1);
    EXPECT_EQ(month.GetTotalCompleted(), 3);
}

TEST(PlayerSave, AnOwnedItemStaysOwnedAndIsNewOnlyWhenMarked)
{
    PlayerSave save;
    save.SetTileDetailAndUnlock("1,2", TileDetail::None);
    EXPECT_TRUE(save.IslandTileDetailStates.empty());

    save.SetTileDetailAndUnlock("1,2", TileDetail::Lily);
    // Making an unlocked item available must not take it back to merely available.
    save.MakeIslandTileDetailAvailable(TileDetail::Lily);
    EXPECT_TRUE(save.IsIslandTileDetailUnlocked(TileDetail::Lily));
    EXPECT_FALSE(save.IsTileDetailNew(TileDetail::Lily));
    save.MarkIslandTileDetailSeenUnseen(TileDetail::Lily, false);
    EXPECT_TRUE(save.IsTileDetailNew(TileDetail::Lily));
}

TEST(PlayerSave, PowerUpStocksNeitherGoNegativeNorOverflow)
{
    PlayerSave save;
    save.RunAfterLoad();
    save.AddPowerUps(SpecialPowerType::Shuffle, 1);
    // The first use takes the only Shuffle. The second finds none and must change neither the
    // stock nor the count of items used.
    for (const auto type : {SpecialPowerType::Shuffle, SpecialPowerType::Shuffle, SpecialPowerType::RocketOLD})
        save.UsePowerUp(type);
    EXPECT_EQ(save.GetPowerUpCount(SpecialPowerType::Shuffle), 0);
    EXPECT_EQ(save.Stat_TotalItemsUsed_Shuffle, 1);

    save.AddPowerUps(SpecialPowerType::Magnet, INT32_MAX);
    // The stock stops at INT32_MAX, since adding one more would overflow a signed integer.
    save.AddPowerUps(SpecialPowerType::Magnet, 1);
    EXPECT_EQ(Utils::Power_Magnet, INT32_MAX);
}

TEST(PlayerSave, AnUnseenCardComesToTheTopOfItsStack)
{
    constexpr auto kAstronaut = SurvivorDefinitions::SurvivorType::Astronaut;
    Utils::playerSave = std::make_shared<PlayerSave>();
    PlayerSave& save = *Utils::playerSave;
    save.RescuedVIPs = {{kAstronaut, 1, 1, true}, {kAstronaut, 1, 2, true}};
    EXPECT_EQ(save.GetTopVipCard(kAstronaut), 0);
    save.RescuedVIPs.push_back({kAstronaut, 1, 3, false});
    EXPECT_EQ(save.GetTopVipCard(kAstronaut), 2);
}

} // namespace
} // namespace Common
