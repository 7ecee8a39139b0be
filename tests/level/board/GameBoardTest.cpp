/*
 * Lays small boards from text, calls one board operation and compares the resulting shape, tile
 * types or tile identities. Layouts are written top row first, while board coordinates count y
 * from 0 at the bottom, so the last string is row 0. Many tests compare tile addresses, because a
 * tile must stay the same object while it moves. Tests that change level rules do so on the
 * fixture's level before the operation that reads them.
 */
#include "level/layers/TileTurtle.h"
#include "level/rules/LevelDefinitions.h"
#include "level/tile/Person_Game.h"
#include "match/PlayTest.h"

namespace Island {
namespace {

/// Works on the board directly, without playing any turns.
class GameBoardTest : public PlayTest {
protected:
    /// Builds the board without starting play, which would shuffle one that offers no move.
    void Lay(const Rows& rows)
    {
        StartExactly(rows);
        LevelDefinitions::SetRules(-1, level);
        game().SetupNewGame(false);
    }

    /// The active cells from row 0 and column 0 to the bounds, top row first.
    static Rows Shape()
    {
        // Starting at column 0 and row 0, not at the lowest active ones, keeps the board's offset
        // visible as dots.
        Rows rows;
        for (int y = board().MaxActiveY; y >= 0; --y) {
            std::string& row = rows.emplace_back();
            for (int x = 0; x <= board().MaxActiveX; ++x)
                row += board().ActiveTiles[x][y] ? '#' : '.';
        }
        return rows;
    }

    static void ExpectTilesKnowTheirCells()
    {
        // A move has to update two records, the board's cell and the tile's own X and Y. Looking
        // the tile up by its own position and comparing addresses shows whether they agree.
        board().ForEachTile([](const Tile& tile) { EXPECT_EQ(board().GetTile(tile.X(), tile.Y()), &tile); });
    }

    static Pair Landing(int x, int y, Utils::Direction direction, LandingFilter f = {})
    {
        // The result is empty when no cell qualifies; it becomes kNowhere so that a failed search
        // can be compared like a cell.
        const auto tile =
            board().GetEruptionDestination(x, y, direction, f.excludeWater, f.excludeShelter, f.excludeSurvivors);
        return tile ? Pair{tile->X(), tile->Y()} : kNowhere;
    }

