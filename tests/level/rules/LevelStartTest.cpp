/*
 * Starts levels through the loading calls and reads back what they leave in the shared GameState
 * and GameRules. One test sets the player's tutorial flag between two starts of the same level;
 * the other asks for levels that cannot be loaded and expects the running one to stay.
 */
#include "level/rules/LevelDefinitions.h"
#include "level/rules/TestLevels.h"
#include "match/PlayTest.h"
#include "progress/PlayerSave.h"

namespace Island {
namespace {

using namespace LevelDefinitions;
using GameState::TutorialType;
using LevelStart = PlayTest;

TEST_F(LevelStart, ATutorialRunsAndPatchesTheBoardOnlyUntilItIsSeen)
{
    GetTestLevel(TestLevel::Rescue)->TutorialType = TutorialType::Special_Dynamite;
    ASSERT_TRUE(SetRules(-1, GetTestLevel(TestLevel::Rescue)));
    EXPECT_EQ(GameState::CurrentTutorial(), TutorialType::Special_Dynamite);
    EXPECT_TRUE(GameState::blockSpecialPowerButton);
    EXPECT_EQ(GameRules::Rules->Layout[4][4], "4S1");
    // With the tutorial the queue holds 33 tiles, three more than the 30 of a plain start.
    EXPECT_EQ(GameRules::Rules->TileQueue.size(), 5u * 6 + 3);
    EXPECT_EQ(GameRules::Rules->TileQueue.back(), "1S3");

    Utils::playerSave->SeenSpecial_Dynamite = true;
    ASSERT_TRUE(SetRules(-1, GetTestLevel(TestLevel::Rescue)));
    EXPECT_FALSE(GameState::TutorialIsActive());
    EXPECT_EQ(GameRules::Rules->Layout[4][4], "3");
    EXPECT_EQ(GameRules::Rules->TileQueue.size(), 5u * 6);
}

TEST_F(LevelStart, AMissingLevelChangesNothing)
{
    ASSERT_TRUE(LoadDailyChallengeLevel(2, DateTime::UtcNow(), 1));
    // A count of 9000 completes the group, so no next core level is left to load.
    Utils::playerSave->LevelProgress[kCoreGroup] = 9000;
    EXPECT_TRUE(IsLevelGroupComplete(kCoreGroup));
    EXPECT_FALSE(LoadNextCoreLevel());
    EXPECT_FALSE(LoadEventLevel());
    EXPECT_EQ(GameRules::MissionNumber(), 2);
    EXPECT_FALSE(GameRules::IsCoreLevel());
}

} // namespace
} // namespace Island
