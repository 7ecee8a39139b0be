/*
 * Builds the node trees and sprites of the power-up effects in code and fills in the fields that
 * the effect classes work with. BuildPowerUpEffects makes one of each board-wide effect, for use
 * again and again, and stores it in the Game. BuildRocketTarget, BuildLightning and BuildFlight
 * make a new object at each call under a parent that the caller gives. Depth is set by small z
 * offsets, where a lower z lies further in front.
 */
#include "match/powers/PowerUpLayout.h"

#include "engine/render/ParticleSystem.h"
#include "engine/render/SlicedSprite.h"
#include "foundation/effects/ParticleEffects.h"
#include "level/board/GameBoard.h"
#include "match/Game.h"
#include "match/powers/Power_Dynamite.h"
#include "match/powers/Power_FlyingSurvivorAnimation.h"
#include "match/powers/Power_FlyingSurvivors.h"
#include "match/powers/Power_Lightning.h"
#include "match/powers/Power_Magnet.h"
#include "match/powers/Power_RocketTarget.h"
#include "match/powers/Power_Rockets.h"
#include "match/powers/Power_SelectionBackground.h"
#include "match/powers/Power_Shuffle.h"

namespace Island {
namespace {

constexpr const char* kCollection = "SC_Powers";
/// Beyond the edge of any screen, from any tile.
constexpr float kFarAway = 2000;

Ref<Sprite> AddSprite(Node& parent, const char* name, Vec3 at = Vec3(0))
{
    return parent.AddChild(name, at).Add<Sprite>(kCollection, name);
}

Ref<Sprite> AddSliced(Node& parent, const char* name, Vec3 at, Vec2 size)
{
    return parent.AddChild(name, at).Add<SlicedSprite>(kCollection, name, size);
}

// The node is switched off before the component is added, so the effect starts out hidden; Show
// has to activate it.
template <class Effect>
Ref<Effect> AddHidden(Node& parent, std::string name)
{
    Node& node = parent.AddChild(std::move(name));
    node.SetActive(false);
    return node.Add<Effect>();
}

/// Leaves a square clear that reaches so many cells to each side.
Ref<Power_SelectionBackground> BuildSelectionBackground(Node& parent, int reach)
{
    const auto background = AddHidden<Power_SelectionBackground>(parent, "SelectionBackground");
    Node& root = background->Owner();
    // Half the side of the clear square, with 1 unit to spare. If a tile were 40 units wide, a
    // reach of 1 would give 1.5 * 40 + 1 = 61, which leaves three tiles by three uncovered.
    const float clear = (reach + 0.5f) * Utils::TileSize + 1;

    // The window's picture is dark for 8 units round its opening, and the frame's line lies 8 inside its edge.
    const float edge = clear + 8;
    // With those numbers `edge` is 69 and the window 138 units wide, so its dark rim begins
    // exactly where the clear square ends.
    background->BlackScreen = AddSliced(root, "selection_window", Vec3(0), Vec2(2 * edge));
    const auto panel = [&](Rect area) {
        return AddSliced(background->BlackScreen->Owner(), "selection_mask", {area.Centre(), 0}, area.Size());
    };
    // Top, bottom, left and right. The first two span the full width and the other two only fill
    // the height between them, so the panels meet at `edge` without overlapping. A change to one
    // bound has to be made in its neighbours too.
    background->Mask = {panel({{-kFarAway, edge}, {kFarAway, kFarAway}}),
                        panel({{-kFarAway, -kFarAway}, {kFarAway, -edge}}), panel({{-kFarAway, -edge}, {-edge, edge}}),
                        panel({{edge, -edge}, {kFarAway, edge}})};
    // The frame lies just in front of the window, and the corners just in front of the frame.
    background->BorderFull = AddSliced(root, "selection_frame", {0, 0, -0.01f}, Vec2(2 * edge));

    const auto corner = [&](Vec2 side) {
        const auto sprite = AddSprite(root, "selection_corner", {side * clear, -0.02f});
        // One picture serves all four corners: a factor of -1 flips it along that axis, so {-1, 1}
        // gives the top left from the top right.
        sprite->SetScale(side * Sprite::kNaturalScale);
        return sprite;
    };
    background->BorderTR = corner({1, 1});
    background->BorderTL = corner({-1, 1});
    background->BorderBR = corner({1, -1});
    background->BorderBL = corner({-1, -1});
    return background;
}

Ref<Power_Dynamite> BuildDynamite(Node& board)
{
    const auto dynamite = AddHidden<Power_Dynamite>(board, "Power_Dynamite");
    dynamite->DynamiteSprite = AddSprite(dynamite->Owner(), "powerup_icon_dynamitebase_grounded_marker");
    // The clock hangs under the bundle's own node, so it swells along with it at each tick. Both
    // pictures are replaced when the effect is shown.
    dynamite->TickSprite =
        AddSprite(dynamite->DynamiteSprite->Owner(), "powerup_icon_dynamiteclock1_marker", {0, 5, 0});
    return dynamite;
}

Ref<Power_Shuffle> BuildTornado(Node& board)
{
    constexpr float kGustPictureRadius = 200;
    const auto tornado = AddHidden<Power_Shuffle>(board, "Power_Shuffle");
    // Radii of the five gust rings, in board units. Dividing by the picture's own radius gives the
    // scale: 125 / 200 = 0.625 for the innermost, 266 / 200 = 1.33 for the outermost.
    for (const float radius : {125, 158, 192, 228, 266}) {
        const auto line = AddSprite(tornado->Owner(), "tornado_gust");
        line->SetScale(Sprite::kNaturalScale * radius / kGustPictureRadius);
        line->SetMirrored(true);
        tornado->TornadoLines.push_back(line);
    }
    // Slightly in front of the gusts, which stay at depth 0.
    tornado->TornadoSprite = AddSprite(tornado->Owner(), "tornado_funnel", {0, 0, -0.01f});
    return tornado;
}

Ref<Power_Rockets> BuildRockets(Node& board)
{
    const auto rockets = AddHidden<Power_Rockets>(board, "Power_Rockets");
    // The same reach that PowerUpRules uses to look for obstacles, so the clear square shows the
    // cells that count.
    rockets->SelectionBackground = BuildSelectionBackground(rockets->Owner(), Power_Rockets::kReach);
    return rockets;
}

Ref<Power_Magnet> BuildMagnet(Node& board)
{
    const auto magnet = AddHidden<Power_Magnet>(board, "Power_Magnet");
    // Must match the reach of 1 with which HasNoSurvivorNextToIt searches, or the clear square
    // would show other cells than the rule tests.
    magnet->SelectionBackground = BuildSelectionBackground(magnet->Owner(), 1);
    magnet->MagnetParent = magnet->Owner().AddChild("MagnetParent");
    magnet->MagnetSprite = AddSprite(*magnet->MagnetParent, "magnet_body", {0, 0, -0.3f});
    // A child of the body, so it moves with it; the positive z puts it behind.
    magnet->MagnetHighlight = AddSprite(magnet->MagnetSprite->Owner(), "magnet_glow", {0, 0, 0.01f});
    return magnet;
}

} // namespace

void BuildPowerUpEffects(Game& game)
{
    Node& board = game.gb->Owner();
    game.SE_Dynamite = BuildDynamite(board);
    game.SE_Shuffle = BuildTornado(board);
    game.SE_Rockets = BuildRockets(board);
    game.SE_Magnet = BuildMagnet(board);
    // Not hidden like the others, since it has to run the eruption routines that Game hands to it.
    game.SE_FlyingSurvivors = board.AddChild("Power_FlyingSurvivors").Add<Power_FlyingSurvivors>();
    // Copied here, so the board must be set in the Game before this function runs.
    game.SE_FlyingSurvivors->gb = game.gb;
}

Ref<Power_RocketTarget> BuildRocketTarget(Node& parent)
{
    const auto target = AddHidden<Power_RocketTarget>(parent, "RocketTarget");
    target->TargetSprite = AddSprite(target->Owner(), "rocket_crosshair", {0, 5, 0});
    target->RocketSprite = AddSprite(target->Owner(), "rocket_missile");
    target->Rocket = target->RocketSprite->Owner();
    // The exhaust hangs under `parent`, not under the target, so hiding the target does not cut
    // off puffs still in the air. In world space they stay where they were emitted instead of
    // following the rocket.
    target->Exhaust = parent.AddChild("Exhaust").Add<ParticleSystem>(
        ParticleSettings{.Collection = Effects::kCollection,
                         .Sprites = {"fx_puff", "fx_puff_small"},
                         .Rate = 90,
                         .Loop = true,
                         .Lifetime = {0.3f, 0.55f},
                         .Size = {16, 28},
                         .Speed = {5, 35},
                         .Radius = {0, 4},
                         .Rotation = {0, 360},
                         .Colors = {Color::White(), Color::Hex(0xeaf8ff)},
                         .WorldSpace = true,
                         .SizeOverLife = LifeCurves::kPop,
                         .EndColor = Color::Hex(0xc9d6ea)});

    const ParticleSettings bang{.Sprites = {"fx_bang"},
                                .Bursts = {{0, 1}},
                                .Lifetime = 0.24f,
                                .Size = 76,
                                .Rotation = {0, 360},
                                .SizeOverLife = LifeCurves::kPop};
    // Also beside the target, so the impact can play on once the target is hidden. Flash,
    // shockwave and bang are built as one effect.
    target->Impact = Effects::Build(
        parent, "Impact",
        {Effects::Flash(150, Color::Hex(0xff7a2e)), Effects::Shockwave(110, Color::Hex(0xfff3b0), 0.3f), bang});
    return target;
}

Ref<Power_Lightning> BuildLightning(Node& parent)
{
    const auto lightning = AddHidden<Power_Lightning>(parent, "Lightning");
    lightning->LightningSprite = AddSprite(lightning->Owner(), "lightning_bolt1");
    lightning->LightningEndSprite = AddSprite(lightning->Owner(), "lightning_end");
    return lightning;
}

Ref<Power_FlyingSurvivorAnimation> BuildFlight(Node& parent)
{
    const auto flight = parent.AddChild("Flight").Add<Power_FlyingSurvivorAnimation>();
    // The flight's own node is the pivot that carries the load, and the swoosh hangs under it to
    // travel and turn along.
    flight->Parent = flight->Owner();
    flight->Swoosh = AddSprite(flight->Owner(), "flight_swoosh", {0, -4, 0.001f});
    return flight;
}

} // namespace Island
