/*
 * Copies a tile's state into a record for storage, leaving the survivor list unset when nobody is
 * there.
 */
#include "level/tile/TileSave.h"

#include "level/tile/Tile.h"

namespace Island {

TileSave TileSave::Of(const Tile* tile)
{
    if (!tile)
        return {};
    TileSave save{tile->TypeID(), tile->HasRaft(), tile->HasFood(), tile->HasShelter(), tile->Health(), std::nullopt};
    if (tile->HasSurvivors())
        save.Survivors.emplace(tile->Survivors.size(), 0);
    return save;
}

} // namespace Island
