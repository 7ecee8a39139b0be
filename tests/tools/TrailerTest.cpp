/*
 * Checks that the trailer and its masks are in the game scene only when their switch is on, and
 * that its zoom routine ends at the right camera zoom and mask positions. Both tests load through
 * one helper, which sets the switch before building the scene and returns the trailer, or an empty
 * reference if there is none.
 */
#include "tools/testing/Trailer.h"

#include "app/Scenes.h"
#include "engine/render/Drawable.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Screen.h"
#include "foundation/display/DeviceDisplay.h"
#include "shell/Game_UI.h"
#include "support/Testing.h"

namespace Island {
namespace {

using Testing::StepSeconds;

// TestMode stays on in both cases, so only the trailer's own switch differs between them.
Ref<Trailer> LoadWithTrailerSwitch(bool on)
{
    Utils::TestMode = true;
    Utils::Config_OpeningTrailerVideo = on;
    Screen::SetSize(540, 960);
    Scene::Load(App::BuildGameScene);
    StepSeconds(1);
    const Ref<Node> node = Utils::gameUI->Owner().Find("Trailer");
    return node ? node->Get<Trailer>() : Ref<Trailer>();
}

TEST(Trailer, WithoutItsSwitchTheTrailerAndItsMasksAreGone)
{
    EXPECT_FALSE(LoadWithTrailerSwitch(false));
    // The masks are searched for from the scene's root, while the helper looks for the trailer
    // below the hub's node.
    for (const char* mask : {"LeftGameMask", "RightGameMask", "LeftUIMask", "RightUIMask"})
        EXPECT_FALSE(Scene::Root().Find(mask)) << mask;
}

TEST(Trailer, TheBoardPullsBackToItsEndZoomAndTheMasksWaitHidden)
{
    const Ref<Trailer> trailer = LoadWithTrailerSwitch(true);
    ASSERT_TRUE(trailer);
    EXPECT_FALSE(trailer->LeftGameMask->ActiveSelf());
    EXPECT_FLOAT_EQ(trailer->GameBackground->Alpha(), 0.45f);

    trailer->StartRoutine(trailer->ZoomOutForLevelStart());
    StepSeconds(0.5f);
    // Half a second in, the zoom must lie strictly between the two factors. With a baseZoom of 10
    // that means between 4 and 6.5, and the later check expects exactly 4.
    const float halfway = Utils::Device->GameCamera->ZoomFactor();
    EXPECT_LT(halfway, 0.65f * trailer->baseZoom);
    EXPECT_GT(halfway, 0.4f * trailer->baseZoom);
    StepSeconds(1);
    EXPECT_FLOAT_EQ(Utils::Device->GameCamera->ZoomFactor(), 0.4f * trailer->baseZoom);
    // The masks move more slowly than the camera, and so stop short of 424.
    EXPECT_NEAR(trailer->LeftGameMask->LocalPosition().x, -390, 5);
    // The masks move apart symmetrically, and the tolerance of 5 accepts 385 to 395, so a mask
    // that reached 424 would fail.
    EXPECT_NEAR(trailer->RightGameMask->LocalPosition().x, 390, 5);
}

} // namespace
} // namespace Island
