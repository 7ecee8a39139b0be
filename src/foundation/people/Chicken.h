#pragma once

#include "foundation/Prelude.h"

namespace Engine {
class Sprite;
}

namespace Island {

/// A small creature that hops to and fro where it was put.
class Chicken : public Component {
public:
    Ref<Sprite> ChickenSprite;

protected:
    void Awake() override;
    void Update() override;

private:
    bool IsAtAnEnd() const { return animationCounter == 0 || animationCounter == 1; }

    bool animationDirection = false;
    float animationCounter = 0;
    float animationWaitCounter = 0;
    Vec3 BasePosition{0};
    Vec2 BaseScale{1};
};

} // namespace Island
