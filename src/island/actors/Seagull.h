#pragma once

#include "foundation/Prelude.h"

namespace Engine {
class Sprite;
}

namespace Island {

/// A gull that fades in, circles for a while and fades out again.
class Seagull : public Component {
public:
    void StartAnimation(Vec3 circleOrigin, bool randomDelay);
    void SetScale(float scale);

    Event<Seagull&> FinishedAnimation;
    Ref<Sprite> SeagullSprite;
    Ref<Sprite> ShadowSprite;

protected:
    void Update() override;

private:
    void SetupCirclePath(Vec3 origin);
    void Fade(float from, float to);
    void Fly();

    /// Radians a second, clockwise.
    float RotateSpeed = 0;
    float Radius = 0;
    Vec2 Centre{0};
    float _angle = 0;
    float startDelayCounter = 0;
    float lifetimeCounter = 0;
};

Ref<Seagull> BuildSeagull(Node& parent);

} // namespace Island
