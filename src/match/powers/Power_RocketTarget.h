#pragma once

#include "foundation/Prelude.h"

namespace Engine {
class ParticleSystem;
class Sprite;
} // namespace Engine

namespace Island {

class Tile;

/// The cross-hair on one obstacle, and the rocket that flies to it.
class Power_RocketTarget : public Component {
public:
    void Show(Tile& targetTile, float worldZ, int gridX, int gridY);
    /// Ends with the hit.
    Routine LaunchRocket(bool playSound);
    void Hide();
    bool IsActive() const { return ActiveSelf(); }

    Ref<Sprite> TargetSprite;
    Ref<Node> Rocket;
    Ref<Sprite> RocketSprite;
    /// These two are not under this node, so that they outlast the hit.
    Ref<ParticleSystem> Exhaust;
    Ref<ParticleSystem> Impact;

    Ref<Tile> TargetTile;
    /// The cell within the square that the rockets reach, from its lower left.
    int GridX = 0;
    int GridY = 0;

private:
    void PlaceRocket(float progress);
};

} // namespace Island
