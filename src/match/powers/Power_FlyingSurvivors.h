#pragma once

#include "foundation/Utils.h"

namespace Island {

class GameBoard;
class Power_FlyingSurvivorAnimation;
class Tile;

/// Throws the survivors and shelters off the tiles that eruptions destroy, and flies them to other tiles.
class Power_FlyingSurvivors : public Component {
public:
    /// Ends every eruption and flight at once.
    void Reset();
    /// Runs one tile's eruption, which UpdateFlyingSurvivors then waits for.
    void StartEruption(Routine eruption);

    void PrepTileForDestruction(int x, int y);
    /// Throws whatever stands on a tile that was prepared. What finds no place to land stays.
    void HandleDestroyedTile(int x, int y, Utils::Direction direction);
    void HandleOrcaTile(Tile& orca, Tile& destination);

    /// Once a frame. True when the eruptions are over and everyone has landed.
    bool UpdateFlyingSurvivors();

    Ref<GameBoard> gb;

private:
    void ThrowShelter(Tile& tile, Utils::Direction direction);
    void ThrowSurvivor(Tile& tile, std::size_t index, Tile& destination);
    Power_FlyingSurvivorAnimation& AddFlight();

    std::vector<RoutineHandle> Eruptions;
    /// Prepared, and not yet thrown from.
    std::vector<Ref<Tile>> TilesHandled;
    std::vector<Ref<Power_FlyingSurvivorAnimation>> FlyingSurvivors;
};

} // namespace Island
