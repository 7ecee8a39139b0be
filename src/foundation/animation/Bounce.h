#pragma once

#include "foundation/Prelude.h"

namespace Island {

/// The bob of something afloat. Its tile calls UpdateAnimation while the component is enabled.
class Bounce : public Component {
public:
    void UpdateAnimation();
    void RandomiseAnimationStart();
    /// Bobs around where the node is now.
    void SetBasePosition() { basePosition = Owner().LocalPosition(); }
    void Activate(bool goSlow);
    void Deactivate();

    Vec3 basePosition{0};

private:
    static constexpr float kSpeed = 0.75f;
    static constexpr float kSlowSpeed = 0.4f;

    bool animationDirection = false;
    float animationCounter = 0;
    float speedModifier = kSpeed;
};

/// Bobs a node by itself, from the moment it is made.
class BounceSolo : public Component {
public:
    void Play(float startCounter);
    void Stop(bool resetPosition);
    void ResetPosition();

    /// What moves: the component's own node unless set.
    Ref<Node> Parent;
    float BaseY = 0;
    float BounceHeight = 0;
    float BounceSpeed = 0.75f;

protected:
    void Update() override;

private:
    Node& Moved() const { return Parent ? *Parent : Owner(); }

    bool direction = true;
    float counter = 0;
    bool play = true;
};

} // namespace Island
