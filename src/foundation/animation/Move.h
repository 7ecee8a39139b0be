#pragma once

#include "foundation/Prelude.h"

namespace Engine {
class Sprite;
}

namespace Island {

/// An eased move of its node, during which a sprite may change its size. `speed` is in moves per second.
class Move : public Component {
public:
    void moveLocalPosition(Vec3 start, Vec3 end, float speed, float waitTime);
    void moveStatWorldPositionEndLocalPosition(Vec3 start, Vec3 end, float speed, float waitTime);
    void ScaleSpriteDuringMove(float startingScale, float endingScale);

    using MoveCompleteHandler = Event<Move&>;
    MoveCompleteHandler MoveComplete;

    /// The node's own sprite unless set.
    Ref<Sprite> scaleSprite;

protected:
    void Update() override;

private:
    bool moving = false;
    Vec3 startPosition{0};
    Vec3 endPosition{0};
    float waitCounter = 0;
    float moveCounter = 0;
    float moveSpeed = 1;
    bool scaleSpriteMove = false;
    float startScale = 1;
    float endScale = 1;
};

} // namespace Island
