/*
 * Checks how survivors live and die on a tile: their countdowns, the speech bubble and priority
 * that follow from these, and their rescue by shelter, thumbs up or magnet. The tests place tiles
 * through the fixture, call the steps of a turn by hand and let time pass with Animate, because
 * rescues are counted while their animations run. The results are read from the survivors
 * themselves and from the shared tallies in Rescues and GameState.
 */
#include "foundation/people/Person.h"
#include "level/Rescues.h"
#include "level/tile/TileFixture.h"

namespace Testing {
namespace {

using BoardSurvivors = WithTiles;

int TurnsUntilEmpty(Tile& tile)
{
    int turns = 0;
    // The cap ends the loop for survivors that never die, so such a failure reads as 200 instead
    // of hanging the run.
    for (; tile.HasSurvivors() && turns < 200; ++turns)
        tile.UpdateSurvivorNeeds();
    return turns;
}

TEST_F(BoardSurvivors, DieOfTheFirstNeedThatRunsOut)
{
    int deaths = 0;
    Utils::SurvivorDied.Subscribe(board.Get(), [&](Vec3) { ++deaths; });
    const auto lasts = [this](int type, bool food) {
        Tile& tile = Put(type);
        Spawn(tile);
        tile.SetHasFood(food);
        return TurnsUntilEmpty(tile);
    };
    EXPECT_EQ(lasts(1, false), 18);
    EXPECT_EQ(lasts(4, false), 30);
    EXPECT_EQ(lasts(4, true), 60);
    // After 70 completed turns both limits are two turns shorter: 18 becomes 16 and 60 becomes 58.
    // The five calls of the lambda give the five deaths expected below.
    GameState::SetTurnsCompleted(70);
    EXPECT_EQ(lasts(1, false), 16);
    EXPECT_EQ(lasts(4, true), 58);
    EXPECT_EQ(deaths, 5);
    EXPECT_EQ(GameState::TotalSurvivors(), 0);
}

TEST_F(BoardSurvivors, ARaisedTileGivesATurnsRest)
{
    Tile& tile = Put(1);
    Spawn(tile);
    // The rise from 1 to 2 adds one turn to the 18 that a survivor on a tile of type 1 lasts.
    tile.Upgrade(1, false, false, false, false, 0);
    EXPECT_EQ(TurnsUntilEmpty(tile), 19);
}

TEST_F(BoardSurvivors, FallingIntoWaterIsLimitedByTheShelterCountdownOnlyWhileThatRuns)
{
    const auto turnsAfterFalling = [this](int turnsUntilDie) {
        Person_Game& survivor = Spawn(Put(4));
        survivor.turnsUntilDie = turnsUntilDie;
        // Dropping to type 1 starts the drowning countdown at 18 or at the shelter countdown,
        // whichever is less: 5 gives 5. With Shelter_Turns at 0 a countdown of 0 is ignored, and
        // the full 18 apply.
        survivor.SetTileType(1, false);
        return survivor.turnsUntilDrown;
    };
    EXPECT_EQ(turnsAfterFalling(5), 5);
    Rules->Shelter_Turns = 0;
    EXPECT_EQ(turnsAfterFalling(0), 18);
}

TEST_F(BoardSurvivors, TheBubbleAndThePriorityFollowTheCountdown)
{
    // The rows stand on both sides of the limits: a bubble appears at 12, turns orange at 7 and
    // red at 3. The priority changes at other turns, as between 9 and 8, so neither can be worked
    // out from the other.
    const struct {
        int Turns;
        const char* Bubble;
        int Priority;
    } cases[] = {{13, "", 2},
                 {12, "bubble_white_base", 2},
                 {9, "bubble_white_base", 20},
                 {8, "bubble_white_base", 30},
                 {7, "bubble_orange_base", 30},
                 {4, "bubble_orange_base", 40},
                 {3, "bubble_red_base", 40},
                 {1, "bubble_red_base", 50}};
    Person_Game& survivor = Spawn(Put(1));
    for (const auto& [turns, bubble, priority] : cases) {
        survivor.turnsUntilDrown = turns;
        survivor.UpdateSpeechBubble();
        EXPECT_EQ(survivor.BubbleSprite->ActiveSelf() ? survivor.BubbleSprite->SpriteName() : "", bubble) << turns;
        EXPECT_EQ(survivor.GetPriorityValue(), priority) << turns;
    }
    Animate(0.5f);
    EXPECT_EQ(survivor.BubbleSprite->SpriteName(), "bubble_white_base") << "the last turn flashes";

    // One turn and five more make six, inside the orange range of 7 to 4. Half a second later the
    // colour still holds, so the flashing has stopped.
    survivor.GiveExtraTurns(5);
    Animate(0.5f);
    EXPECT_EQ(survivor.BubbleSprite->SpriteName(), "bubble_orange_base");
}

TEST_F(BoardSurvivors, ARecycledOneStartsClean)
{
    Tile& tile = Put(5);
    Person_Game& first = Spawn(tile);
    tile.SetHasFood(true);
    tile.SetHasShelter(true);
    Animate(0.5f);
    ASSERT_NE(first.Person->Owner().LocalPosition(), Vec3(0));

    Rules->WinCondition = Utils::WinCondition::GetSurvivorsToMountain;
    // Putting a tile on the same cell removes the first one, whose survivor goes back to the pool
    // and is handed out again here. Without that reuse the checks below would prove nothing.
    Person_Game& second = Spawn(Put(1));
    ASSERT_EQ(&second, &first);
    EXPECT_FALSE(second.HasRaftOrLand() || second.HasFood() || second.HasShelter());
    EXPECT_EQ(second.turnsUntilDie, 999);
    EXPECT_EQ(second.Person->Owner().LocalPosition(), Vec3(0));
    EXPECT_EQ(Vec2(second.Owner().LocalPosition()), Vec2(0, -13));
}

TEST_F(BoardSurvivors, ATutorialScriptsOnlyItsNumberedOnes)
{
    GameState::SetActiveTutorial(GameState::TutorialType::Core);
    Tile& tile = Put(1);
    // The numbers differ from the list positions: the last one added is number 0, at index 2, and
    // gets the ordinary 18 and 60.
    for (const int number : {1, 2, 0})
        tile.AddSurvivor(number);
    const auto countdowns = [&](int i) {
        return std::pair(tile.Survivors[i]->turnsUntilDrown, tile.Survivors[i]->turnsUntilDie);
    };
    EXPECT_EQ(countdowns(0), std::pair(11, 15));
    EXPECT_EQ(countdowns(1), std::pair(11, 60));
    EXPECT_EQ(countdowns(2), std::pair(18, 60));
}

TEST_F(BoardSurvivors, WalkIntoAShelterOneByOneAndCanComeOutAgain)
{
    Tile& tile = Put(5);
    for (int i = 0; i < 3; ++i)
        Spawn(tile);
    tile.GiveTileShelter(4, true);
    tile.UpdateSurvivorNeeds();
    EXPECT_EQ(Picture(tile, Tile::Property::Shelter), "hut_double");

    // They enter in turn, so after one second one is counted and the rescue is still in progress;
    // after two seconds all three are in.
    Animate(1);
    EXPECT_EQ(Rescues::SurvivorCount(), 1);
    EXPECT_TRUE(tile.SurvivorRescueInProgress());
    Animate(1);
    EXPECT_EQ(Rescues::SurvivorCount(), 3);
    EXPECT_FALSE(tile.SurvivorRescueInProgress());

    tile.GetSurvivorsOutOfShleter();
    EXPECT_EQ(Rescues::SurvivorCount(), 0);
    EXPECT_EQ(tile.ActiveSurvivorCount(), 3);
    EXPECT_EQ(GameState::TotalSurvivors(), 3);
}

TEST_F(BoardSurvivors, AThumbsUpOutlivesAMergeAndCountsOnce)
{
    Rules->WinCondition = Utils::WinCondition::GetSurvivorsToLayer;
    Rules->WinConditionLandValue = 4;
    Tile& swallowed = Put(4);
    Spawn(swallowed);
    Spawn(swallowed);
    Tile& merged = Put(4, 1, 0);
    // The survivors move over before their old tile is removed, as removing a tile sends those
    // still on it back to the pool.
    merged.TakeSurvivors(swallowed);
    merged.Upgrade(1, false, false, false, false, 0);
    board->RemoveTile(swallowed);

    EXPECT_TRUE(merged.SurvivorRescueInProgress());
    Animate(0.6f);
    EXPECT_FALSE(merged.SurvivorRescueInProgress());
    // Asking again after the first thumbs up has ended must not rescue the same two a second time.
    merged.UpdateSurvivors();
    Animate(0.6f);
    EXPECT_EQ(Rescues::SurvivorCount(), 2);
}

TEST_F(BoardSurvivors, AMagnetOnASummitGathersTheNeighboursIntoAFreeShelter)
{
    Tile& summit = Put(7);
    Tile& near = Put(1, 1, 1);
    Tile& far = Put(1, 2, 0);
    // The near tile is listed twice to get two survivors. It touches the summit at a corner, while
    // the far one is two cells away and keeps its survivor.
    for (Tile* tile : {&near, &near, &far})
        Spawn(*tile);

    summit.TakeSurvivorsWithMagnet();
    summit.UpdateMagnetAnimation(0.5f, -3);
    EXPECT_FLOAT_EQ(summit.SurvivorsMovingWithMagnet.at(1)->Owner().WorldPosition().z, -3);
    summit.UpdateMagnetAnimation(1, -3);
    Animate(1.5f);
    EXPECT_EQ(Rescues::SurvivorCount(), 2);
    EXPECT_EQ(near.ActiveAndRescuedSurvivorCount(), 0);
    EXPECT_EQ(far.ActiveSurvivorCount(), 1);
}

} // namespace
} // namespace Testing
