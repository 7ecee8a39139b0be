#pragma once

#include "engine/core/Ref.h"

#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

namespace Engine {

class Component;
class RunningRoutine;

/// What a suspended routine waits for. Made by the functions below, and used as `co_await Seconds(0.5f);`.
class [[nodiscard]] Wait {
public:
    enum class Kind { GameTime, RealTime, EndOfFrame, Condition };

    explicit Wait(Kind kind, float seconds = 0) : For(kind), Duration(seconds) {}
    explicit Wait(std::function<bool()> condition) : For(Kind::Condition), IsOver(std::move(condition)) {}

    Kind For;
    float Duration = 0;
    std::function<bool()> IsOver;
};

/// Game seconds. Always lasts until the next frame at least.
inline Wait Seconds(float seconds)
{
    return Wait(Wait::Kind::GameTime, seconds);
}
inline Wait RealSeconds(float seconds)
{
    return Wait(Wait::Kind::RealTime, seconds);
}
inline Wait NextFrame()
{
    return RealSeconds(0);
}
/// Until everything else of this frame has run.
inline Wait EndOfFrame()
{
    return Wait(Wait::Kind::EndOfFrame);
}
/// Until `condition` holds, tested once a frame. It does not wait when it holds already.
inline Wait Until(std::function<bool()> condition)
{
    return Wait(std::move(condition));
}

/// A started routine. It may be kept after the routine has ended, and another routine may `co_await` it.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(Ref<RunningRoutine> routine) : _routine(routine) {}

    bool IsRunning() const { return static_cast<bool>(_routine); }
    void Stop();

private:
    Ref<RunningRoutine> _routine;
};

/// A timed sequence, written as a coroutine. It does nothing until it is given to Component::StartRoutine or awaited by
/// another routine, of which it then is a part. Take parameters by value: the caller's are gone after the first wait.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    struct Pause : std::suspend_always {
        bool Over;
        bool await_ready() const noexcept { return Over; }
    };

    struct Call : std::suspend_always {
        Frame Callee;
        Frame await_suspend(Frame) const noexcept { return Callee; }
        void await_resume() const;
    };

    struct Return : std::suspend_always {
        std::coroutine_handle<> await_suspend(Frame finished) const noexcept;
    };

    struct promise_type {
        RunningRoutine* Runner = nullptr;
        Frame Caller;
        std::exception_ptr Failure;

        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        Return final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { Failure = std::current_exception(); }

        Pause await_transform(const Wait& wait);
        Pause await_transform(RoutineHandle other);
        Call await_transform(const Routine& callee);
    };

    Routine(Routine&& other) noexcept : _frame(std::exchange(other._frame, nullptr)) {}
    ~Routine();

private:
    friend class RunningRoutine;
    explicit Routine(Frame frame) : _frame(frame) {}

    Frame _frame;
};

/// The scheduler behind Component::StartRoutine, for the scene and the frame loop.
namespace Routines {

RoutineHandle Start(Component& owner, Routine routine);
void StopAllOf(const Component& owner);
void ResumeAfterUpdates();
void ResumeAtEndOfFrame();
void Clear();

} // namespace Routines
} // namespace Engine
