/*
 * Runs timed changes of node values. Each static function of Tween hands RunningTween::Start a
 * starter, which reads the start value once the delay is over and returns the setter used from
 * then on. StepAll advances the tweens in the order in which they were started and afterwards
 * removes those that have ended. A Tween is only a weak handle to an entry of that list, and its
 * chained settings act on the running tween.
 */
#include "engine/scene/Tween.h"

#include "engine/core/Log.h"

namespace Engine {

/// One tween's settings and progress.
class RunningTween : public Object {
public:
    /// Gives the node the value for a progress, which may overshoot 0..1.
    using Setter = std::function<void(Node&, float)>;
    /// Reads the start value when the delay is over.
    using Starter = std::function<Setter(Node&)>;

    static std::vector<std::unique_ptr<RunningTween>>& All()
    {
        static std::vector<std::unique_ptr<RunningTween>> all;
        return all;
    }

    static Tween Start(NodeArg node, float seconds, Starter starter)
    {
        // The list holds pointers, so this reference and the handle stay good when the vector
        // grows.
        RunningTween& tween = *All().emplace_back(std::make_unique<RunningTween>());
        tween.Target = *node;
        tween._duration = seconds;
        tween._starter = std::move(starter);
        return Tween(tween);
    }

    // Also false once the node is gone, so the tween is then removed without its completion being
    // called.
    bool IsRunning() const { return Life().IsAlive() && Target; }
    void Stop() { EndLife(); }

    void Step(float seconds)
    {
        // Time counts from the start and includes the delay, so Delay can still be chained after
        // Start.
        _elapsed += seconds;
        const float played = _elapsed - Delay;
        if (played < 0)
            return;
        // Made before the test for the end, because Finish needs a setter even when the duration
        // is zero or the first step passes the end.
        if (!_setter)
            _setter = _starter(*Target);

        // Summed frame times fall short of a whole number of frames by rounding.
        constexpr float kTolerance = 1e-5f;
        // With a duration of 0.5 and two passes, the tween ends at 0.99999 played seconds or more.
        // A duration of zero ends at once, even when repeated forever, and so does not reach the
        // divisions below.
        if (_duration <= 0 || (Passes != Tween::kForever && played + kTolerance >= _duration * Passes))
            return Finish();

        // With a duration of 0.5, 0.8 played seconds are 1.6 passes: pass 1 at t = 0.6. If the
        // tween comes back, odd passes run in reverse, so the curve gets 0.4.
        const float pass = std::floor(played / _duration);
        const float t = played / _duration - pass;
        const bool returning = ComesBack && std::fmod(pass, 2.0f) == 1;
        _setter(*Target, Eased(Curve, returning ? 1 - t : t, Overshoot));
    }

    Ref<Node> Target;
    Ease Curve = Ease::Linear;
    float Overshoot = 1;
    float Delay = 0;
    int Passes = 1;
    bool ComesBack = false;
    std::function<void()> Completed;

private:
    void Finish()
    {
        // Ended before the completion runs, so that IsTweening no longer counts this tween there,
        // and a completion that throws cannot make it run twice.
        Stop();
        // The plain end value, not the eased one, so that neither rounding nor the curve leaves
        // the node slightly off. A tween that comes back ends where it began.
        _setter(*Target, ComesBack ? 0 : 1);
        if (Completed)
            Completed();
    }

