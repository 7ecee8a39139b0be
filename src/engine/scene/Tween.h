#pragma once

#include "engine/scene/Easing.h"
#include "engine/scene/Node.h"

#include <array>
#include <functional>

namespace Engine {

class RunningTween;

/// A change of one value of a node over game time: `Tween::Scale(icon, 1.2f, 0.15f).Ease(Ease::OutBack);`.
///
/// The start value is read when the delay is over, and the end value is met exactly. Tweens also run on inactive nodes
/// and end with their node. Where two change the same value, the one started later wins.
class Tween {
public:
    Tween() = default;

    static Tween MoveLocal(NodeArg node, Vec3 to, float seconds);
    static Tween MoveLocalX(NodeArg node, float to, float seconds);
    static Tween MoveLocalY(NodeArg node, float to, float seconds);
    static Tween MoveLocalZ(NodeArg node, float to, float seconds);
    /// Along a cubic Bézier curve: the start, the two control points, the end.
    static Tween MoveLocalAlong(NodeArg node, const std::array<Vec3, 4>& curve, float seconds);

    /// These move in the world.
    static Tween Move(NodeArg node, Vec3 to, float seconds);
    static Tween MoveY(NodeArg node, float to, float seconds);

    static Tween Scale(NodeArg node, Vec3 to, float seconds);
    /// To (to, to, 1).
    static Tween Scale(NodeArg node, float to, float seconds);
    static Tween ScaleX(NodeArg node, float to, float seconds);
    static Tween ScaleY(NodeArg node, float to, float seconds);

    /// To a local angle about z, the short way round.
    static Tween Rotate(NodeArg node, float toDegrees, float seconds);
    /// The same for all three local angles.
    static Tween Rotate(NodeArg node, Vec3 toDegrees, float seconds);
    /// Through that many degrees about z, however many turns they make.
    static Tween RotateBy(NodeArg node, float degrees, float seconds);

    /// Any other value. `node` is what the tween ends with and is cancelled by.
    static Tween Value(NodeArg node, float from, float to, float seconds, std::function<void(float)> apply);

    /// Stops the node's tweens where they are; those of its children go on.
    static void Cancel(NodeArg node);
    static void CancelAll();
    static bool IsTweening(NodeArg node);

    /// Called by the frame loop.
    static void StepAll(float seconds);

    static constexpr int kForever = -1;

    Tween Ease(Engine::Ease ease) const;
    Tween Overshoot(float overshoot) const;
    Tween Delay(float seconds) const;
    /// Plays that many times in all, jumping back to the start each time.
    Tween Repeat(int times = kForever) const;
    /// Goes there and back that many times.
    Tween PingPong(int times = kForever) const;
    /// Not called when the tween is cancelled.
    Tween OnComplete(std::function<void()> action) const;

    bool IsRunning() const { return static_cast<bool>(_running); }
    void Stop() const;

private:
    friend class RunningTween;
    explicit Tween(Ref<RunningTween> running) : _running(running) {}

    template <class Change>
    Tween With(Change change) const;

    Ref<RunningTween> _running;
};

} // namespace Engine
