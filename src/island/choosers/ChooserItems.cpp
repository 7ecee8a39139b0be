/*
 * Picks the catalogue items that suit a map cell by availability, kind and fit, and delays
 * clearing their new marks: Notice gathers items, and only MarkSeen writes them to the save.
 */
#include "island/choosers/ChooserItems.h"

#include "foundation/Utils.h"
#include "island/MapTile.h"
#include "island_catalogue/HomeIslandDefinitions.h"
#include "progress/PlayerSave.h"

namespace Island {

using namespace HomeIslandDefinitions;

namespace {

bool IsOfKind(const MapTile& tile, TileDetail item)
{
    switch (tile.TileType) {
    case TileType::BasicBuilding: return IsBasicBuilding(item);
    case TileType::Path:
    case TileType::Decoration: return IsDecoration(item);
    case TileType::SpecialBuilding:
        // Special and mayor buildings share a tile type, so the detail now on the tile decides
        // between them; a tile with neither matches nothing.
        return (IsSpecialBuilding(tile.TileDetail()) && IsSpecialBuilding(item)) ||
               (IsMayorBuilding(tile.TileDetail()) && IsMayorBuilding(item));
    default: return false;
    }
}

} // namespace

ChooserItems ItemsOfKind(const MapTile& tile)
{
    ChooserItems items;
    for (const auto& [item, definition] : AllTileDetailDefinitions()) {
        if (Utils::playerSave->IsIslandTileDetailAvailable(item) && IsOfKind(tile, item))
            items.push_back(item);
    }
    return items;
}

ChooserItems ItemsThatFit(const MapTile& tile)
{
    ChooserItems items = ItemsOfKind(tile);
    std::erase_if(items, [&](TileDetail item) {
        const TileDetailDefinition& row = GetTileDetailDefintion(item);
        const bool allowed = tile.TileType == TileType::Path ? row.AllowOnPath : row.AllowOnFullTile;
        // A barred decoration without HideIfNotAllowed stays listed, as does whatever isn't a
        // decoration.
        return IsDecoration(item) && !allowed && row.HideIfNotAllowed;
    });
    return items;
}

void NoticedItems::Notice(TileDetail item)
{
    // The save still calls an item new until MarkSeen, so the search stops repeated calls from
    // adding it twice.
    if (Utils::playerSave->IsTileDetailNew(item) && std::ranges::find(_items, item) == _items.end())
        _items.push_back(item);
}

void NoticedItems::MarkSeen()
{
    // The exchange empties the list first, so a second call marks nothing.
    for (const TileDetail item : std::exchange(_items, {}))
        Utils::playerSave->MarkIslandTileDetailSeenUnseen(item, true);
}

} // namespace Island
