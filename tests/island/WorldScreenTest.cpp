/*
 * Exercises the island screen as a whole: paths and water on the grid, the people who walk there,
 * and the camera under drags, taps and pinches. Most tests first grow the island to a stage, which
 * rebuilds the map, and then call the screen directly or feed it touches. Walks are awaited
 * through WaitUntil, and camera movements are given fixed time to settle. Expected world positions
 * count 60 units to a cell.
 */
#include "dev/Player.h"
#include "foundation/display/CameraController.h"
#include "foundation/display/DeviceDisplay.h"
#include "foundation/effects/ObjectManager.h"
#include "island/IslandTest.h"
#include "island/actors/RescueBoat.h"
#include "island/people/Person_Map.h"
#include "island/screen/MapScroll.h"
#include "survivors/Mission.h"
#include "survivors/SurvivorDefinitions.h"

namespace Island {
namespace {

using HomeIslandDefinitions::PathType;
using SurvivorDefinitions::SurvivorType;
using Testing::StepSeconds;
using Path = std::vector<Pair>;

Vec2 CameraAt()
{
    return Utils::Device->GameCamera->Owner().WorldPosition();
}

Ref<Person_Map> AddGiver(const Mission& mission, bool walk)
{
    // Each giver gets a new bubble node of its own under the scene root.
    return Utils::worldScreen->AddMissionGiver(mission, Scene::Root().AddChild("Bubble"), walk);
}

Mission MissionAt(int spot)
{
    return {.LocationIndex = spot, .SurvivorVariation = {SurvivorType::PizzaDude, 1, 1}};
}

TEST_F(IslandTest, PathsAreShortestOneWayAndStayOnTheGrid)
{
    GrowTo(0);
    for (const Pair cell : {Pair{0, 0}, {1, 0}, {0, 1}})
        Cell(cell.X, cell.Y).PathType = PathType::NESW;

    // Both (1, 0) and (0, 1) lead to the goal in two steps, so the tie is settled by direction.
    // The goal itself needs no path, as (1, 1) was given none.
    EXPECT_EQ(island().GetPath(Cell(0, 0), Cell(1, 1)), (Path{{0, 0}, {0, 1}, {1, 1}})) << "north before east";
    // The way back fails because a step is allowed only out of a cell that has a path. Start and
    // goal being the same cell still gives a route of one, as the next check shows.
    EXPECT_EQ(island().GetPath(Cell(1, 1), Cell(0, 0)), Path());
    EXPECT_EQ(island().GetPath(Cell(1, 1), Cell(1, 1)), (Path{{1, 1}}));
    // The search starts in the grid's corner, so it also has to skip neighbours with negative
    // coordinates.
    EXPECT_EQ(island().GetPath(Cell(0, 0), Cell(5, 5)), Path());
}

TEST_F(IslandTest, WaterDeepensRingByRingAndNeverLowersACell)
{
    GrowTo(0);
    Cell(0, 0).LandID = 4;
    island().UpdateWaterLevels({Cell(0, 0)}, 3);
    for (int i = 0; i <= 4; ++i)
        EXPECT_EQ(island().GetMapTileType(i, i), 4 - i);
}

TEST_F(IslandTest, SurvivorsOnTheBoatDoNotShapeTheIslandButPenguinsNeverShrinkIt)
{
    GrowTo(3);
    const std::size_t land = island().allRaisedLandTiles.size();
    auto& queue = Utils::playerSave->SurvivorAndVIPUnloadQueue;

    // People still in the queue are taken off the rescued count when the map is set up, but a
    // penguin is not. The count is the same in all three GrowTo(3) calls, so the queue alone makes
    // the difference.
    queue.push_back(SurvivorDefinitions::GetSurvivorDefinitionForPenguinOnHomeIsland());
    GrowTo(3);
    EXPECT_EQ(island().allRaisedLandTiles.size(), land);

    queue.push_back(SurvivorDefinitions::GetSurvivorDefinition(SurvivorType::Normal));
    GrowTo(3);
    // A single ordinary survivor aboard is enough to fall below the count for stage 3.
    EXPECT_LT(island().allRaisedLandTiles.size(), land);
}

TEST_F(IslandTest, NobodyIsSentWhenNoBuildingHasAWayOut)
{
    GrowTo(10);
    island().SetActive(false);
    island().SetActive(true);
    for (const Ref<MapTile>& building : island().allLoiterTiles)
        building->PathType = PathType::None;
    Utils::playerSave->SeenMissions = true;

    island().SendSurvivorWalking();
    // AddMissionGiver still returns a person here, only switched off, so the result can be used
    // without a null check.
    EXPECT_FALSE(AddGiver(MissionAt(0), true)->ActiveSelf());
    EXPECT_TRUE(island().walkingPeople.empty());
}

TEST_F(IslandTest, AGiverWalksToItsSpotAndHomeAndThenIsInNoList)
{
    GrowTo(1);
    const Mission mission = MissionAt(1);
    const Ref<Person_Map> giver = AddGiver(mission, true);
    ASSERT_TRUE(Dev::Player::WaitUntil([&] { return !giver->IsWalking(); }));
    EXPECT_EQ(Vec2(giver->Owner().WorldPosition()), Vec2(880, 870));
    // Once it has arrived, the giver counts as loitering and is the newest in that list.
    EXPECT_EQ(island().loiteringPeople.back(), giver);

    island().RemoveMissionGiver(giver, true, &mission);
    ASSERT_TRUE(Dev::Player::WaitUntil([&] { return !giver->ActiveSelf(); }));
    // On the way home the giver may pass from one list to the other; left in either, it could be
    // picked again although it is switched off.
    EXPECT_EQ(std::ranges::count(island().loiteringPeople, giver) + std::ranges::count(island().walkingPeople, giver),
              0);
}

TEST_F(IslandTest, AGiverTurnedBackAtOnceGoesInWhereItCameOut)
{
    GrowTo(1);
    const Mission mission = MissionAt(1);
    const Ref<Person_Map> giver = AddGiver(mission, true);
    // Half a second in, the giver is still on its way out, so it must turn round instead of
    // starting from its spot.
    StepSeconds(0.5f);
    island().RemoveMissionGiver(giver, true, &mission);
    ASSERT_TRUE(Dev::Player::WaitUntil([&] { return !giver->ActiveSelf(); }));
    // This is (780, 950), ten units below the middle of cell (13, 16).
    EXPECT_EQ(Vec2(giver->Owner().WorldPosition()), Vec2(13 * 60, 16 * 60 - 10));
}

TEST_F(IslandTest, ABubblesOldGiverIsNotTakenFromItsNewRole)
{
    GrowTo(1);
    // This loiterer was never made a giver here, so a request to put away a giver must leave it on
    // the island.
    const Ref<Person_Map> resident = island().loiteringPeople.front();
    island().DeactivateLoiterPerson(resident);
    EXPECT_TRUE(resident->ActiveSelf());
}

TEST_F(IslandTest, TheCameraFindsTheBoatOffshore)
{
    GrowTo(1);
    island().Boat->MoveToStartPosition();
    island().CenterMapOnBoat();
    // That is (1008, 566): cell (16, 15) lies at (960, 900), then (48, 16) is added and 350 taken
    // off the height.
    EXPECT_EQ(CameraAt(), Vec2(16 * 60 + 48, 15 * 60 + 16 - 350));
}

TEST_F(IslandTest, TheSiteOnOfferStandsWholeInTheRoomAboveTheGuidesChoice)
{
    GrowTo(1);
    const Ref<MapTile> site = island().GetMapTile(16, 17);
    island().CurrentBuildingSite = site;
    // Heights here are measured from the middle of the screen, upwards. A covered height of -300
    // therefore ends below the middle and 160 above it.
    const float viewTop = Utils::Device->GameScreenHeight / 2 - DeviceDisplay::LetterBoxHeight;
    for (const float coveredUpTo : {-300.0f, 0.0f, 160.0f}) {
        // Every round starts from the same view, so one framing cannot help the next.
        island().CenterAndZoomOnMapTileDirect(site, 0.5f);
        StepSeconds(1);
        island().FrameBuildingSiteAbove(coveredUpTo);
        StepSeconds(1);
        const float zoom = Utils::Device->CurrentZoomModifer();
        // World distance times zoom gives screen distance; both edges of the cell must fit between
        // the covered part and the top of the view.
        const float cellOnScreen = (site->Owner().LocalPosition().y - CameraAt().y) * zoom;
        const float halfCell = WorldScreen::MAP_TILE_SIZE / 2 * zoom;
        EXPECT_GT(cellOnScreen - halfCell, coveredUpTo) << coveredUpTo;
        EXPECT_LT(cellOnScreen + halfCell, viewTop) << coveredUpTo;
    }
}

TEST_F(IslandTest, ADragFlingsTheMapAndATapDoesNot)
{
    GrowTo(25);
    island().ChangeState(WorldScreen::MapState::Idle);
    island().cameraController->Zoom(1.5f, false, 1);
    const Vec2 start = CameraAt();

    Dev::Player::Drag({270, 480}, {270, 420});
    const Vec2 released = CameraAt();
    // The finger moves down and the camera up, so the ground follows the finger. At zoom 1.5 a
    // drag of 60 is at most 40 units of ground; 25 leaves room for a start threshold.
    EXPECT_GT(released.y, start.y + 25);
    StepSeconds(1.5f);
    const Vec2 rest = CameraAt();
    EXPECT_GT(rest.y, released.y + 20);
    EXPECT_FALSE(island().cameraController->IsScrolling);

    Dev::Player::Tap({60, 800});
    StepSeconds(1.5f);
    // Exact equality also shows that no speed is left over from the earlier fling.
    EXPECT_EQ(CameraAt(), rest);
}

TEST_F(IslandTest, NoDragOrZoomLeavesOnlySeaInView)
{
    // Some ground must stay in the middle of the view, clear of the bars over the map.
    const auto groundInMiddle = [] {
        // Screen size divided by zoom is the stretch of world in view, so at zoom 2 half as much
        // is seen each way. The middle is 40 percent of that in width and height.
        const Vec2 view =
            Vec2(Utils::Device->GameScreenWidth, Utils::Device->GameScreenHeight) / Utils::Device->CurrentZoomModifer();
        const Rect middle = Rect::Around(CameraAt(), view * 0.4f);
        return std::ranges::any_of(island().allRaisedLandTiles, [&](const Ref<MapTile>& tile) {
            return middle.Overlaps(Rect::Around(tile->Owner().LocalPosition(), Vec2(WorldScreen::MAP_TILE_SIZE)));
        });
    };
    const std::array<std::pair<Vec2, Vec2>, 6> drags{{{{270, 800}, {270, 200}},
                                                      {{270, 200}, {270, 800}},
                                                      {{500, 480}, {40, 480}},
                                                      {{40, 480}, {500, 480}},
                                                      {{500, 800}, {40, 200}},
                                                      {{40, 200}, {500, 800}}}};
    for (const int stage : {3, 20, 50}) {
        GrowTo(stage);
        island().ChangeState(WorldScreen::MapState::Idle);
        for (const auto& [from, to] : drags) {
            island().cameraController->Zoom(Utils::Device->MAX_ZOOM_MODIFIER, false, 1);
            // Repeated drags with short pauses push the view against its limit; one alone might
            // stop short of it on a large island. The camera is not put back between directions.
            for (int again = 0; again < 6; ++again) {
                Dev::Player::Drag(from, to);
                StepSeconds(0.1f);
            }
            StepSeconds(1.5f);
            EXPECT_TRUE(groundInMiddle()) << "stage " << stage << " dragged to " << to.x << "," << to.y;
            // Zooming in from a far view over the edge, the view narrows onto the ground, not onto the sea.
            island().cameraController->Zoom(DeviceDisplay::MIN_MANUAL_ZOOM_MODIFIER, false, 1);
            for (int again = 0; again < 6; ++again) {
                Dev::Player::Drag(from, to);
                StepSeconds(0.1f);
            }
            StepSeconds(1.5f);
            // The limit allows more sea in a far view, so zooming in has to pull the camera back
            // towards land as well.
            island().cameraController->ZoomAdjust(Utils::Device->MAX_ZOOM_MODIFIER, true);
            StepSeconds(1);
            EXPECT_TRUE(groundInMiddle()) << "stage " << stage << " zoomed in after a drag to " << to.x << "," << to.y;
        }
    }
}

TEST_F(IslandTest, APinchZoomsWithinItsLimits)
{
    GrowTo(25);
    island().ChangeState(WorldScreen::MapState::Idle);
    const auto pinch = [](float from, float to) {
        Input::Feed::TouchDown(0, {270, 100});
        Input::Feed::TouchDown(1, {270, from});
        // Frame 20 is included, so the second finger really reaches its end point before it lifts.
        for (int frame = 0; frame <= 20; ++frame) {
            Input::Feed::TouchMove(1, {270, Lerp(from, to, frame / 20.0f)});
            Testing::StepFrames(1);
        }
        Input::Feed::TouchUp(0, {270, 100});
        Input::Feed::TouchUp(1, {270, to});
        StepSeconds(0.2f);
        return Utils::Device->CurrentZoomModifer();
    };
    // The fingers spread from 100 to 700 apart, a sevenfold stretch that must stop exactly at the
    // maximum. The second pinch starts from there and closes just as far.
    EXPECT_EQ(pinch(200, 800), Utils::Device->MAX_ZOOM_MODIFIER);
    EXPECT_EQ(pinch(800, 200), DeviceDisplay::MIN_MANUAL_ZOOM_MODIFIER);
}

TEST_F(IslandTest, TheGroundFollowsADragOnlyPastItsThresholdAndStaysScrollingAMoment)
{
    const auto scroll = Scene::Root().AddChild("Ground").Add<MapScroll>();
    scroll->SetAllowScrolling(true);
    Input::Feed::TouchDown(0, {100, 100});
    Testing::StepFrames(1);
    Input::Feed::TouchMove(0, {108, 100});
    Testing::StepFrames(1);
    EXPECT_EQ(Vec2(scroll->Owner().LocalPosition()), Vec2(0));
    EXPECT_FALSE(scroll->IsScrolling);

    Input::Feed::TouchMove(0, {112, 100});
    Testing::StepFrames(1);
    // Eight units did nothing, but at twelve the ground moves the full twelve, not just the part
    // past the threshold.
    EXPECT_EQ(Vec2(scroll->Owner().LocalPosition()), Vec2(12, 0));
    Input::Feed::TouchUp(0, {112, 100});
    Testing::StepFrames(1);
    // The flag outlives the touch by a moment, so a check made on release can still tell a drag
    // from a tap.
    EXPECT_TRUE(scroll->IsScrolling);
    StepSeconds(0.15f);
    EXPECT_FALSE(scroll->IsScrolling);
}

} // namespace
} // namespace Island
