/*
 * Builds the island map beneath the stage's world node and returns the component that runs it. The
 * layers for island, detail and map UI already belong to the object manager and are moved under
 * the new root, so the object manager and the device must exist before BuildWorldScreen is called.
 * The boat hangs from the island layer, while the sea and the other actors hang from the root.
 */
#include "engine/input/BoxCollider.h"
#include "engine/render/SlicedSprite.h"
#include "foundation/Layers.h"
#include "foundation/display/DeviceDisplay.h"
#include "foundation/display/Stage.h"
#include "foundation/effects/ObjectManager.h"
#include "foundation/util/SceneUtils.h"
#include "island/WorldScreen.h"
#include "island/actors/RescueBoat.h"
#include "island/actors/Seagull.h"
#include "island/actors/TraderBoat.h"
#include "island/actors/UnloadEffects.h"
#include "island/balloon/HotAirBalloon.h"
#include "island/people/Person_Map.h"
#include "island/screen/MapScroll.h"

namespace Island {
namespace {

/// The ground lies behind everything that stands on it.
constexpr float kGroundDepth = 1;
constexpr Vec2 kBoatTouchArea{48, 96};
constexpr int kGullCount = 4;

/// Behind the ground, and wider than the camera ever sees.
constexpr Vec3 kSeaCentre{900, 900, 2};
// Centred on 900 by the middle pivot, the sea spans -2100 to 3900 on both axes.
constexpr Vec2 kSeaSize{6000, 6000};

void BuildOpenSea(Node& parent)
{
    parent.AddChild("OpenSea", kSeaCentre)
        .Add<SlicedSprite>("SC_MapIsland", "Water0_TL00", kSeaSize)
        ->SetPivot({0.5f, 0.5f});
}

Ref<RescueBoat> BuildTappableBoat(Node& parent)
{
    const auto boat = BuildIslandRescueBoat(parent);
    // Layer and collider go on the node that carries the sprite, so the touch area stays with the
    // picture.
    Node& hull = boat->BoatSprite->Owner();
    hull.SetLayer(Layers::MapTappable);
    hull.Add<BoxCollider>(kBoatTouchArea);
    return boat;
}

} // namespace

Ref<WorldScreen> BuildWorldScreen(const Stage& stage)
{
    Node& root = stage.World->AddChild("WorldScreen");
    const auto island = root.Add<WorldScreen>();
    island->gameCamera = Utils::Device->GameCamera;
    island->cameraController = stage.CameraController;

    ObjectManager& objects = *Utils::objectManager;
    for (const Ref<Node>& layer : {objects.Parent_MapIsland, objects.Parent_MapDetail, objects.Parent_MapUI})
        layer->SetParent(root);
    // Hands over the builder function, not a finished figure.
    objects.MC_PersonMap.Template = BuildPerson_Map;
    island->IslandParent = objects.Parent_MapIsland;
    island->DetailParent = objects.Parent_MapDetail;
    // Set after the move to the new root, since a local depth counts from the parent.
    Utils::SetLocalZ(island->IslandParent, kGroundDepth);
    // The camera pans the island; this way of dragging the ground itself waits switched off.
    island->IslandParent->Add<MapScroll>();

    BuildOpenSea(root);
    island->Boat = BuildTappableBoat(*island->IslandParent);
    island->UnloadEffects = BuildUnloadEffects(root);
    island->TraderBoat = BuildTraderBoat(root);
    island->HotAirBalloon = BuildHotAirBalloon(root);
    for (int i = 0; i < kGullCount; ++i)
        island->Seagulls.push_back(BuildSeagull(root));
    return island;
}

} // namespace Island
