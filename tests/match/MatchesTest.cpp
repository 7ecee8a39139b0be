/*
 * Checks how matches are found, what they do to the tiles around them, and how rises, losses,
 * rescues and crates follow. Some tests play a whole turn by pointer and compare the settled
 * board; others call CheckForMatches on a still board and read `matches` before anything is
 * removed. The 7s that refill the gaps match nothing, so a cascade comes only from tiles the test
 * placed.
 */
#include "level/Rescues.h"
#include "level/layers/TileVolcano.h"
#include "match/PlayTest.h"
#include "progress/PlayerSave.h"

namespace Island {
namespace {

using Matches = PlayTest;

TEST_F(Matches, TheMovedTileRisesAndTheRestFallIntoTheGaps)
{
    Start({"4 5 6 7", //
           "1 1 7 1"});
    Play({3, 0}, {2, 0});
    EXPECT_EQ(Types(4, 2), (Rows{"7 7 6 7", //
                                 "4 5 2 7"}));
    EXPECT_EQ(GameState::TurnsRemaining(), 19);
}

TEST_F(Matches, TilesFallAcrossGapsAndACascadeRaisesItsMiddleWithoutATurn)
{
    Start({"3 7 7 7", //
           ". 3 7 7", //
           "2 2 7 2", //
           "7 7 7 7"});
    Play({3, 1}, {2, 1});
    // The moved 2 rises to 3 at (2, 1). One 3 drops through the gap in column 0 and another falls
    // in column 1, making 3 3 3. No tile of that run was moved, so its middle rises to 4.
    EXPECT_EQ(Types(4, 4), (Rows{"7 7 7 7", //
                                 ". 7 7 7", //
                                 "7 4 7 7", //
                                 "7 7 7 7"}));
    EXPECT_EQ(GameState::TurnsCompleted(), 1);
}

TEST_F(Matches, RunsThatShareATileBecomeOneSet)
{
    struct Case {
        Rows Board;
        std::vector<int> Sizes;
    };
    const Case cases[] = {
        {{"1 1 1 1 1"}, {5}},         {{"1 7 7", "1 7 7", "1 1 1"}, {5}},        {{"1 7 1", "1 7 1", "1 1 1"}, {7}},
        {{"1 1 1", "2 2 2"}, {3, 3}}, {{"1 1 . 1", "7 7 7 7", "2 2C1 2 2"}, {}},
    };
    // Shared corners count once: the L is 3 + 3 - 1 = 5 and the U is 3 + 3 + 3 - 2 = 7. In the
    // last board a gap and a cover each cut a run short, so no set is found.
    for (const auto& [rows, expected] : cases) {
        Start(rows);
        EXPECT_EQ(game().CheckForMatches(false, false), !expected.empty());
        std::vector<int> sizes;
        for (const MatchSet& set : game().matches)
            sizes.push_back(set.Size());
        EXPECT_EQ(sizes, expected) << rows.back();
    }
}

TEST_F(Matches, ANeighbourIsHitOnceAndCoversGoOnlyWhenHit)
{
    Start({"7 7  7   7 5C2", //
           "1 -2 5C1 7 7",   //
           "1 1  1   7 7",   //
           "1 13H3 7 7 7"});
    game().CheckForMatches(false, false);
    // The -2 touches the set at both (0, 2) and (1, 1), yet takes a single hit. Hits on neighbours
    // are already visible here, before RemoveMatches runs.
    EXPECT_EQ(At(1, 2).Health(), 3);
    EXPECT_EQ(At(1, 0).VolcanoLayer->level(), 0);

    game().RemoveMatches(false);
    const TileList covered = board().TilesWhere([](const Tile& tile) { return tile.IsCovered(); });
    ASSERT_EQ(covered.size(), 1u);
    EXPECT_EQ(covered[0]->X(), 4);
}

TEST_F(Matches, IcebergsBreakAndNoneRises)
{
    Start({"10 10 7 10"});
    Play({3, 0}, {2, 0});
    EXPECT_EQ(Types(4, 1), Rows{"7 7 7 7"});
}

TEST_F(Matches, WhoeverGoesDownWithABrokenTileIsCountedAsLost)
{
    level->GameMode = Utils::GameMode::Lives;
    level->GameModeValue = 3;
    Start({"1C1S0 7 7 7", //
           "10S0 10 7 10"});
    Play({3, 0}, {2, 0});
    // Two of three lives go: one for the survivor on the matched 10, one for the survivor on the
    // covered tile above it.
    EXPECT_EQ(GameState::LivesRemaining(), 1);
}

TEST_F(Matches, FourLeaveTheFirstSupplyThatIsMissing)
{
    level->Fire_Turns = 20;
    // The returned tile belongs to the board just started, so it must be used before the next
    // call. The level settings below add up: each line relies on the supplies ruled out by the
    // lines before it.
    const auto risenFrom = [&](const char* row) -> Tile& {
        Start({row});
        game().CheckForMatches(false, false);
        return *game().matches.at(0).UpgradeMatch();
    };
    EXPECT_FALSE(risenFrom("1 1 1").HasRaft());
    EXPECT_TRUE(risenFrom("1 1 1 1").HasRaft());
    EXPECT_EQ(risenFrom("1 1 1 1").X(), 1);
    EXPECT_TRUE(risenFrom("3 3 3 3").HasFire());
    level->Fire_Turns = 0;
    EXPECT_TRUE(risenFrom("4 4 4 4").HasFood());
    level->Food_Turns = 0;
    EXPECT_TRUE(risenFrom("4 4 4 4").HasShelter());
    level->WinCondition = Utils::WinCondition::GetSurvivorsToMountain;
    EXPECT_FALSE(risenFrom("4 4 4 4").HasShelter());
    EXPECT_TRUE(risenFrom("6S0 6 6").HasShelter());
    level->WinCondition = Utils::WinCondition::SurvivePirates;
    EXPECT_EQ(risenFrom("1M1 1 1 1").MineCount(), 2);
}

TEST_F(Matches, TheLastTurnWaitsForTheWalkToTheShelterAndWins)
{
    level->GameModeValue = 1;
    level->WinConditionSurvivorValue = 2;
    Start({"4S0 4Y 7 4S0"});
    Play({3, 0}, {2, 0});
    // The only turn is spent by this move, so the game must not end as lost while the second
    // survivor is still walking.
    EXPECT_EQ(Rescues::SurvivorCount(), 2);
    EXPECT_EQ(GameState::GameOverReason, GameState::EndGameReason::MissionWon);
}

TEST_F(Matches, ReachingTheGoalsHeightAndAShelterThereIsOneRescue)
{
    level->WinCondition = Utils::WinCondition::GetSurvivorsToLayer;
    level->WinConditionLandValue = 5;
    Start({"4S0 4 7 4", "1 1 7 1"});
    Play({3, 1}, {2, 1});
    At(2, 1).GiveTileShelter(0, false);
    Testing::StepSeconds(3);
    EXPECT_FALSE(At(2, 1).SurvivorIDsInShelter.empty());
    // The merge to height 5 already rescued the survivor; entering the shelter afterwards must not
    // count the same one twice.
    EXPECT_EQ(Rescues::SurvivorCount(), 1);
}

TEST_F(Matches, AnIceSheetAtTheBottomRescuesAllOnIt)
{
    level->WinCondition = Utils::WinCondition::AllFloatingSurvivorsRescued;
    Start({"11S0 7 7 7", //
           "1    1 7 1"});
    At(0, 1).AddSurvivor(0);
    Play({3, 0}, {2, 0});
    EXPECT_EQ(Rescues::SurvivorCount(), 2);
    EXPECT_EQ(board().SurvivorsNotOnTiles.size(), 2u);
    EXPECT_EQ(board().CountTileType(GameRules::LAYERID_FLOATINGICESHEET), 0);
    EXPECT_EQ(game().survivorQueue, 0) << "the layout's survivor is paid back";
}

TEST_F(Matches, ALongComboEarnsOneCrateAndTheNextMustBeLonger)
{
    Utils::playerSave->SeenDiamondCrates = true;
    Start({"1 1 7 1"});
    // Set after Start, which fills the queue with 7s. The first match leaves a 2 at column 2, two
    // 2s drop in beside it, and that second match reaches the required chain of 2.
    board().TileQueue = {"2", "2", "7", "7"};
    GameState::ComboChainRequiredForCrate = 2;
    Play({3, 0}, {2, 0});
    EXPECT_EQ(board().CountTileType(GameRules::LAYERID_CRATE), 1);
    EXPECT_EQ(GameState::ComboChainRequiredForCrate, 3);
    EXPECT_EQ(game().GetChanceOfCrate(), 0);
}

} // namespace
} // namespace Island
