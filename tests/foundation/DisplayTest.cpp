/*
 * Checks how the display adapts to screen sizes and safe areas, and how the letterbox bars and the
 * game camera move over time. The tests run on a complete stage, set a screen or start an
 * animation, step the clock, and then read positions, zoom or alpha. Positions are in interface
 * units, which are pixels divided by the zoom. The safe area distances are static and outlast a
 * display, so several tests undo them before they set their own.
 */
#include "engine/render/SlicedSprite.h"
#include "foundation/Utils.h"
#include "foundation/display/CameraController.h"
#include "foundation/display/DeviceDisplay.h"
#include "foundation/ui/TopBars.h"
#include "support/StageFixture.h"

namespace Island {
namespace {

using Display = Testing::OnStage;
using Testing::StepSeconds;

TEST_F(Display, TheBindingSideGivesTheZoomAndTheOtherTheExtraRoom)
{
    // The zoom is the smaller of width / 540 and height / 960: for 1080 by 2340 that is 2 rather
    // than 2.44. The extra room is roughly half of what the other side has to spare, here (1170 -
    // 960) / 2 = 105, and the last row shows that it is capped on very wide screens.
    const struct {
        int Width, Height;
        float Zoom, ExtraWidth, ExtraHeight;
    } screens[] = {
        {1080, 2340, 2, 0, 105.9f}, {1536, 2048, 2.1333f, 90.9f, 0}, {540, 960, 1, 0, 0}, {1600, 960, 1, 210, 0}};
    for (const auto& screen : screens) {
        Screen::SetSize(screen.Width, screen.Height);
        EXPECT_NEAR(Utils::Device->UICamera->ZoomFactor(), screen.Zoom, 1e-3) << screen.Width;
        EXPECT_NEAR(Utils::Device->ExtraDisplayWidth, screen.ExtraWidth, 0.05) << screen.Width;
        EXPECT_NEAR(Utils::Device->ExtraDisplayHeight, screen.ExtraHeight, 0.05) << screen.Width;
    }
}

TEST_F(Display, TheSafeAreaShiftsAnchorsOnceAndCanBeUndone)
{
    DeviceDisplay& device = *Utils::Device;
    device.UndoSetSafeAreas();
    Screen::SetSize(1080, 2340);
    // The rectangle is given by two corners, so it leaves 60 pixels below and 2340 - 2260 = 80
    // above. At a zoom of 2 these are 30 and 40 units.
    Screen::SetSafeArea({{0, 60}, {1080, 2260}});
    const Node& top = AddAnchor(*stage.Interface, "Top", CameraAnchor::Point::UpperCenter);
    const Node& bottom = AddAnchor(*stage.Interface, "Bottom", CameraAnchor::Point::LowerLeft);

    device.SetSafeAreas(false);
    // The second call must not shift the anchors again.
    device.SetSafeAreas(false);
    // Half the screen is 2340 / 2 / 2 = 585 units. Both anchors move in by their inset less the
    // margin of 10: 40 - 10 = 30 at the top and 30 - 10 = 20 at the bottom.
    EXPECT_EQ(top.LocalPosition().y, 585 - 30);
    EXPECT_EQ(bottom.LocalPosition().y, -585 + 20);
    // The top inset is 40 units, of which the bars' margin keeps the last 10.
    EXPECT_EQ(device.TopAnchorsWithinInset(), 10);
    device.UndoSetSafeAreas();
    EXPECT_EQ(top.LocalPosition().y, 585);
    EXPECT_EQ(device.TopAnchorsWithinInset(), 0);
}

// The display of a later session in the same process, on a screen without insets, keeps none of the earlier one's.
TEST_F(Display, ANewDisplayMeasuresItsOwnScreen)
{
    Screen::SetSize(1080, 2340);
    Screen::SetSafeArea({{0, 60}, {1080, 2260}});
    Utils::Device->SetSafeAreas(true);
    // Makes sure that there is something to carry over, without which the zeros below would prove
    // nothing.
    ASSERT_GT(DeviceDisplay::SafeAreaYDistance_Top, 0);

    Screen::SetSize(540, 960);
    Scene::Load([](Node& root) { BuildStage(root); });
    Testing::StepFrames(1);
    EXPECT_EQ(DeviceDisplay::SafeAreaYDistance_Top, 0);
    EXPECT_EQ(DeviceDisplay::SafeAreaYDistance_Bottom, 0);
    EXPECT_EQ(Utils::Device->TopAnchorsWithinInset(), 0);
}

TEST_F(Display, TheMadeUpSafeAreaIsAPhonesNotchAndHomeBarWhateverTheScreensPixels)
{
    DeviceDisplay& device = *Utils::Device;
    device.UndoSetSafeAreas();
    // The same phone at three and at one pixel a point: the insets in units hardly differ.
    const struct {
        int Width, Height;
        float Top, Bottom;
    } screens[] = {{1284, 2778, 50, 33}, {428, 926, 50, 33}};
    // The zooms are 1284 / 540 = 2.38 and 428 / 540 = 0.79, so insets of a fixed number of pixels
    // would come out three times as large in units on the smaller screen.
    for (const auto& screen : screens) {
        Screen::SetSize(screen.Width, screen.Height);
        device.SetSafeAreas(true);
        EXPECT_EQ(DeviceDisplay::SafeAreaYDistance_Top, screen.Top) << screen.Height;
        EXPECT_EQ(DeviceDisplay::SafeAreaYDistance_Bottom, screen.Bottom) << screen.Height;
        // Applying insets twice changes nothing, so without the undo the second screen could keep
        // those of the first.
        device.UndoSetSafeAreas();
    }
}

TEST_F(Display, InsetsTakenBeforeMadeUpOnesComeBackWithTheirAnchorShift)
{
    DeviceDisplay& device = *Utils::Device;
    device.UndoSetSafeAreas();
    Screen::SetSize(1080, 2340);
    Screen::SetSafeArea({{0, 60}, {1080, 2260}});
    const Node& top = AddAnchor(*stage.Interface, "Top", CameraAnchor::Point::UpperCenter);
    device.SetSafeAreas(false);
    // A copy, which keeps its values while the display's own insets are undone and replaced.
    const DeviceDisplay::SafeAreaInsets own = DeviceDisplay::SafeAreas();
    const float ownTop = top.LocalPosition().y;

    device.UndoSetSafeAreas();
    device.SetSafeAreas(true);
    EXPECT_NE(DeviceDisplay::SafeAreas(), own);
    device.UndoSetSafeAreas();
    // Must bring back both the stored insets and the shift of the anchors, and comes after an undo
    // so that it starts from unshifted anchors.
    device.RestoreSafeAreas(own);
    EXPECT_EQ(DeviceDisplay::SafeAreas(), own);
    EXPECT_EQ(top.LocalPosition().y, ownTop);
    EXPECT_EQ(device.MaxAllowedGameHeight, device.GameScreenHeight - 420 - own.Top - own.Bottom);
}

TEST_F(Display, ShowingTheLetterboxCancelsAHideUnderWay)
{
    DeviceDisplay& device = *Utils::Device;
    device.ShowLetterBox(false);
    device.HideLetterBox(true);
    // Leaves the hide partly done, so that the show has a running animation to cancel.
    StepSeconds(0.5f);
    device.ShowLetterBox(false);
    // Long enough for the first hide to have ended. Had it gone on, it would have switched the
    // bars off by now.
    StepSeconds(1);
    EXPECT_TRUE(device.Letterbox_Parent->ActiveSelf());
    EXPECT_EQ(device.Letterbox_Top->LocalPosition().y, -DeviceDisplay::LetterBoxHeight);

    // The cancelled hide must not keep a later one from running to its end.
    device.HideLetterBox(true);
    StepSeconds(1);
    EXPECT_FALSE(device.Letterbox_Parent->ActiveSelf());
}

TEST_F(Display, BarsFadedBackInAsTheySlideAwayComeBackOnlyOnceGone)
{
    DeviceDisplay& device = *Utils::Device;
    const auto alpha = [&] { return device.Letterbox_Top->Get<SlicedSprite>()->Alpha(); };
    // The fade may begin before the hide or after it, and both orders have to end alike.
    for (const bool fadesFirst : {false, true}) {
        device.ShowLetterBox(false);
        device.FadeLetterBox(0, 0);
        StepSeconds(0.1f);
        if (fadesFirst)
            device.FadeLetterBox(1, 0.3f);
        StepSeconds(0.05f);
        device.HideLetterBox(true);
        if (!fadesFirst)
            device.FadeLetterBox(1, 0.3f);
        // With the fade first, it has run for 0.05 of its 0.3 seconds, so the bars are still
        // faint. In the other order it had no time at all.
        const float before = alpha();
        StepSeconds(0.2f);
        EXPECT_TRUE(device.Letterbox_Parent->ActiveSelf()) << fadesFirst;
        // The alpha holds still while the bars slide, since otherwise they would light up again on
        // their way out.
        EXPECT_EQ(alpha(), before) << fadesFirst;
        EXPECT_LT(alpha(), 0.5f) << fadesFirst;
        StepSeconds(1);
        EXPECT_FALSE(device.Letterbox_Parent->ActiveSelf()) << fadesFirst;
        // Once the bars are gone the alpha jumps to full, so the next show does not start with
        // invisible bars.
        EXPECT_EQ(alpha(), 1) << fadesFirst;
    }
}

TEST_F(Display, AShakeEndsWhereTheMoveUnderItEnds)
{
    CameraController& camera = *stage.CameraController;
    EXPECT_TRUE(camera.Move(100, 50, true, 10));
    camera.Shake(4);
    // Both the move and the shake are still running, so the camera must be somewhere other than
    // the target.
    StepSeconds(0.15f);
    EXPECT_NE(Vec2(camera.Owner().LocalPosition()), Vec2(100, 50));
    StepSeconds(0.2f);
    // An exact comparison: the shake must leave no offset behind once it is over.
    EXPECT_EQ(Vec2(camera.Owner().LocalPosition()), Vec2(100, 50));
    // Move returns false if the camera is already where it is asked to go.
    EXPECT_FALSE(camera.Move(100, 50, true, 1));
}

TEST_F(Display, AMoveAskedBackToWhereItHasGotToTurnsRound)
{
    // The board's room is given back and taken again in one frame as one power-up's bubble gives way to another's.
    CameraController& camera = *stage.CameraController;
    EXPECT_TRUE(camera.Move(0, 80, false, 1));
    // The camera still stands at (0, 80) after this call, but its target is now (0, 0).
    EXPECT_TRUE(camera.Move(0, 0, true, 1));
    // Compared with the camera's position, this would look like no move at all and be refused, and
    // the camera would go on to (0, 0). The comparison has to be with the target.
    EXPECT_TRUE(camera.Move(0, 80, true, 8));
    EXPECT_FALSE(camera.Move(0, 80, true, 8)) << "already on its way there";
    StepSeconds(1);
    EXPECT_EQ(Vec2(camera.Owner().LocalPosition()), Vec2(0, 80));
}

TEST_F(Display, ZoomStepsAddUpOnTheTargetAndStopAtThePlayersLimit)
{
    CameraController& camera = *stage.CameraController;
    camera.InMapMode = false;
    camera.ZoomAdjust(0.1f, true);
    // Comes in the same frame as the first step, when the zoom has hardly begun to change. It adds
    // to the target of 1.1, not to the current zoom, which gives 1.2.
    camera.ZoomAdjust(0.1f, true);
    StepSeconds(0.6f);
    EXPECT_FLOAT_EQ(Utils::Device->GameCamera->ZoomFactor(), 1.2f);
    // Far beyond the limit on purpose, so the zoom must stop at 0.9.
    camera.ZoomAdjust(-5, true);
    StepSeconds(0.6f);
    EXPECT_FLOAT_EQ(Utils::Device->CurrentZoomModifer(), 0.9f);
}

TEST_F(Display, AFullBoardKeepsItsFrameInsideTheMarginsAndAboveTheHighestFloor)
{
    CameraController& camera = *stage.CameraController;
    camera.InMapMode = false;
    // Without a level, the board is the whole grid of nine by nine.
    constexpr float kGrid = Utils::TileSize * 9;
    // The frame is wider than the grid by 20 units in all, and it is the frame that has to stay
    // inside the margins.
    constexpr float kFrame = kGrid + 20;
    constexpr float kMargin = 12;
    for (const auto& [width, height] : {std::pair{540, 960}, {720, 960}, {1080, 2340}}) {
        // Passes the size straight to the display, without going through Screen.
        Utils::Device->UpdateOrientation(width, height, false);
        camera.ZoomToFitGameBoard(false, 1);
        const float zoom = Utils::Device->CurrentZoomModifer();
        EXPECT_LE(kFrame * zoom, Utils::Device->GameScreenWidth - 2 * kMargin) << width << "x" << height;
        // With no floor set, the board is not lifted from its place.
        EXPECT_FLOAT_EQ(camera.BoardLift(), 0);
    }

    Utils::Device->UpdateOrientation(540, 960, false);
    camera.SetBoardFloor(RoomFor::Options, -200);
    // The result tells whether the floor changed, so the same value given again returns false.
    // Each reason keeps its own floor, and the higher of -200 and -100 counts.
    EXPECT_TRUE(camera.SetBoardFloor(RoomFor::Guide, -100));
    EXPECT_FALSE(camera.SetBoardFloor(RoomFor::Guide, -100));
    camera.ZoomToFitGameBoard(false, 1);
    const float zoom = Utils::Device->CurrentZoomModifer();
    // The board's foot stands on the higher floor, and its top rises into the room that the top bar leaves it.
    const float foot = camera.BoardLift() * zoom - kGrid * zoom / 2;
    // The lift is in the board's own units and so is scaled by the zoom, and the foot lies half a
    // grid below the board's centre.
    EXPECT_NEAR(foot, -100, 0.01f);
    // The top passes the height normally allowed for the game, yet the next check keeps it below
    // the top bar's reach.
    EXPECT_GT(foot + kGrid * zoom, Utils::Device->MaxAllowedGameHeight / 2);
    EXPECT_LT(foot + kGrid * zoom, Utils::Device->GameScreenHeight / 2 - ui::Reach.LevelTop);

    // An empty value removes the floor of that reason only, so both have to go before the lift
    // returns to 0.
    camera.SetBoardFloor(RoomFor::Guide, std::nullopt);
    camera.SetBoardFloor(RoomFor::Options, std::nullopt);
    camera.ZoomToFitGameBoard(false, 1);
    EXPECT_FLOAT_EQ(camera.BoardLift(), 0);
}

} // namespace
} // namespace Island
