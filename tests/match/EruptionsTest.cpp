/*
 * Stages small boards where tiles throw their neighbours or move by themselves, then checks where
 * survivors, shelters, animals and ships end up. Level settings are written before Start, while
 * changes to single tiles and countdowns come after it. A test then spends a turn in the last
 * column, away from the tiles it watches, or forces an eruption through ChangeState. Rows are
 * written top first, but y counts from the bottom row.
 */
#include "level/Rescues.h"
#include "level/layers/TileTurtle.h"
#include "level/layers/TileWhale.h"
#include "level/tile/Person_Game.h"
#include "match/PlayTest.h"
#include "progress/PlayerSave.h"

namespace Island {
namespace {

class Eruptions : public PlayTest {
protected:
    void SetUp() override
    {
        PlayTest::SetUp();
        // Or a survivor who lands on the filling would be rescued there.
        level->Shelter_Turns = 0;
    }

    static TileList Occupied()
    {
        // Scans the board on each call, so a list that is kept does not follow later moves. A
        // survivor in flight is on no tile and is not found.
        return board().TilesWhere([](const Tile& t) { return t.HasSurvivors(); });
    }
};

TEST_F(Eruptions, AVolcanoThrowsItsNeighboursClearAtAnySpeedAndFrameRate)
{
    for (const auto& [speed, frame] : {std::pair{1.0f, 1 / 60.0f}, {75.0f, 0.2f}}) {
        Start({"7 7 7    7   7 7", //
               "7 7 -1   7   7 7", //
               "7 7 13H7 4S0 7 7", //
               "7 7 5    7   7 7", //
               "1 1 7    1   7 7"});
        GameState::GameSpeed = speed;
        const Ref<Person_Game> survivor = At(3, 2).Survivors.at(0);
        // The test steps the frames itself because it chooses their length. The cap of 600 keeps a
        // game that never settles from hanging the loop.
        Dev::SwapTiles({8, 3}, {8, 2});
        for (int i = 0; i < 600 && game().CurrentTileState != State::WaitingForUser; ++i)
            Frame::Step(frame);

        // Six columns by five rows make 30 tiles, so every gap has been refilled; the spare column
        // 8 is not counted.
        EXPECT_EQ(board().TilesWhere([](const Tile& t) { return t.X() < 8; }).size(), 30u);
        EXPECT_TRUE(board().Volcanoes.empty() && board().Destructibles.empty());
        EXPECT_EQ(board().CountTileType(4) + board().CountTileType(5), 0);
        ASSERT_EQ(Occupied().size(), 1u);
        EXPECT_GT(Occupied()[0]->X(), 3);
        EXPECT_TRUE(survivor->Owner().IsDescendantOf(Occupied()[0]->Owner()));
        EXPECT_EQ(survivor->Owner().WorldRotation(), 0);
        EXPECT_EQ(GameState::TurnsRemaining(), 19);
    }
}

TEST_F(Eruptions, AShelterThatMustLandOnWaterGetsLandRaisedForIt)
{
    StartExactly({"0    2  0 2", //
                  "13H7 5Y 2 0", //
                  "1    1  3 1"});
    At(1, 1).SetActiveAndRescuedSurvivorCount(2);
    game().ChangeState(State::TileAboutToErupt);
    ASSERT_TRUE(Dev::Player::WaitUntil([] { return game().CurrentTileState == State::DroppingTiles; }));

    const TileList sheltered = board().TilesWhere([](const Tile& t) { return t.HasShelter(); });
    // The thrown tile was the only 5, so a 5 right of column 1 shows that height, shelter and
    // survivor count travelled together.
    ASSERT_EQ(sheltered.size(), 1u);
    EXPECT_EQ(sheltered[0]->TypeID(), 5);
    EXPECT_GT(sheltered[0]->X(), 1);
    EXPECT_EQ(sheltered[0]->ActiveAndRescuedSurvivorCount(), 2);
}

TEST_F(Eruptions, AnimalsAtTheirTopLevelThrowTheirRidersAndLeaveEvenWhereTheLevelHasNoneOfTheirKind)
{
    Start({"14S0 7 15S0 7 16S0", //
           "1    1 7    1 7"});
    At(0, 1).WhaleLayer->SetLevel(5);
    At(2, 1).TurtleLayer->SetLevel(5);
    At(4, 1).OrcaLayer->SetLevel(5);
    PlaySpareMove();

    EXPECT_TRUE(board().TilesWhere([](const Tile& t) { return t.IsAnimal(); }).empty());
    EXPECT_EQ(board().GetSurvivorsGreaterThanOrEqualToTileHeight(0), 3);
    const PlayerSave& save = *Utils::playerSave;
    EXPECT_EQ((std::array{save.Stat_Achievement_Whales, save.Stat_Achievement_Turtles, save.Stat_Achievement_Orcas}),
              (std::array{1, 1, 1}));
}

TEST_F(Eruptions, OrcasPassTheirRidersToAnotherOrcaOrCatchThemAgain)
{
    level->Orcas = true;
    for (const auto& [row, landsAt] : {std::pair{"16S0 7 7 16", 3}, {"16S0 7 7 7", 0}}) {
        Start({row, "1 1 7 1"});
        // Zero makes the eruption due on this turn. It is set on each pass because the first
        // leaves it at 4.
        GameState::NextOrcaEruption = 0;
        PlaySpareMove();
        EXPECT_EQ(At(landsAt, 1).ActiveSurvivorCount(), 1);
        EXPECT_EQ(Occupied().size(), 1u);
        EXPECT_EQ(GameState::NextOrcaEruption, 4);
    }
}

TEST_F(Eruptions, ANewLevelTakesBackWhoeverIsInTheAir)
{
    Start({"13H7 4S0 7 7", //
           "1    1   7 1"});
    const Ref<Person_Game> survivor = At(1, 1).Survivors.at(0);
    game().ChangeState(State::TileAboutToErupt);
    Testing::StepSeconds(1);
    ASSERT_TRUE(Occupied().empty());

    Start({"1 1 7 1"});
    // Gives the old throw time to finish. Had it outlived its level, it could still show the
    // survivor or change the new row.
    Testing::StepSeconds(2);
    ASSERT_TRUE(survivor);
    EXPECT_FALSE(survivor->ActiveSelf());
    EXPECT_EQ(Types(4, 1), Rows{"1 1 7 1"});
}

using MovingTiles = PlayTest;

TEST_F(MovingTiles, TurtlesSwimAcrossGapsAndOneThatIsPushedAsideRests)
{
    level->Turtles = true;
    Start({"15 .  4 7", //
           "15 15 5 7", //
           "1  1  7 1"});
    const Ref<Tile> pushed = At(1, 1);
    pushed->TurtleLayer->SetMovingRight(false);
    PlaySpareMove();
    // The 15 at (0, 2) crosses the gap and trades places with the 4. In the row below, two 15s
    // swap, which the types cannot show, so the column of `pushed` is checked too.
    EXPECT_EQ(Types(3, 3), (Rows{"4 . 15",  //
                                 "15 15 5", //
                                 "1 1 7"}));
    EXPECT_EQ(pushed->X(), 0);
    EXPECT_EQ(At(2, 2).Owner().LocalPosition().x, 120);
}

TEST_F(MovingTiles, AShipTakesTheMinesItClimbsThroughAndNoMoreShipsComeThanAreLeftToSink)
{
    level->WinCondition = Utils::WinCondition::DefeatPirates;
    level->Pirates_TotalCount = 2;
    Start({"1   1 7   1", //
           "4M2 7 5M1 7", //
           "P   7 P   7"});
    At(2, 0).SetHealth(1);
    game().turnsUntilNextPirate = 0;
    PlaySpareMove();

    ASSERT_EQ(board().Destructibles.size(), 1u);
    // The left ship swaps with the 4, takes both mines and ends at health 3; the right one has
    // health 1 and sinks on a single mine. One of two ships is then left to sink and is already on
    // the board, so none comes at countdown 0.
    EXPECT_EQ(At(0, 1).Health(), 3);
    EXPECT_EQ(At(0, 0).MineCount(), 0);
    EXPECT_TRUE(board().TileExistsAt(2, 2));
    EXPECT_EQ(GameState::PiratesRemaining(), 1);
    EXPECT_EQ(Utils::playerSave->Stat_Achievement_Pirates, 1);
}

TEST_F(MovingTiles, DebrisAtTheTopLeavesUncollectedAndAnotherComesAtOnce)
{
    level->MovingCrates_Allow = true;
    Start({"7 7 -2 7", //
           "1 1 7  1", //
           "7 7 7  7"});
    At(2, 2).SetMovesUp(true);
    game().turnsUntilNextMovingCrate = 9;
    PlaySpareMove();

    EXPECT_EQ(board().GetTileType(2, 2), 7);
    // The countdown stood at 9, so it is the departure that brings the new one to the bottom row.
    ASSERT_EQ(board().Destructibles.size(), 1u);
    EXPECT_EQ(board().Destructibles[0]->Y(), 0);
    EXPECT_EQ(Rescues::ValuableCount(), 0);
}

} // namespace
} // namespace Island
