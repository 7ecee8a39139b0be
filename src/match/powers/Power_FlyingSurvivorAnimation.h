#pragma once

#include "foundation/Prelude.h"

namespace Engine {
class Sprite;
}

namespace Island {

class Person_Game;
class Tile;

/// One somersault through the air, of a survivor or of a whole shelter, onto another tile.
class Power_FlyingSurvivorAnimation : public Component {
public:
    void Setup(Tile& destinationTile, Person_Game& survivor);
    void SetupAsShelter(Tile& destinationTile, Sprite& shelter, int survivorsInside);
    /// True at the end of the flight.
    bool UpdateAnimation(float deltaTime);
    /// Hands the load over to the destination.
    void CompleteAnimation();
    /// Puts the load back into its pool.
    void Clear();

    /// The pivot that carries the load: this very node.
    Ref<Node> Parent;
    /// Streaks that circle the load.
    Ref<Sprite> Swoosh;

private:
    void TakeOff(Node& load, Tile& destinationTile, float landingHeight);
    void Straighten();
    void StowShelter();

    Ref<Tile> DestinationTile;
    Ref<Person_Game> Survivor;
    Ref<Sprite> Shelter;
    int SurvivorsInShelter = 0;

    /// In the space of the destination's bounce layer.
    Vec3 StartPosition{0};
    Vec3 MiddlePosition{0};
    Vec3 EndPosition{0};
    float EndRotation = 0;
    float counter = 0;
};

} // namespace Island
