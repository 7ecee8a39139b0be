#pragma once

#include "foundation/Prelude.h"

namespace Island {

class Power_RocketTarget;
class Power_SelectionBackground;
class Tile;

/// Locks on to every obstacle around a tile, and fires a rocket at each.
class Power_Rockets : public Component {
public:
    /// How many cells the rockets reach to each side of the tapped tile.
    static constexpr int kReach = 2;

    void Show(Tile& tile);
    void Hide();

    Ref<Power_SelectionBackground> SelectionBackground;
    bool FinishedAnimation = false;

private:
    Routine Attack();
    Routine LockOn();
    Routine Launch();
    void ShowTarget(Tile& tile, int gridX, int gridY);
    void DeactivateAllRockets();

    Ref<Tile> TargetTile;
    /// Kept for the next use. The first `rocketIndex` belong to this one.
    std::vector<Ref<Power_RocketTarget>> AllRockets;
    std::size_t rocketIndex = 0;
};

} // namespace Island
