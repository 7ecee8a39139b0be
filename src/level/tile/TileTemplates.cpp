/*
 * Builds the node trees for tiles and survivors and hands them to the object pools as templates.
 * AddTileTemplates gives each pool a builder function, and the getters below take an available
 * node from the pool and return the component that the game works with. What a builder sets up is
 * the bare structure: callers still have to activate the object and fill in its sprites.
 */
#include "level/tile/TileTemplates.h"

#include "engine/input/BoxCollider.h"
#include "engine/render/ClipArea.h"
#include "foundation/Layers.h"
#include "foundation/animation/Bounce.h"
#include "foundation/effects/ObjectManager.h"
#include "foundation/people/Person.h"
#include "foundation/ui/Labels.h"
#include "level/BoardArt.h"
#include "level/layers/LayerTemplates.h"
#include "level/layers/TilePropeller.h"
#include "level/layers/TileTurtle.h"
#include "level/layers/TileVolcano.h"
#include "level/layers/TileWhale.h"
#include "level/tile/Person_Game.h"
#include "level/tile/Tile.h"

namespace Island {
namespace {

using BoardArt::AddSprite;

/// In front of the neighbouring tiles and of the people on them.
constexpr float kOverheadZ = -1;

Ref<Tile> BuildTile(Node& parent)
{
    Node& root = parent.AddChild("Tile");
    root.SetLayer(Layers::Tile);
    const auto tile = root.Add<Tile>();
    tile->buttonCollider = root.Add<BoxCollider>(Vec2(Utils::TileSize));
    tile->EntryClip = root.Add<ClipArea>(Rect{});
    // The clip stays off until something turns it on; its rectangle is empty at this point.
    tile->EntryClip->SetEnabled(false);
    tile->ShowLayer = root.AddChild("ShowLayer");

    Node& island = tile->ShowLayer->AddChild("IslandLayer");
    tile->IslandLayer = island;
    // The four corners share one node and start without a picture. Going through member pointers
    // gives all of them the same settings.
    for (const auto corner :
         {&Tile::Island_TopLeft, &Tile::Island_TopRight, &Tile::Island_BottomLeft, &Tile::Island_BottomRight})
        *tile.*corner = island.Add<Sprite>(BoardArt::kCollection, "", Tint::Additive);
    tile->Island_SpecialSprite = AddSprite(*tile->ShowLayer, "Special", {0, -Utils::TileSize / 2, 0});

    // Slightly nearer than the island, so what stands on the tile is drawn in front of the ground.
    tile->TopLayer = tile->ShowLayer->AddChild("TopLayer", {0, 0, -0.001f});
    // Rafts, mines, crates and survivors hang under this node and so move together when it
    // bounces. Fire and shelters hang on TopLayer and stay still.
    tile->BounceLayer = tile->TopLayer->AddChild("BounceLayer");
    tile->TopLayerBounce = tile->BounceLayer->Add<Bounce>();
    return tile;
}

Ref<Person_Game> BuildGamePerson(Node& parent)
{
    Node& root = parent.AddChild("Survivor");
    const auto survivor = root.Add<Person_Game>();
    survivor->Person = BuildPerson(root);

    // The name tag and the bubble share this parent above the head, so moving it carries both
    // along.
    Node& overhead = root.AddChild("BounceParent", {0, 41, 0});
    survivor->BounceParent = overhead;
    survivor->VIPLabel = ui::Label(overhead.AddChild("VIP", Person_Game::kVIPTagOverHead), {0, 0},
                                   ui::kOutlined.Size(140).Coloured(ui::kYellow).Width(36));
    survivor->BubbleSprite = AddSprite(overhead, "Bubble", {19, 5, kOverheadZ});
    // As a child of the bubble, the need sign follows it and disappears with it.
    survivor->NeedSprite = AddSprite(survivor->BubbleSprite->Owner(), "Need");
    return survivor;
}

} // namespace

void AddTileTemplates(ObjectManager& objects)
{
    // The pools need their templates before a getter has to make a new object.
    objects.MC_Tile.Template = BuildTile;
    objects.MC_PeopleGame.Template = BuildGamePerson;
    objects.MC_Tile_Crate.Template = BuildTileCrate;
    objects.MC_Tile_Volcano.Template = BuildTileVolcano;
    objects.MC_Tile_Whale.Template = BuildTileWhale;
    objects.MC_Tile_Turtle.Template = BuildTileTurtle;
    objects.MC_Tile_Propeller.Template = BuildTilePropeller;
}

// clang-format off
Ref<Tile> ObjectManager::GetTile() { return MC_Tile.GetAvailable().Get<Tile>(); }
// The survivor comes as the pool holds it; Tile activates it after putting it under its own layer.
Ref<Person_Game> ObjectManager::GetGamePerson() { return MC_PeopleGame.GetAvailable().Get<Person_Game>(); }
Ref<TileCrate> ObjectManager::GetTileCrate() { return MC_Tile_Crate.GetAvailable().Get<TileCrate>(); }
Ref<TileVolcano> ObjectManager::GetTileVolcano() { return MC_Tile_Volcano.GetAvailable().Get<TileVolcano>(); }
Ref<TileWhale> ObjectManager::GetTileWhale() { return MC_Tile_Whale.GetAvailable().Get<TileWhale>(); }
Ref<TileTurtle> ObjectManager::GetTileTurtle() { return MC_Tile_Turtle.GetAvailable().Get<TileTurtle>(); }
Ref<TilePropeller> ObjectManager::GetTilePropeller() { return MC_Tile_Propeller.GetAvailable().Get<TilePropeller>(); }
// clang-format on

} // namespace Island
