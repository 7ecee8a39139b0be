#pragma once

#include "island_catalogue/TileDetail.h"

namespace Common {

/// What the catalogue knows about one island item: its category, price, placement rules and pictures.
struct TileDetailDefinition {
    HomeIslandDefinitions::TileDetail TileDetail = HomeIslandDefinitions::TileDetail::None;
    HomeIslandDefinitions::TileDetailType TileDetailType = HomeIslandDefinitions::TileDetailType::Decoration;
    int Cost = 0;                         ///< Diamonds, until the player owns the item.
    bool HasSetVariations = false;        ///< Three map pictures, chosen by the cell's position.
    bool HasLargeSmallVariations = false; ///< A small picture besides the large one, for the sides of paths.
    bool AllowOnPath = false;
    bool AllowOnFullTile = true;
    bool HideIfNotAllowed = true; ///< Where it may not stand, a chooser leaves it out instead of greying it.
    int LargeAtlasNumber = 1;     ///< 1 to 5: `SC_LargeBuildings1` to `SC_LargeBuildings5`.
    int MapAtlasNumber = 1;       ///< 0 is `SC_MapIsland`, 1 is `SC_Map`.
    bool IsFemaleStatue = false;
};

} // namespace Common
