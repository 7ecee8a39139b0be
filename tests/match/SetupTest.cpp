/*
 * Checks the board a level starts with: random cells, requested features, countdowns and the
 * shares of new tile types. StartExactly is used where the spare column of Start would disturb a
 * count or provide a move. Layouts that cannot meet the level's wishes must still end in a
 * playable board.
 */
#include "match/PlayTest.h"
#include "progress/PlayerSave.h"

namespace Island {
namespace {

class BoardSetup : public PlayTest {
protected:
    const Rows randomBoard = Rows(6, "X X X X X X");
};

TEST_F(BoardSetup, LeavesNoMatchAndPlacesWhatTheLevelAsksFor)
{
    level->Survivors_StartCount_Normal = 3;
    level->Volcano_StartCount = 2;
    level->Pirates_StartCount = 2;
    level->TileDropInType = Utils::TileDropInType::Tiles_0_3_Iceberg;
    for (int i = 0; i < 20; ++i) {
        StartExactly(randomBoard);
        EXPECT_FALSE(game().CheckForMatches(false, false));
        EXPECT_EQ(board().TilesWhere([](const Tile&) { return true; }).size(), 36u);
        EXPECT_EQ(board().Volcanoes.size(), 2u);
        EXPECT_EQ(board().TilesWhere([](const Tile& tile) { return tile.IsPirate() && tile.Y() == 0; }).size(), 2u);
        EXPECT_EQ(GameState::TotalSurvivors(), 3);
    }
    // Counts one attempt for each of the 20 starts, however many boards were tried within a start.
    EXPECT_EQ(Utils::playerSave->GetLevelStats().Attempts, 20);
    EXPECT_EQ(Utils::playerSave->Stat_LastLevelPlayed, 100);
}

TEST_F(BoardSetup, EndsOnLayoutsThatCannotBeSatisfied)
{
    Start({"4 4 4 X"});
    // The fixed 4s stay although they form a run; only the X can be chosen, and it must not
    // lengthen that run.
    EXPECT_EQ(Types(3, 1), Rows{"4 4 4"});
    EXPECT_NE(At(3, 0).TypeID(), 4);
    EXPECT_EQ(At(0, 0).MatchID, -1);

    level->Volcano_StartCount = 3;
    StartExactly({"4 4 5 4 1"});
    EXPECT_EQ(Types(5, 1), Rows{"4 4 5 4 13"});
}

TEST_F(BoardSetup, KeepsTheLastOfFiftyPoorBoardsAndCountsOnlyItsSurvivors)
{
    level->Survivors_StartCount_Normal = 3;
    StartExactly({"4 4 5 4S0"});
    EXPECT_EQ(Types(4, 1), Rows{"4 4 5 4"});
    EXPECT_EQ(game().CurrentTileState, State::WaitingForUser);
    // Every try places the layout's survivor again, so a total above 1 would mean that discarded
    // boards were counted too.
    EXPECT_EQ(GameState::TotalSurvivors(), 1);
    EXPECT_EQ(game().survivorQueue, -1);
}

TEST_F(BoardSetup, CountdownsDoNotInheritFromThePreviousLevel)
{
    StartExactly(randomBoard);
    EXPECT_EQ(game().turnsUntilNextPirate, Game::kNever);

    level->Pirates_Cooldown = 2.5;
    level->MovingCrates_Cooldown = 4;
    StartExactly(randomBoard);
    EXPECT_EQ(game().turnsUntilNextPirate, 2.5);
    EXPECT_EQ(game().turnsUntilNextMovingCrate, 4);

    game().turnsUntilNextPirate = -0.5;
    game().ResetPirateChance(false);
    // The overshoot of half a turn is added to the cooldown: -0.5 + 2.5 = 2.
    EXPECT_EQ(game().turnsUntilNextPirate, 2) << "within a level the fraction is carried over";
}

TEST_F(BoardSetup, HidesOneValuableForEachThatIsWanted)
{
    level->WinCondition = Utils::WinCondition::CollectClues;
    level->WinConditionSurvivorValue = 2;
    Start({"-2 -2 -2H2 -2"});
    const auto holdsValuable = [](const Tile& tile) {
        return tile.Crate && tile.Crate->CurrentContents != TileCrate::Contents::None;
    };
    EXPECT_EQ(board().TilesWhere(holdsValuable).size(), 2u);
    EXPECT_EQ(At(2, 0).Health(), 2);
}

TEST_F(BoardSetup, NewTilesFollowTheLevelsTable)
{
    constexpr int kDraws = 20'000;
    // No level is started here, so the rules that GetRandomTileType draws from are set by hand.
    // Later edits to `level` act through the same object.
    GameRules::Rules = level;
    const auto shareOf = [](int type) {
        int hits = 0;
        for (int i = 0; i < kDraws; ++i)
            hits += Game::GetRandomTileType() == type;
        return static_cast<double>(hits) / kDraws;
    };
    // With 20,000 draws the standard error of a 0.34 share is about 0.0034, so this tolerance is
    // more than four of them.
    EXPECT_NEAR(shareOf(1), 0.34, 0.015);
    EXPECT_EQ(shareOf(0), 0);
    level->TileDropInType = Utils::TileDropInType::Tiles_1_3_Iceberg;
    EXPECT_NEAR(shareOf(GameRules::LAYERID_ICEBERG), 0.25, 0.015);
    level->IsIceLevel = true;
    EXPECT_NEAR(shareOf(GameRules::LAYERID_CORAL), 0.09, 0.01);
}

} // namespace
} // namespace Island
