/*
 * A reading is a base plus a shift. The base is the device's clock, or a frozen instant once the
 * clock is manual; setting and advancing change only the shift.
 */
#include "engine/core/Clock.h"

#include <chrono>

namespace Engine::Clock {
namespace {

constinit std::optional<DateTime> stoppedAt;
constinit TimeSpan shift;

DateTime DeviceTime()
{
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, TimeSpan::TicksPerSecond>>;
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return DateTime::UnixEpoch() + TimeSpan(std::chrono::duration_cast<Ticks>(sinceEpoch).count());
}

DateTime UnshiftedTime()
{
    return stoppedAt ? *stoppedAt : DeviceTime();
}

} // namespace

DateTime UtcNow()
{
    return UnshiftedTime() + shift;
}

DateTime Now()
{
    return UtcNow().ToLocalTime();
}

void Set(DateTime time)
{
    shift = time.ToUniversalTime() - UnshiftedTime();
}

void MakeManual()
{
    // The shift stays as it was, so the reading does not jump when the clock turns manual, and a
    // second call changes nothing.
    stoppedAt = UnshiftedTime();
}

void Advance(double seconds)
{
    shift += TimeSpan::FromSeconds(seconds);
}

void FramePassed(float realSeconds)
{
    if (stoppedAt)
        Advance(realSeconds);
}

void Reset()
{
    stoppedAt.reset();
    shift = {};
}

} // namespace Engine::Clock
