#pragma once

#include "engine/core/OrderedMap.h"
#include "engine/render/SpriteCollection.h"
#include "foundation/Prelude.h"
#include "island_catalogue/TileDetailDefinition.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {
class ParticleSystem;
}
namespace Island {
class MapTile;
}

/// The catalogue of everything that can stand on the home island, and the questions that screens ask about an item.
/// `BuildSites.h`, `IslandStages.h` and `Milestones.h` declare the rest of it.
namespace Common::HomeIslandDefinitions {

/// One row for every item, in the order in which the choosers list them.
const OrderedMap<TileDetail, TileDetailDefinition>& AllTileDetailDefinitions();
/// Throws for a value outside the enumeration, as do the category tests and the picture names that depend on a row.
const TileDetailDefinition& GetTileDetailDefintion(TileDetail detail);

bool IsDecoration(TileDetail detail);
bool IsBasicBuilding(TileDetail detail);
bool IsSpecialBuilding(TileDetail detail);
bool IsMayorBuilding(TileDetail detail);
bool IsAllowedOnPath(TileDetail detail);
bool IsPenguinBaseStatue(TileDetail detail);
bool IsPenguinHatStatue(TileDetail detail);
/// Whether it is one of the golden statues that a complete VIP collection earns.
bool IsReward(TileDetail detail);
bool IsRewardDetailAFemaleStatue(TileDetail detail);
/// Whether the item may stand on that kind of cell.
bool IsDetailCorrectType(TileType type, TileDetail detail);
bool TileTypeIsCustomisable(TileType type);
bool TileTypeHasStats(TileType type);
bool ShouldSurvivorsLoiter(TileDetail detail);
bool ShouldSurvivorsLoiter(TileType type);

/// The price in diamonds for this player: nothing once the item is owned.
int GetTileDetailCost(TileDetail detail);
int GetUnlockCount(std::span<const TileDetail> details);
std::vector<TileDetail> GetAllGnomeDecorations();
std::vector<TileDetail> GetAllEventDecorations();

std::string GetTileDetail_KeyName(TileDetail detail);
/// The translated name; a golden statue's puts its VIP's name on a line of its own.
std::string GetTileDetail_Name(TileDetail detail);

/// 1, 2 or 3, such that neighbouring cells differ.
int GetTreeSetNumber(int mapX, int mapY);
std::string GetTileDetail_SpriteName(TileDetail detail, int mapX, int mapY);
/// The single piece that stands beside a path.
std::string GetTileDetail_TreeSpriteName(TileDetail detail, bool large);
std::string GetTileDetail_SpriteNameWithBase(TileDetail detail);
std::string GetRewardDetail_SpriteName(TileDetail detail);
TileDetail GetPenguinHatStatueDetail_BaseType(TileDetail detail);
std::string GetPenguinBaseStatueDetail_SpriteName(TileDetail detail);
std::string GetPenguinHatDetail_SpriteName(TileDetail detail);
/// Where a hat sits on a penguin. `name` is that of a hat's sprite or of a statue.
float GetPenguinHatDetail_XPositionAdjustment(std::string_view name, int multiplier);
float GetPenguinHatDetail_YPositionAdjustment(std::string_view name, int multiplier);

/// The collection with the item's large picture, for cards and dialogs.
SpriteCollection GetSpriteAtlas(TileDetail detail);
SpriteCollection GetMapSpriteAtlas(TileDetail detail);

/// Empty for an item that has no effect.
Ref<ParticleSystem> CreateTileDetailEffect(TileDetail detail, Node& cell);
/// Gives the cell the particle effect of the building on it, or takes the old one away.
void AddTileDetailEffects(Island::MapTile& tile);

void TestOnly_UnlockEverything();
void TestOnly_UnlockSomeThings();

} // namespace Common::HomeIslandDefinitions
