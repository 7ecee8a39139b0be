#pragma once

#include "foundation/Prelude.h"

namespace Engine {
class Sprite;
}

namespace Island {

class SpriteFlash;

/// A valuable that lies on a tile, and flies up when it is released.
class TileValuable : public Component {
public:
    void Activate(int valuableID);
    void Show(bool show);
    void Deactivate();
    void AddToTile(Node& tileParent);
    void ReleaseFromTile(Node& worldParent);

    Ref<Sprite> ValuableSprite;
    Ref<SpriteFlash> FlashScript;
    int ValuableID = 0;
    /// Flights a second.
    float animationSpeed = 1;

protected:
    void Update() override;

private:
    Vec3 startPosition{0};
    Vec3 startAngle{0};
    Vec3 startScale{0};
    float counter = 0;
};

} // namespace Island