    // Cells count from 0, so this pair cannot be mistaken for one.
    static constexpr Pair kNowhere{-1, -1};
};

TEST_F(GameBoardTest, EachGrowthHappensOnceAndSkipsABlockedSide)
{
    Lay({". 1", "2 3"});
    board().IslandGrowth = {{1, false}, {2, false}, {3, true}};
    EXPECT_FALSE(board().CheckForSizeChange(0));
    EXPECT_TRUE(board().CheckForSizeChange(1));
    // Asking again with the same number must not grow the board twice.
    EXPECT_FALSE(board().CheckForSizeChange(1));
    EXPECT_EQ(Shape(), (Rows{".##", "###"}));
    board().CheckForSizeChange(2);
    board().CheckForSizeChange(3);
    // Together the three growths take the board from 2 by 2 to 4 by 3. The notch stays at the top
    // left, since the columns are added on the right.
    EXPECT_EQ(Shape(), (Rows{".###", "####", "####"}));
}

TEST_F(GameBoardTest, TheCentreOfARaisedBoardIsItsMiddle)
{
    board().SetupRectangleBoard(1, 4, 2, 6);
    // Columns 1 to 4 have their middle at 2.5 and rows 2 to 6 at 4; with cells 60 units apart that
    // gives 150 and 240.
    EXPECT_EQ(board().GetBoardCenterPosition(), Vec3(150, 240, 0));
    // Height counts from row 0 to the top row, 6 + 1 = 7, and not the five active rows.
    EXPECT_EQ(board().Height(), 7);
    EXPECT_FALSE(board().GetRandomTile());
}

TEST_F(GameBoardTest, KindListsFollowTheTilesAndRemovalMayBeRepeated)
{
    Lay({"-2 13 1"});
    const Ref<Tile> debris = At(0, 0);
    // Adding a tile where it already stands must not list it a second time.
    board().AddTile(0, 0, debris);
    EXPECT_EQ(board().Destructibles, TileList{debris});
    At(1, 0).ChangeToWhale();
    EXPECT_TRUE(board().Volcanoes.empty());
    EXPECT_EQ(board().Whales, TileList{At(1, 0)});

    board().RemoveTile(debris);
    EXPECT_TRUE(board().Destructibles.empty());
    board().AddTile(0, 0, At(2, 0));
    // The debris was last at (0, 0), where another tile now stands. A second removal may clear the
    // cell only if it still holds the tile being removed.
    board().RemoveTile(debris);
    EXPECT_EQ(board().GetTileType(0, 0), 1);
}

TEST_F(GameBoardTest, ALineGivesItsMatchingTilesInOrder)
{
    Lay({"1 . 1 . 1 . 1 . 2"});
    const auto line = [](std::array<int, 5> columns) {
        const auto at = [&](int index) { return board().GetTile(columns[index], 0); };
        TileList tiles;
        std::vector<int> found;
        for (const auto& tile : GameBoard::GetMatchTilesInLine(tiles, at(0), at(1), at(2), at(3), at(4)))
            found.push_back(tile->X());
        return found;
    };
    // The third argument is the centre of the line. A run needs at least three neighbouring
    // matches including it, and the centre comes third in the result, after the two others that
    // complete the first three. Here column 4 is the centre, so 2 and 0 precede it and 6 follows.
    EXPECT_EQ(line({0, 2, 4, 6, 8}), (std::vector{2, 0, 4, 6}));
    EXPECT_EQ(line({1, 0, 2, 4, 6}), (std::vector{0, 4, 2, 6}));
    EXPECT_EQ(line({0, 8, 2, 4, 6}), (std::vector{4, 6, 2}));
    // The 2 in second place cuts off the first tile, which leaves just two matching neighbours.
    EXPECT_TRUE(line({0, 8, 2, 4, 1}).empty());
}

TEST_F(GameBoardTest, AShuffleLeavesObstaclesAndMakesNoLine)
{
    Lay({"1 2 1 2", "2 -2 3 1", "1 3 1 2", "2 1 2 3"});
    // The shuffle is random, so a single good result would prove little.
    for (int shuffle = 0; shuffle < 50; ++shuffle) {
        ASSERT_TRUE(board().ShuffleBoard(false));
        EXPECT_TRUE(At(1, 2).IsDebris());
        ExpectTilesKnowTheirCells();
        board().ForEachTile([](const Tile& tile) {
            const auto isLike = [&](int dx, int dy) {
                return board().GetTileType(tile.X() + dx, tile.Y() + dy) == tile.TypeID();
            };
            // Any line of three or more has a tile with a like neighbour on both sides, so testing
            // each tile as the middle finds them all.
            EXPECT_FALSE((isLike(-1, 0) && isLike(1, 0)) || (isLike(0, -1) && isLike(0, 1)));
        });
    }
}

TEST_F(GameBoardTest, AFailedShuffleChangesNothing)
{
    Lay({"1 2 1 2"});
    // With four tiles of one type in a single row, every order is a line, so no shuffle can
    // succeed.
    board().ForEachTile([](Tile& tile) { tile.SetTypeID(1); });
    // This must be a copy; through a reference the board would be compared with itself.
    const auto before = board().Columns;
    EXPECT_FALSE(board().ShuffleBoard(false));
    EXPECT_EQ(board().Columns, before);
    ExpectTilesKnowTheirCells();
}

TEST_F(GameBoardTest, ATornadoLiftsSwimmersToTheTopRows)
{
    Lay({"7 7 7", "7 7 7", "7 7 7", "7 7 7", "7 1S0 7"});
    // The reference follows the tile and not the cell, so Y() tells where the swimmer was carried.
    // Of the rows 0 to 4, the top two are 3 and 4.
    const Tile& swimmer = At(1, 0);
    for (int shuffle = 0; shuffle < 30; ++shuffle) {
        board().ShuffleBoard(true);
        EXPECT_GE(swimmer.Y(), 3);
    }
}

TEST_F(GameBoardTest, TheScriptedShuffleIsForItsOwnBoardOnly)
{
    Lay(Rows(5, ". . 7 7 7 7 7"));
    const Tile& first = At(5, 1);
    const Tile& last = At(3, 3);
    GameState::nextShuffleIsPredetermined = true;
    ASSERT_TRUE(board().ShuffleBoard(true));
    // All tiles have type 7, so only their addresses can show that the script moved them to the
    // fixed cells.
    EXPECT_EQ(&At(2, 0), &first);
    EXPECT_EQ(&At(6, 4), &last);

    Lay(Rows(6, ". . 7 7 7 7 7"));
    GameState::nextShuffleIsPredetermined = true;
    ASSERT_TRUE(board().ShuffleBoard(true));
    // On six rows the script does not apply and an ordinary shuffle runs, but the request is still
    // used up, so it cannot affect a later board. All 5 * 6 = 30 tiles remain.
    EXPECT_FALSE(GameState::nextShuffleIsPredetermined);
    EXPECT_EQ(board().CountTileType(7), 30);
    ExpectTilesKnowTheirCells();
}

TEST_F(GameBoardTest, RotationIsClockwiseAndStaysOnTheGrid)
{
    // The first case keeps its empty column on the left. In the last, the tiles lie in row 8, the
    // top one; turned in place, the column would reach row 10, so it slides down to rows 6 to 8.
    const std::pair<Rows, Rows> cases[] = {
        {{". 1 2 3", ". 4 5 ."}, {". 4 1", ". 5 2", ". . 3"}},
        {{"1 2", "3 4", "5 6", "0 7"}, {"0 5 3 1", "7 6 4 2"}},
        {{"1 2 3", ".", ".", ".", ".", ".", ".", ".", "."}, {"1", "2", "3", ".", ".", ".", ".", ".", "."}},
    };
    for (const auto& [before, after] : cases) {
        Lay(before);
        board().RotateBoard();
        EXPECT_EQ(Types(board().MaxActiveX + 1, board().Height()), after);
        ExpectTilesKnowTheirCells();
    }
}

TEST_F(GameBoardTest, TurtlesTurnWhereTheirRowEnds)
{
    level->Turtles = true;
    Lay({"15 15 15 . .", "7 7 7 7 15"});
    for (const auto& turtle : board().Turtles)
        turtle->TurtleLayer->SetMovingRight(turtle->X() > 0);
    // The turtles at x 0, 2 and 4 face the end of their row and turn, while the one at x 1 still
    // has a cell ahead. The list below runs from the highest x down: 4 and 2 now move left, 1 and
    // 0 right.
    board().HandleTurningTurtles();
    std::vector<bool> movingRight;
    for (const auto& turtle : board().GetHorizontallyMovingUpTilesSortedByX())
        movingRight.push_back(turtle->TurtleLayer->MovingRight());
    EXPECT_EQ(movingRight, (std::vector{false, false, true, true}));
}

TEST_F(GameBoardTest, AThrowLandsAheadIfItCanAndNeverBesideAnEruption)
{
    using enum Utils::Direction;
    Lay({"4Y . . . .", "-2 . . . 1", "5S0 -2 3 13H7 2"});
    // Column 1 has nothing above, so the throw falls back to other cells. Each filter added below
    // removes the cell chosen before it: (0, 2), then (4, 1), then (0, 0). The tiles at (2, 0) and
    // (4, 0) flank the volcano at (3, 0) and are not taken even when nothing else is left.
    EXPECT_EQ(Landing(1, 0, North), (Pair{0, 2}));
    EXPECT_EQ(Landing(1, 0, North, {.excludeShelter = true}), (Pair{4, 1}));
    EXPECT_EQ(Landing(1, 0, North, {.excludeWater = true, .excludeShelter = true}), (Pair{0, 0}));
    EXPECT_EQ(Landing(1, 0, North, {true, true, true}), kNowhere);
    EXPECT_EQ(Landing(1, 0, East), (Pair{4, 1}));
    EXPECT_EQ(Landing(1, 0, West), (Pair{0, 0}));
    EXPECT_EQ(Landing(4, 2, South), (Pair{4, 1}));
    EXPECT_EQ(Landing(0, 1, TurtleNorth), (Pair{0, 2}));
}

TEST_F(GameBoardTest, AVolcanoThatWasHitRestsForATurn)
{
    Lay({"13H6 1"});
    At(0, 0).VolcanoUpdatedThisTurn = true;
    // The first update uses up the mark and leaves the volcano resting, the second makes it ready,
    // and only the third, which finds it ready, returns true.
    board().UpdateVolcanos();
    EXPECT_FALSE(At(0, 0).IsVolcanoAndReadyToErupt());
    EXPECT_FALSE(board().UpdateVolcanos());
    EXPECT_TRUE(At(0, 0).IsVolcanoAndReadyToErupt());
    EXPECT_TRUE(board().UpdateVolcanos());
}

TEST_F(GameBoardTest, StartingSurvivorsTakeOpenLowWaterAboveTheBottomRow)
{
    Lay({"1 1C1 0", "0 1 3"});
    level->Survivors_StartCount_Normal = 3;
    // Three survivors are wanted but only two cells qualify, so the call reports false and still
    // fills both. The C1 mark rules out the middle cell of the upper row.
    EXPECT_FALSE(board().AddStartingSurvivors());
    EXPECT_EQ(board().TilesWhere([](const Tile& tile) { return tile.HasSurvivors(); }), (TileList{At(0, 1), At(2, 1)}));
}

TEST_F(GameBoardTest, AJumpEndsInItsSeatUnlessTheLevelEndsFirst)
{
    level->WinCondition = Utils::WinCondition::AllFloatingSurvivorsRescued;
    Lay({"1S0 1S0 7 1", "7 7 7 7"});
    const auto jumpFrom = [](int x) {
        // The survivor is taken off the tile before jumping, so the tile no longer lists someone
        // who is on the way to the boat.
        const Ref<Person_Game> jumper = std::exchange(At(x, 1).Survivors, {}).front();
        board().JumpSurvivorToRescueBoat(jumper);
        return jumper;
    };
    // Read before the jump, because the jump moves the position on to the next seat.
    const Vec3 seat = board().GetSurvivorBoatPosition();
    const auto seated = jumpFrom(0);
    EXPECT_NE(board().GetSurvivorBoatPosition(), seat);
    Testing::StepSeconds(1.5f);
    EXPECT_NEAR(seated->Owner().LocalPosition().y, seat.y, 0.01f);

    const auto late = jumpFrom(1);
    board().ClearBoard();
    // If the interrupted jump still finished, it would take the survivor away from this parent.
    // Staying here after the full time shows that ClearBoard ended it.
    late->Owner().SetParent(board().Owner());
    Testing::StepSeconds(1.5f);
    EXPECT_EQ(late->Owner().Parent(), &board().Owner());
    EXPECT_FALSE(seated->ActiveSelf());
}

} // namespace
} // namespace Island
