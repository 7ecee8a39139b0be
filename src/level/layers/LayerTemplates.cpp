/*
 * Assembles the node trees for the layers that can lie on a tile. Each builder hangs a named root
 * under the parent, puts the layer's component on it, and stores in that component the sprites,
 * nodes and particle systems it will drive. Several sprites get no picture here, because the
 * component chooses one later from its state. The components' own methods must therefore run
 * before such a layer looks right.
 */
#include "level/layers/LayerTemplates.h"

#include "engine/render/ParticleSystem.h"
#include "foundation/animation/SpriteFlash.h"
#include "foundation/effects/ParticleEffects.h"
#include "level/BoardArt.h"
#include "level/layers/TileCrate.h"
#include "level/layers/TileFog.h"
#include "level/layers/TilePropeller.h"
#include "level/layers/TileTurtle.h"
#include "level/layers/TileValuable.h"
#include "level/layers/TileVolcano.h"
#include "level/layers/TileWhale.h"

namespace Island {
namespace {

using BoardArt::AddSprite;

/// Over the tile and its row, and behind the survivors on it.
constexpr float kPlumeZ = -0.012f;

// Directions are in degrees with 90 as the middle, so 75 to 105 is a narrow fan.
ParticleSettings Smoke()
{
    return {.Collection = Effects::kCollection,
            .Sprites = {"fx_puff", "fx_puff_small"},
            .Rate = 9,
            .Loop = true,
            .Lifetime = {0.9f, 1.4f},
            .Size = {18, 30},
            .Speed = {28, 44},
            .Direction = {75, 105},
            .Rotation = {-25, 25},
            .Colors = {Color::Hex(0x5b6784), Color::Hex(0x8f9bb3), Color::Hex(0x74687a)},
            .Sway = 3,
            .SizeOverLife = LifeCurves::kSwell,
            .AlphaOverLife = LifeCurves::kFadeOut};
}

// Smaller, faster and shorter-lived than the smoke, spread over a wider fan, and with gravity,
// which the smoke lacks.
ParticleSettings Embers()
{
    return {.Collection = Effects::kCollection,
            .Sprites = {"fx_lava"},
            .Rate = 7,
            .Loop = true,
            .Lifetime = {0.5f, 0.8f},
            .Size = {5, 9},
            .Speed = {60, 100},
            .Direction = {60, 120},
            .Gravity = 240,
            .SizeOverLife = LifeCurves::kShrink};
}

/// The whale sets its lifetime, speed and size.
ParticleSettings Jet(const char* picture, float spread, Color colour)
{
    // `spread` counts to each side: 20 gives directions from 70 to 110.
    return {.Collection = Effects::kCollection,
            .Sprites = {picture},
            .Rate = 32,
            .Loop = true,
            .Direction = {90 - spread, 90 + spread},
            .StartColor = colour,
            .Gravity = 130,
            .FaceMotion = true,
            .SizeOverLife = LifeCurves::kPop};
}

} // namespace

Ref<TileCrate> BuildTileCrate(Node& parent)
{
    Node& root = parent.AddChild("Crate");
    const auto crate = root.Add<TileCrate>();
    // High enough to show over the land in front.
    Node& box = root.AddChild("Box", {0, 7, 0});
    crate->CrateBase = AddSprite(box, "Base");
    // The item has a holder of its own, so `SetContents` can place and scale it without moving the
    // box. Offsets add up: diamonds, placed at height 10, lie 7 + 7 + 10 = 24 above the crate's
    // root. Base, item and top are added from back to front.
    crate->CrateItem = AddSprite(box.AddChild("Contents", {0, 7, 0}), "Item", Vec3(0), {}, Tint::Multiply);
    crate->CrateTop = AddSprite(box, "Top");
    return crate;
}

Ref<TileVolcano> BuildTileVolcano(Node& parent)
{
    Node& root = parent.AddChild("Volcano");
    const auto volcano = root.Add<TileVolcano>();
    Node& cone = root.AddChild("Cone", {0, 19, 0});
    // The component holds the cone's node, so moving or scaling it takes crater, lava and slopes
    // along. The plume hangs from the root and is not affected.
    volcano->Volcano = cone;
    AddSprite(cone, "Crater", Vec3(0), "volcano_crater");
    // The lava's zero point is the vent, 19 + 37 = 56 above the root, so the lava can be scaled or
    // shifted from there.
    volcano->Lava = AddSprite(cone.AddChild("Vent", {0, 37, 0}), "Lava", Vec3(0), "volcano_lava")->Owner();
    AddSprite(cone, "Slopes", Vec3(0), "volcano_cone");

    Node& plume = root.AddChild("Plume", {0, 76, kPlumeZ});
    volcano->EruptEffect = plume.Add<ParticleSystem>(Smoke());
    // A child of the smoke's node, so it shares its place. The component's reference is to the
    // smoke alone.
    plume.AddChild("Embers").Add<ParticleSystem>(Embers());
    return volcano;
}

Ref<TileWhale> BuildTileWhale(Node& parent)
{
    Node& root = parent.AddChild("Whale");
    const auto whale = root.Add<TileWhale>();
    whale->Whale = AddSprite(root, "Body");
    Node& spout = root.AddChild("Spout", {0, 0, kPlumeZ});
    whale->WaterEffect = spout.Add<ParticleSystem>(Jet("fx_puff_small", 20, Color::Hex(0xbdeeff)));
    // Hangs from the spout and so follows wherever the spout is moved. Its fan is a little wider,
    // 64 to 116 degrees against 70 to 110.
    whale->WaterEffect_Child = spout.AddChild("Spray").Add<ParticleSystem>(Jet("fx_drop", 26, Color::White()));
    return whale;
}

Ref<TileTurtle> BuildTileTurtle(Node& parent)
{
    Node& root = parent.AddChild("Turtle");
    const auto turtle = root.Add<TileTurtle>();
    // Has no picture until `UpdateTurtle` picks the one for the level.
    turtle->Turtle = AddSprite(root, "Body");
    return turtle;
}

Ref<TilePropeller> BuildTilePropeller(Node& parent)
{
    // Shared by the blades and both swirls, so that they turn about the same point.
    constexpr Vec3 kHub{0, 1, 0};
    Node& root = parent.AddChild("Propeller");
    const auto motor = root.Add<TilePropeller>();
    // The wake trails over the tile below.
    motor->WaterLines = AddSprite(root, "WaterLines", {0, -8, -1}, "propeller_lines");
    motor->Engine = AddSprite(root, "Engine", {0, 3, 0}, "propeller_engine")->Owner();
    motor->Propeller = AddSprite(root, "Blades", kHub, "propeller_blades")->Owner();
    motor->WaterSwirl1 = AddSprite(root, "WaterSwirl1", kHub, "propeller_swirl");
    motor->WaterSwirl2 = AddSprite(root, "WaterSwirl2", kHub, "propeller_swirl");
    // The larger swirl shows as a second ring round the first, though both use the same picture.
    motor->WaterSwirl2->Owner().SetLocalScale(1.35f);
    return motor;
}

Ref<TileFog> BuildTileFog(Node& parent, int startNumber)
{
    Node& root = parent.AddChild("Fog");
    const auto fog = root.Add<TileFog>();
    // `Start` reads this to choose the first position, so it must be set before `Start` runs.
    fog->startNumber = startNumber;
    fog->CloudSprite = AddSprite(root, "Cloud", Vec3(0), "fog_cloud")->Owner();
    return fog;
}

Ref<TileValuable> BuildTileValuable(Node& parent)
{
    Node& root = parent.AddChild("Valuable");
    const auto valuable = root.Add<TileValuable>();
    // `Update` plays the flight off the tile. It must rest until `ReleaseFromTile` has recorded
    // where the flight begins.
    valuable->SetEnabled(false);
    valuable->ValuableSprite = AddSprite(root, "Picture");
    valuable->FlashScript = root.Add<SpriteFlash>();
    // The flash works on the valuable's own picture, which therefore has to exist first.
    valuable->FlashScript->sprite = valuable->ValuableSprite;
    return valuable;
}

} // namespace Island
