/*
 * Feeds finger presses, jumps and taps to a board of four columns and two rows and checks which
 * gestures select, swap, spring back or are refused. PixelOf turns cell coordinates into the
 * screen points that Flick presses, jumps between and lifts from, one frame apart.
 */
#include "engine/scene/Camera.h"
#include "match/PlayTest.h"

namespace Island {
namespace {

class TileTouch : public PlayTest {
protected:
    void SetUp() override
    {
        PlayTest::SetUp();
        Start({"2 3 2 3", //
               "1 1 2 1"});
        Testing::StepFrames(2);
    }

    static Vec2 PixelOf(float x, float y)
    {
        return game().Camera_Game->WorldToScreen(board().Owner().World().Apply(Vec2(x, y) * Utils::TileSize));
    }

    /// In one leap, without passing over the cells between.
    static void Flick(Vec2 from, Vec2 to)
    {
        Input::Feed::TouchDown(0, from);
        Testing::StepFrames(1);
        Input::Feed::TouchMove(0, to);
        Testing::StepFrames(1);
        Input::Feed::TouchUp(0, to);
        Testing::StepFrames(1);
    }
};

TEST_F(TileTouch, TwoTapsSwapNeighboursAndADistantTapMovesTheSelection)
{
    // The repeated tap on (3, 0) must leave it selected, because the single tap on (2, 0) then
    // completes the swap, turning 1 1 2 1 into 1 1 1 2.
    for (const Pair cell : {Pair{0, 0}, Pair{3, 0}, Pair{3, 0}})
        Dev::TapTile(cell);
    EXPECT_EQ(game().CurrentTileState, State::WaitingForUser);
    Dev::TapTile({2, 0});
    Settle();
    EXPECT_EQ(GameState::TurnsCompleted(), 1);
}

TEST_F(TileTouch, ASwapWithoutAMatchGoesBackAndCostsNothing)
{
    const Rows before = Types(4, 2);
    Play({0, 0}, {0, 1});
    EXPECT_EQ(Types(4, 2), before);
    // The types alone would agree even if the tile were still drawn in the other cell.
    EXPECT_EQ(Vec2(At(0, 1).Owner().LocalPosition()), Vec2(0, Utils::TileSize));
    EXPECT_EQ(GameState::TurnsRemaining(), 20);
    EXPECT_LT(game().counterUntilMatchSuggestion, 11 - 0.4f) << "the wait for the hint goes on";
}

TEST_F(TileTouch, ADiagonalDragDropsTheSelectionAndOneOffTheBoardWiggles)
{
    Dev::TapTile({3, 0});
    Flick(PixelOf(0, 0), PixelOf(1, 1));
    // Were (3, 0) still selected, this tap on its neighbour would swap the two.
    Dev::TapTile({2, 0});
    EXPECT_EQ(game().CurrentTileState, State::WaitingForUser);

    Flick(PixelOf(0, 0), PixelOf(0, -1));
    EXPECT_TRUE(At(0, 0).SwappingInProgress);
    Testing::StepSeconds(0.35f);
    EXPECT_FALSE(At(0, 0).SwappingInProgress);
}

TEST_F(TileTouch, ATutorialsHandAllowsItsTwoTilesOnly)
{
    game().TutorialTile1 = At(3, 0);
    game().TutorialTile2 = At(2, 0);
    Flick(PixelOf(0, 0), PixelOf(1, 0));
    // Starting on an allowed tile is not enough: the drag must end on the other one.
    Flick(PixelOf(2, 0), PixelOf(1, 0));
    EXPECT_EQ(game().CurrentTileState, State::WaitingForUser);
    Flick(PixelOf(2, 0), PixelOf(3, 0));
    EXPECT_EQ(game().CurrentTileState, State::SwappingTiles);
    EXPECT_FALSE(game().TutorialTile1);
}

} // namespace
} // namespace Island
