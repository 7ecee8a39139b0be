/*
 * Builds the confetti cannons and the black backdrop that the hub keeps references to, and gives
 * the item pool its building function. BuildRewardEffects makes four cannons with the same recipe:
 * two under the hub, and two under the game camera's own node. Cannons and backdrop are all left
 * inactive, so nothing shows until other code activates them through the hub's fields.
 * Utils::objectManager and Utils::Device with its GameCamera must be set before the call.
 */
#include "shell/rewards/RewardsLayout.h"

#include "engine/render/ParticleSystem.h"
#include "engine/scene/Camera.h"
#include "foundation/display/DeviceDisplay.h"
#include "foundation/display/Stage.h"
#include "foundation/effects/ObjectManager.h"
#include "foundation/effects/ParticleEffects.h"
#include "foundation/ui/Kit.h"
#include "foundation/widgets/Dialogs.h"
#include "shell/Depth.h"
#include "shell/Game_UI.h"
#include "shell/rewards/CollectedItem.h"

namespace Island {
namespace {

/// Below the middle of the screen's side, and just outside it.
constexpr Vec2 kCannonAt{12, -190};

// The component sits on the root, while glow, pictures and label hang under the Movement node, so
// moving that one node carries them all together.
Ref<CollectedItem> BuildCollectedItem(Node& parent)
{
    Node& root = parent.AddChild("CollectedItem");
    const auto item = root.Add<CollectedItem>();
    Node& mover = ui::Group(root, "Movement");
    item->MovementParent = mover;
    ui::Glow(mover, {0, 0}, CollectedItem::kGlowSize, ui::kCream.WithAlpha(0.7f));
    item->ValuableSprite = ui::Picture(mover, {0, 0}, "");
    item->DiamondSprite = ui::Picture(mover, {0, 0}, "");
    item->DiamondLabel = ui::Label(mover, {0, -30}, ui::kOutlined.Size(260).Width(110));
    return item;
}

} // namespace

Ref<ParticleSystem> BuildConfettiCannon(Node& side, float heading)
{
    const ParticleSettings scraps{
        .Sprites = {"fx_confetti"},
        .Bursts = {{0, 45}, {0.12f, 25}},
        .Lifetime = {2.2f, 3.2f},
        .Size = {12, 20},
        .Speed = {600, 1900},
        .Direction = {heading - 19, heading + 19},
        .Rotation = {0, 360},
        .Colors = {ui::kRed, ui::kYellow, ui::kGreen, ui::kBlue, ui::kPurple, ui::kOrange, ui::kWhite},
        .Gravity = 480,
        .Drag = 2.6f,
        .Spin = {-240, 240},
        .Tumble = {1, 3},
        .Sway = 14,
        .AlphaOverLife = LifeCurves::kFadeOut,
    };
    // Streamers copy the finished scraps and replace sprites, bursts and size alone, so a change
    // to speed, drag or colours above reaches both. One cannon throws 45 + 25 + 10 = 80 pieces.
    ParticleSettings streamers = scraps;
    streamers.Sprites = {"fx_streamer"};
    streamers.Bursts = {{0, 10}};
    streamers.Size = {26, 38};

    const auto cannon = Effects::Build(side, "ConfettiBurst", {scraps, streamers});
    // The heading also picks the side: 68 is below 90, so x becomes -12, left of its anchor; 112
    // gives +12, right of its anchor.
    cannon->Owner().SetLocalPosition({heading < 90 ? -kCannonAt.x : kCannonAt.x, kCannonAt.y, 0});
    cannon->SetActive(false);
    return cannon;
}

void BuildRewardEffects(Game_UI& hub)
{
    Utils::objectManager->MC_CollectedItem.Template = BuildCollectedItem;

    Node& backdrop = hub.Owner().AddChild("Celebration", {0, 0, Depth::kCelebration});
    // Starts fully transparent as well as inactive, so activating it does not darken the screen
    // until its alpha is raised too.
    hub.Background_Blocking_Black = ui::Backdrop(backdrop, Color::Black().WithAlpha(0));
    hub.Background_Blocking_Black->SetActive(false);

    Node& confetti = hub.Owner().AddChild("Confetti", {0, 0, Depth::kConfetti});
    // The headings 68 and 112 mirror each other about 90, straight up. With the spread of 19
    // either way, the left cannon covers 49 to 87 degrees and the right one 93 to 131, so both
    // lean inwards.
    hub.LeftConfettiBurst = BuildConfettiCannon(AddAnchor(confetti, "Left", CameraAnchor::Point::MiddleLeft), 68);
    hub.RightConfettiBurst = BuildConfettiCannon(AddAnchor(confetti, "Right", CameraAnchor::Point::MiddleRight), 112);
    for (const Ref<ParticleSystem>& burst : {hub.LeftConfettiBurst, hub.RightConfettiBurst})
        DialogOpener::FliesOverDialogs(burst->Owner());

    // The texts that rise over the board belong to it, and the interface is drawn over all of the board: bursts that
    // pass behind those texts ride with the board's camera, at the screen's sides whatever it shows.
    const Ref<Camera> camera = Utils::Device->GameCamera;
    Node& onBoard = camera->Owner().AddChild("BoardConfetti");
    const auto side = [&](std::string name, CameraAnchor::Point point) -> Node& {
        Node& anchor = onBoard.AddChild(std::move(name));
        anchor.Add<CameraAnchor>(camera, point);
        return anchor;
    };
    hub.LeftBoardConfettiBurst = BuildConfettiCannon(side("Left", CameraAnchor::Point::MiddleLeft), 68);
    hub.RightBoardConfettiBurst = BuildConfettiCannon(side("Right", CameraAnchor::Point::MiddleRight), 112);
}

} // namespace Island
