#pragma once

#include "foundation/Prelude.h"

namespace Island {

/// Makes its node swell and shrink gently.
class Pulse : public Component {
public:
    /// Goes on from where it stopped.
    void Activate() { SetEnabled(true); }
    void Deactivate();
    void Reset();
    void UpdateScale();

    bool AutoStart = true;
    float MinScale = 0.97f;
    float MAXScale = 1.03f;
    /// Swells or shrinks per second.
    float CycleMultiplier = 1.5f;
    /// Seconds before it begins.
    float waitCounter = 0;

protected:
    void Awake() override { SetEnabled(AutoStart); }
    void Update() override;

private:
    float scaleCounter = 0;
    bool direction = true;
};

/// Spins its node.
class Rotate : public Component {
public:
    bool Clockwise = true;
    /// Turns per second.
    float Speed = 1;

protected:
    void Update() override;
};

/// Rocks its node from side to side.
class Animation_GentleRotate : public Component {
public:
    float min_rotate = -5;
    float max_rotate = 5;
    /// Swings per second.
    float speed = 0.5f;
    float counter = 0;

protected:
    void Update() override;

private:
    bool direction = true;
};

} // namespace Island
