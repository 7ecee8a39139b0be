/*
 * Finds the item on a map tile in a small table and has the object manager create that building's
 * particle effect, parented to the tile's owner node at a fixed local position. Giving another
 * building an effect takes one more row.
 */
#include "engine/render/ParticleSystem.h"
#include "foundation/Utils.h"
#include "foundation/effects/ObjectManager.h"
#include "island/MapTile.h"
#include "island_catalogue/HomeIslandDefinitions.h"

namespace Common::HomeIslandDefinitions {
namespace {

struct BuildingEffect {
    TileDetail Building;
    Ref<ParticleSystem> (ObjectManager::*Create)(NodeArg parent, Vec3 localPosition);
    Vec3 Position;
};

const BuildingEffect kBuildingEffects[] = {
    {TileDetail::ScienceLab, &ObjectManager::GetTileDetailEffect_ScienceLab, {-9, 44, -5}},
    {TileDetail::MusicStage, &ObjectManager::GetTileDetailEffect_MusicStage, {0, 60, -5}},
    {TileDetail::Nightclub, &ObjectManager::GetTileDetailEffect_Nightclub, {0, 67, -5}},
};

} // namespace

Ref<ParticleSystem> CreateTileDetailEffect(TileDetail detail, Node& cell)
{
    for (const BuildingEffect& effect : kBuildingEffects) {
        if (effect.Building == detail)
            return ((*Utils::objectManager).*effect.Create)(cell, effect.Position);
    }
    // An item without a row yields an empty Ref, which AddTileDetailEffects still passes on to the
    // tile.
    return {};
}

void AddTileDetailEffects(MapTile& tile)
{
    tile.SetTileDetailEffect(CreateTileDetailEffect(tile.TileDetail(), tile.Owner()));
}

} // namespace Common::HomeIslandDefinitions
