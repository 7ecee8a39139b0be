#pragma once

#include "foundation/Prelude.h"

namespace Island {

/// A cloud that drifts round its place.
class TileFog : public Component {
public:
    Ref<Node> CloudSprite;
    /// 1 to 4: the quarter of the round at which it starts.
    int startNumber = 0;
    float Speed = 0.15f;
    float radius = 2;

protected:
    void Start() override;
    void Update() override;

private:
    float counterX = 0;
    float counterY = 0;
    bool directionX = true;
    bool directionY = true;
};

} // namespace Island
