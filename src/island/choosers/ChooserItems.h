#pragma once

#include "foundation/Prelude.h"
#include "island_catalogue/TileDetail.h"

#include <vector>

namespace Island {

class MapTile;

using ChooserItems = std::vector<HomeIslandDefinitions::TileDetail>;

/// What the player may have that is of the cell's kind, in the catalogue's order.
ChooserItems ItemsOfKind(const MapTile& tile);
/// The same without the decorations that hide from cells on which they may not stand.
ChooserItems ItemsThatFit(const MapTile& tile);

/// The new items that a chooser has had at its centre. They stay marked as new until it closes.
class NoticedItems {
public:
    void Notice(HomeIslandDefinitions::TileDetail item);
    void MarkSeen();
    void Forget() { _items.clear(); }

private:
    ChooserItems _items;
};

} // namespace Island
