/*
 * Checks the rescue boat's timed movements, both at the island's dock and on the game board. Time
 * advances only through StepSeconds, so each position is read at a known moment of an animation.
 */
#include "island/actors/RescueBoat.h"

#include "engine/render/Sprite.h"
#include "support/StageFixture.h"

namespace Island {
namespace {

using RescueBoats = Testing::OnStage;
using Testing::StepSeconds;

TEST_F(RescueBoats, AHurriedEntranceEndsSoonerAndTheExitTurnsToStarboard)
{
    const auto boat = Scene::Build([&] { return BuildIslandRescueBoat(*stage.World); });
    const Node& hull = boat->BoatSprite->Owner();
    boat->SetDockedPosition({100, 200, 0});
    boat->SetIsLuxuryBoat(true);
    // The boat does not sit on the docked position itself: (100, 200, 0) becomes (152, 216, -1).
    EXPECT_EQ(boat->Owner().LocalPosition(), Vec3(152, 216, -1));

    int arrivals = 0;
    boat->EntranceAnimationFinished.Subscribe([&] { ++arrivals; });
    boat->PlayEntranceAnimation(4, nullptr);
    StepSeconds(1);
    boat->IncreaseEntranceSpeed();
    // One second has passed of an entrance of four. At double speed the other three take 1.5,
    // which puts the arrival at 2.5 seconds, between the checks at 2.45 and 2.55.
    StepSeconds(1.45f);
    EXPECT_EQ(arrivals, 0);
    StepSeconds(0.1f);
    EXPECT_EQ(arrivals, 1);

    boat->PlayExitAnimation();
    StepSeconds(2);
    // Rotation reads as 0 to 360, so a clockwise turn of 53.7 degrees shows as 306.3.
    EXPECT_NEAR(hull.LocalRotation(), 360 - 53.7f, 0.1f);
    EXPECT_NEAR(hull.LocalPosition().x, 65.3f, 0.2f);
    EXPECT_NEAR(hull.LocalPosition().y, 139, 0.3f);
}

TEST_F(RescueBoats, ABoatThatIsStillLeavingStaysWhereTheNextLevelPutsIt)
{
    const auto boat = Scene::Build([&] { return BuildBoardRescueBoat(*stage.World); });
    boat->ShowOnGameBoard({240, -70, -1});
    boat->AnimateLeavingGameBoard();
    StepSeconds(2);
    EXPECT_LT(boat->Owner().LocalPosition().x, 120);

    // The exit is still running, so placing the boat has to end it; otherwise the position would
    // have drifted two seconds later.
    boat->ShowOnGameBoard({180, 430, 0});
    boat->SetIsLuxuryBoat(false);
    StepSeconds(2);
    EXPECT_EQ(boat->Owner().LocalPosition(), Vec3(180, 430, 0));
    EXPECT_EQ(boat->BoatSprite->SpriteName(), "Boat2");
}

} // namespace
} // namespace Island
