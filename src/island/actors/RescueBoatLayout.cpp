/*
 * Assembles the boat's nodes: a hull picture, a stern point under it and two foam emitters under
 * the stern. Since the wake hangs from the hull, it follows every sail, turn and bob. Both public
 * builders share one routine and differ in picture, stern position and heading.
 */
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "foundation/effects/ParticleEffects.h"
#include "island/actors/RescueBoat.h"

namespace Island {
namespace {

/// Foam that stays where the boat has been and drifts off in `direction`.
Ref<ParticleSystem> AddRipple(Node& stern, std::string name, float x, float direction)
{
    // At 30 particles a second living up to 1.1 seconds, about 33 are alive per side.
    return stern.AddChild(std::move(name), {x, 0, 0})
        .Add<ParticleSystem>(ParticleSettings{.Collection = Effects::kCollection,
                                              .Sprites = {"boat_foam"},
                                              .Rate = 30,
                                              .Loop = true,
                                              .Lifetime = {0.8f, 1.1f},
                                              .Size = RescueBoat::rippleStartSize,
                                              .Speed = {12, 20},
                                              .Direction = {direction - 20, direction + 20},
                                              .Rotation = {0, 360},
                                              .WorldSpace = true,
                                              .SizeOverLife = {{0, 0.7f}, {0.25f, 1}, {1, 0.3f}},
                                              .AlphaOverLife = {{0, 0.9f}, {1, 0}}});
}

/// `heading`: how far the bow is turned from up, in degrees.
Ref<RescueBoat> BuildBoat(Node& parent, SpriteCollection collection, const char* picture, Vec2 sternAt, float heading)
{
    const auto boat = parent.AddChild("RescueBoat").Add<RescueBoat>();
    Node& hull = boat->Owner().AddChild("BoatSprite");
    boat->BoatSprite = hull.Add<Sprite>(collection, picture);

    Node& stern = hull.AddChild("Stern", {sternAt, 0.01f});
    // Turning the stern lets the boat code sway the ripples along local x whichever way the bow
    // points. The directions 200 and 340 lie 70 degrees either side of 270, so the two halves
    // mirror each other.
    stern.SetLocalRotation(heading);
    boat->Ripple1 = AddRipple(stern, "Ripple1", -8, 200);
    boat->Ripple2 = AddRipple(stern, "Ripple2", 8, 340);
    return boat;
}

} // namespace

Ref<RescueBoat> BuildIslandRescueBoat(Node& parent)
{
    return BuildBoat(parent, "SC_Map", "Boat1", {0, -38}, 0);
}

Ref<RescueBoat> BuildBoardRescueBoat(Node& parent)
{
    const auto boat = BuildBoat(parent, "SC_Game", "Boat2", {40, -27}, 90);
    boat->isInGameBoat = true;
    // Must come after the ripples are attached, because hiding stops them. It also replaces the
    // default idling state with None.
    boat->HideOnGameBoard();
    return boat;
}

} // namespace Island
