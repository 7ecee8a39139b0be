#pragma once

#include "foundation/Prelude.h"

/// The objects of the tile layers. Each builder adds one to `parent`.
namespace Island {

class TileCrate;
class TileFog;
class TilePropeller;
class TileTurtle;
class TileValuable;
class TileVolcano;
class TileWhale;

Ref<TileCrate> BuildTileCrate(Node& parent);
Ref<TileVolcano> BuildTileVolcano(Node& parent);
Ref<TileWhale> BuildTileWhale(Node& parent);
Ref<TileTurtle> BuildTileTurtle(Node& parent);
Ref<TilePropeller> BuildTilePropeller(Node& parent);
Ref<TileFog> BuildTileFog(Node& parent, int startNumber);
Ref<TileValuable> BuildTileValuable(Node& parent);

} // namespace Island
