/*
 * Builds the screenshot tool and the trailer's masks under the hub's node and the stage. Both look
 * up nodes that must exist by then: the interface's anchors, the settings and shop screens, the
 * game camera and the board. The frame rate meter and the board's backing are optional and are
 * skipped when not found.
 */
#include "tools/testing/CaptureToolsLayout.h"

#include "engine/render/SlicedSprite.h"
#include "foundation/display/DeviceDisplay.h"
#include "foundation/display/Stage.h"
#include "foundation/ui/Kit.h"
#include "level/board/GameBoard.h"
#include "match/Game.h"
#include "services/settings/SettingsScreen.h"
#include "shell/Game_UI.h"
#include "shop/page/ShopScreen.h"
#include "tools/testing/ScreenshotCapture.h"
#include "tools/testing/Trailer.h"

namespace Island {
namespace {

/// Far wider and taller than any screen, so that a mask covers everything beyond its inner edge.
constexpr Vec2 kMaskSize{1200, 4000};
// Half the width left clear: the board shows 520 units between its masks, the interface 600.
constexpr float kGameMaskX = 260;
constexpr float kUIMaskX = 300;
/// World z: in front of the board, and of the interface's bars.
constexpr float kGameMaskZ = -20;
constexpr float kUIMaskZ = -60;

/// A dark band whose inner edge is at the node's x, on the side that `side` (-1 or 1) points to.
Ref<Node> AddMask(Node& parent, std::string name, float side, float x, float localZ)
{
    // The band's centre lies half its width beyond the edge. On the right at x = 260 it is centred
    // on 860 and covers 260 to 1460.
    Node& mask = parent.AddChild(std::move(name), {side * x, 0, localZ});
    mask.AddChild("Band", {side * kMaskSize.x / 2, 0, 0})
        .Add<SlicedSprite>(ui::kCollection, "ui_solid", kMaskSize)
        ->SetColor(ui::kNight);
    ui::MayCover(mask, "a store picture's mask blacks out what lies beyond its format");
    return mask;
}

void BuildScreenshotCapture(const Stage& stage, Game_UI& hub)
{
    const auto capture = hub.Owner().AddChild("ScreenshotCapture").Add<ScreenshotCapture>();
    // Collected once, so an anchor added later is not in the list.
    capture->anchors = stage.Interface->GetAllInChildren<CameraAnchor>();
    capture->UIAlwaysHideElements = {hub.TestMenu_TesterAccessButton};
    if (const Ref<Node> meter = hub.Owner().Find("FPS"))
        capture->UIAlwaysHideElements.push_back(meter);
    capture->PageScrollElements = {hub.SettingsScreen->SettingsScroll, hub.ShopScreen->ShopPageScroll};
}

void BuildTrailer(const Stage& stage, Game_UI& hub)
{
    const auto trailer = hub.Owner().AddChild("Trailer").Add<Trailer>();
    Node& boardView = Utils::Device->GameCamera->Owner();
    // The masks hang under the camera and move with it, so the wanted world z is turned into a
    // local one: a camera at z = -100 would give 80.
    const float gameZ = kGameMaskZ - boardView.WorldPosition().z;
    trailer->LeftGameMask = AddMask(boardView, "LeftGameMask", -1, kGameMaskX, gameZ);
    trailer->RightGameMask = AddMask(boardView, "RightGameMask", 1, kGameMaskX, gameZ);
    // Put on the world's layer, to be drawn with the board.
    for (const Ref<Node>& mask : {trailer->LeftGameMask, trailer->RightGameMask})
        mask->SetLayer(stage.World->GetLayer());
    trailer->LeftUIMask = AddMask(*stage.Interface, "LeftUIMask", -1, kUIMaskX, kUIMaskZ);
    trailer->RightUIMask = AddMask(*stage.Interface, "RightUIMask", 1, kUIMaskX, kUIMaskZ);
    if (const Ref<Node> backing = Utils::game->gb->Owner().Find("Backing"))
        trailer->GameBackground = backing->Get<Drawable>();
}

} // namespace

void BuildCaptureTools(const Stage& stage, Game_UI& hub)
{
    BuildScreenshotCapture(stage, hub);
    BuildTrailer(stage, hub);
}

} // namespace Island
