#pragma once

#include <cstdint>

/// The frame's time. Game time runs at the time scale; real time does not.
namespace Engine::Time {

namespace Detail {

struct State {
    float Delta = 0;
    float RealDelta = 0;
    double Now = 0;
    double RealNow = 0;
    std::uint64_t Frame = 0;
    float Scale = 1;
    int TargetFrameRate = 60;
};
inline constinit State state;

} // namespace Detail

/// Game seconds since the previous frame.
inline float Delta()
{
    return Detail::state.Delta;
}
inline float RealDelta()
{
    return Detail::state.RealDelta;
}

/// Game seconds since the start.
inline double Now()
{
    return Detail::state.Now;
}
inline double RealNow()
{
    return Detail::state.RealNow;
}
inline std::uint64_t FrameCount()
{
    return Detail::state.Frame;
}

inline float Scale()
{
    return Detail::state.Scale;
}
inline void SetScale(float scale)
{
    Detail::state.Scale = scale;
}

inline int TargetFrameRate()
{
    return Detail::state.TargetFrameRate;
}
inline void SetTargetFrameRate(int framesPerSecond)
{
    Detail::state.TargetFrameRate = framesPerSecond;
}

/// Called by the frame loop.
inline void BeginFrame(float realSeconds)
{
    Detail::State& state = Detail::state;
    state.RealDelta = realSeconds;
    state.Delta = realSeconds * state.Scale;
    state.RealNow += state.RealDelta;
    state.Now += state.Delta;
    ++state.Frame;
}

} // namespace Engine::Time