    float _duration = 0;
    double _elapsed = 0;
    Starter _starter;
    Setter _setter;
};

namespace {

// A getter and setter pair of Node, so that the helpers below serve position and scale alike.
struct Property {
    Vec3 (Node::*Get)() const;
    void (Node::*Set)(Vec3);
};
constexpr Property kLocalPosition{&Node::LocalPosition, &Node::SetLocalPosition};
constexpr Property kWorldPosition{&Node::WorldPosition, &Node::SetWorldPosition};
constexpr Property kScale{&Node::LocalScale, &Node::SetLocalScale};

enum Axis { X, Y, Z };

/// Unclamped, and exact at both ends.
template <class T>
T Blend(T from, T to, float t)
{
    // With large and small values mixed, from + (to - from) may round to something other than
    // `to`. Overshoot passes through: from 0 to 10, a t of 1.1 gives 11.
    return t == 1 ? to : from + (to - from) * t;
}

Tween StartWhole(NodeArg target, Property property, Vec3 to, float seconds)
{
    return RunningTween::Start(target, seconds, [=](Node& first) {
        // `from` is read when the starter runs, that is after the delay, and then stays fixed for
        // all passes.
        return [=, from = (first.*property.Get)()](Node& node, float t) { (node.*property.Set)(Blend(from, to, t)); };
    });
}

Tween StartAxis(NodeArg target, Property property, Axis axis, float to, float seconds)
{
    return RunningTween::Start(target, seconds, [=](Node& first) {
        return [=, from = (first.*property.Get)()[axis]](Node& node, float t) {
            // The other two axes are read afresh at each step, so tweens of x and y can run on one
            // node together.
            Vec3 value = (node.*property.Get)();
            value[axis] = Blend(from, to, t);
            (node.*property.Set)(value);
        };
    });
}

Tween StartCurve(NodeArg target, Property property, const std::array<Vec3, 4>& p, float seconds)
{
    // The node's own position is not read: the first step puts it on the curve, near p[0]. The
    // four weights add up to 1; at t = 0.5 they are 1/8, 3/8, 3/8 and 1/8.
    return RunningTween::Start(target, seconds, [=](Node&) {
        return [=](Node& node, float t) {
            const float u = 1 - t;
            (node.*property.Set)(p[0] * (u * u * u) + p[1] * (3 * u * u * t) + p[2] * (3 * u * t * t) +
                                 p[3] * (t * t * t));
        };
    });
}

/// The angle equal to `from` that is nearest to `to`.
float NearestTurn(float from, float to)
{
    // The remainder lies within -180..180. From 350 to 10 the difference is -340 and its remainder
    // 20, so the start becomes -10 and the node turns 20 degrees forwards instead of 340 back.
    return to - std::remainder(to - from, 360.0f);
}

} // namespace

Tween Tween::MoveLocal(NodeArg node, Vec3 to, float seconds)
{
    return StartWhole(node, kLocalPosition, to, seconds);
}

Tween Tween::MoveLocalX(NodeArg node, float to, float seconds)
{
    return StartAxis(node, kLocalPosition, X, to, seconds);
}

Tween Tween::MoveLocalY(NodeArg node, float to, float seconds)
{
    return StartAxis(node, kLocalPosition, Y, to, seconds);
}

Tween Tween::MoveLocalZ(NodeArg node, float to, float seconds)
{
    return StartAxis(node, kLocalPosition, Z, to, seconds);
}

Tween Tween::MoveLocalAlong(NodeArg node, const std::array<Vec3, 4>& curve, float seconds)
{
    return StartCurve(node, kLocalPosition, curve, seconds);
}

Tween Tween::Move(NodeArg node, Vec3 to, float seconds)
{
    return StartWhole(node, kWorldPosition, to, seconds);
}

Tween Tween::MoveY(NodeArg node, float to, float seconds)
{
    return StartAxis(node, kWorldPosition, Y, to, seconds);
}

Tween Tween::Scale(NodeArg node, Vec3 to, float seconds)
{
    return StartWhole(node, kScale, to, seconds);
}

Tween Tween::Scale(NodeArg node, float to, float seconds)
{
    return Scale(node, {to, to, 1}, seconds);
}

Tween Tween::ScaleX(NodeArg node, float to, float seconds)
{
    return StartAxis(node, kScale, X, to, seconds);
}

Tween Tween::ScaleY(NodeArg node, float to, float seconds)
{
    return StartAxis(node, kScale, Y, to, seconds);
}

Tween Tween::Rotate(NodeArg target, float to, float seconds)
{
    return RunningTween::Start(target, seconds, [to](Node& first) {
        return [to, from = NearestTurn(first.LocalRotation(), to)](Node& node, float t) {
            node.SetLocalRotation(Blend(from, to, t));
        };
    });
}

Tween Tween::Rotate(NodeArg target, Vec3 to, float seconds)
{
    return RunningTween::Start(target, seconds, [to](Node& first) {
        const Vec3 now = first.LocalAngles();
        // Each angle takes its own short way, independently of the other two.
        const Vec3 from{NearestTurn(now.x, to.x), NearestTurn(now.y, to.y), NearestTurn(now.z, to.z)};
        return [from, to](Node& node, float t) { node.SetLocalAngles(Blend(from, to, t)); };
    });
}

Tween Tween::RotateBy(NodeArg target, float degrees, float seconds)
{
    return RunningTween::Start(target, seconds, [degrees](Node& first) {
        // No NearestTurn here, so 720 degrees make two full turns.
        return
            [degrees, from = first.LocalRotation()](Node& node, float t) { node.SetLocalRotation(from + degrees * t); };
    });
}

Tween Tween::Value(NodeArg target, float from, float to, float seconds, std::function<void(float)> apply)
{
    // The node is not touched; it only decides how long the tween lives and what Cancel finds.
    return RunningTween::Start(target, seconds,
                               [=](Node&) { return [=](Node&, float t) { apply(Blend(from, to, t)); }; });
}

void Tween::Cancel(NodeArg node)
{
    for (const auto& tween : RunningTween::All()) {
        // Stopping only marks the tween, and StepAll removes it later. The list keeps its shape,
        // so a completion may cancel tweens while StepAll walks over it.
        if (tween->Target == &*node)
            tween->Stop();
    }
}

void Tween::CancelAll()
{
    for (const auto& tween : RunningTween::All())
        tween->Stop();
}

bool Tween::IsTweening(NodeArg node)
{
    return std::ranges::any_of(RunningTween::All(),
                               [&](const auto& tween) { return tween->IsRunning() && tween->Target == &*node; });
}

void Tween::StepAll(float seconds)
{
    // Tweens started by a completion wait for the next frame.
    auto& all = RunningTween::All();
    // Goes by index up to the old count, as a completion may add tweens and so move the vector's
    // storage.
    for (std::size_t i = 0, count = all.size(); i < count; ++i) {
        // Tested for each tween in turn, since an earlier step may have stopped a later one.
        if (all[i]->IsRunning())
            Guarded([&] { all[i]->Step(seconds); });
    }
    // Keeps the order of the rest, on which it depends that the later of two tweens on one value
    // wins.
    std::erase_if(all, [](const auto& tween) { return !tween->IsRunning(); });
}

template <class Change>
Tween Tween::With(Change change) const
{
    // An empty handle, or one whose tween has ended, ignores the change, so chains and late calls
    // need no test.
    if (_running)
        change(*_running);
    return *this;
}

Tween Tween::Ease(Engine::Ease ease) const
{
    return With([&](RunningTween& tween) { tween.Curve = ease; });
}

Tween Tween::Overshoot(float overshoot) const
{
    return With([&](RunningTween& tween) { tween.Overshoot = overshoot; });
}

Tween Tween::Delay(float seconds) const
{
    return With([&](RunningTween& tween) { tween.Delay = seconds; });
}

Tween Tween::Repeat(int times) const
{
    return With([&](RunningTween& tween) { tween.Passes = times; });
}

Tween Tween::PingPong(int times) const
{
    // There and back are two passes, so 3 times become 6. kForever is passed on undoubled, since
    // Step would take -2 for a finite count and end at once.
    return Repeat(times == kForever ? kForever : 2 * times).With([](RunningTween& tween) { tween.ComesBack = true; });
}

Tween Tween::OnComplete(std::function<void()> action) const
{
    // Replaces an earlier action; a tween holds just one.
    return With([&](RunningTween& tween) { tween.Completed = std::move(action); });
}

void Tween::Stop() const
{
    With([](RunningTween& tween) { tween.Stop(); });
}

} // namespace Engine
