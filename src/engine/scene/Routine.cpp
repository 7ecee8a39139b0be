/*
 * Runs coroutines in step with the frame. Each started routine has a RunningRoutine, which
 * remembers the innermost routine of a chain of calls and what that one waits for. Awaiting a Wait
 * stores it there, awaiting another Routine makes that one the innermost, and finishing hands
 * control back to the caller. Two passes a frame resume what is due, and stopped routines stay in
 * the list until the second pass is over.
 */
#include "engine/scene/Routine.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Component.h"

#include <memory>
#include <vector>

namespace Engine {

/// A started routine with the routines it has called, and what the innermost of them waits for.
/// Stopping only marks it, because it may be running just then; the scheduler deletes it between routines.
class RunningRoutine : public Object {
public:
    RunningRoutine(const Component& owner, Routine routine)
        : Owner(&owner), Innermost(routine._frame), _root(std::move(routine))
    {
        // Awaits inside the coroutine find their way back through this pointer, so it must be set
        // before the first resume.
        Innermost.promise().Runner = this;
    }

    bool IsRunning() const { return Life().IsAlive(); }
    void Stop() { EndLife(); }

    void Await(const Wait& wait)
    {
        _wait = wait;
        _waitFrame = Time::FrameCount();
        _due = wait.Duration + (wait.For == Wait::Kind::GameTime ? Time::Now() : Time::RealNow());
    }

    bool WaitsForEndOfFrame() const { return _wait.For == Wait::Kind::EndOfFrame; }

    bool IsDue() const
    {
        // Summed frame times fall short of a whole number of frames by rounding.
        constexpr double kTolerance = 1e-5;
        // A wait lasts at least until the next frame, even with a duration of 0 or a condition
        // that has come true meanwhile.
        if (_waitFrame == Time::FrameCount())
            return false;
        switch (_wait.For) {
        case Wait::Kind::GameTime: return Time::Now() + kTolerance >= _due;
        case Wait::Kind::RealTime: return Time::RealNow() + kTolerance >= _due;
        case Wait::Kind::Condition: return _wait.IsOver();
        // Left to ResumeAtEndOfFrame, which tests for this kind alone and so can end a wait begun
        // in the same frame.
        case Wait::Kind::EndOfFrame: break;
        }
        return false;
    }

    /// Runs up to the next wait if `isDue` says so. A failure ends the routine.
    template <class Test>
    void ResumeIf(Test isDue)
    {
        try {
            if (!IsRunning() || !std::invoke(isDue, *this))
                return;
            Innermost.resume();
            if (_root._frame.done())
                Stop();
            // Failures of called routines climb from caller to caller, so one that nobody caught
            // shows up in the root.
            if (const std::exception_ptr failure = _root._frame.promise().Failure)
                std::rethrow_exception(failure);
        } catch (const std::exception& failure) {
            Stop();
            ReportFailure(failure.what());
        }
    }

    const Component* Owner;
    Routine::Frame Innermost;

private:
    Routine _root;
    Wait _wait = NextFrame();
    std::uint64_t _waitFrame = 0;
    double _due = 0;
};

void RoutineHandle::Stop()
{
    if (_routine)
        _routine->Stop();
}

Routine::~Routine()
{
    if (_frame)
        _frame.destroy();
}

Routine::Pause Routine::promise_type::await_transform(const Wait& wait)
{
    // A condition that already holds costs no wait. A routine that was stopped while running does
    // not evaluate it but is left waiting, and ResumeIf will not resume it.
    if (wait.IsOver && Runner->IsRunning() && wait.IsOver())
        return {.Over = true};
    Runner->Await(wait);
    return {.Over = false};
}

Routine::Pause Routine::promise_type::await_transform(RoutineHandle other)
{
    return await_transform(Until([other] { return !other.IsRunning(); }));
}

Routine::Call Routine::promise_type::await_transform(const Routine& callee)
{
    // The callee shares the runner, so whatever it waits for holds up the whole chain, and it
    // knows its caller for the way back.
    callee._frame.promise().Runner = Runner;
    callee._frame.promise().Caller = Frame::from_promise(*this);
    Runner->Innermost = callee._frame;
    return {.Callee = callee._frame};
}

void Routine::Call::await_resume() const
{
    // The failure surfaces at the caller's await, where the caller can catch it.
    if (Callee.promise().Failure)
        std::rethrow_exception(Callee.promise().Failure);
}

std::coroutine_handle<> Routine::Return::await_suspend(Frame finished) const noexcept
{
    const promise_type& promise = finished.promise();
    // A failure travels on even when the routine has been stopped, so that it reaches the root and
    // is reported. Without one, a stopped chain goes no further.
    const bool goesOn = promise.Runner->IsRunning() || promise.Failure;
    if (!promise.Caller || !goesOn)
        return std::noop_coroutine();
    return promise.Runner->Innermost = promise.Caller;
}

namespace Routines {
namespace {

/// In the order started.
std::vector<std::unique_ptr<RunningRoutine>>& Running()
{
    static std::vector<std::unique_ptr<RunningRoutine>> running;
    return running;
}

/// Routines started on the way are left for the next pass.
void ResumeWhere(bool (RunningRoutine::*isDue)() const)
{
    auto& running = Running();
    // A resumed routine may start others and make the list reallocate, hence an index and a count
    // taken beforehand. The routines themselves stay put behind their pointers.
    for (std::size_t i = 0, count = running.size(); i < count; ++i)
        running[i]->ResumeIf(isDue);
}

} // namespace

RoutineHandle Start(Component& owner, Routine routine)
{
    RunningRoutine& started = *Running().emplace_back(std::make_unique<RunningRoutine>(owner, std::move(routine)));
    // The first stretch runs at once, inside the call, so the routine may already be over when the
    // handle is returned.
    started.ResumeIf(&RunningRoutine::IsRunning);
    return RoutineHandle(started);
}

void StopAllOf(const Component& owner)
{
    for (const auto& routine : Running()) {
        // Only marked, not erased: this may be called from a routine in the middle of a pass,
        // whose indices must stay valid.
        if (routine->Owner == &owner)
            routine->Stop();
    }
}

void ResumeAfterUpdates()
{
    ResumeWhere(&RunningRoutine::IsDue);
}

void ResumeAtEndOfFrame()
{
    ResumeWhere(&RunningRoutine::WaitsForEndOfFrame);
    // The pass is over and none of its routines is running, so their coroutine frames can be
    // destroyed.
    std::erase_if(Running(), [](const auto& routine) { return !routine->IsRunning(); });
}

void Clear()
{
    Running().clear();
}

} // namespace Routines
} // namespace Engine
