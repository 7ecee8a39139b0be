/*
 * Moves a cloud round its place by swinging two counters between 0 and 1, one for each axis, half
 * a swing apart.
 */
#include "level/layers/TileFog.h"

#include "foundation/animation/Mathfx.h"
#include "foundation/animation/PingPong.h"
#include "foundation/util/SceneUtils.h"

#include <tuple>

namespace Island {

void TileFog::Start()
{
    constexpr std::tuple<float, float, bool, bool> kQuarters[] = {
        {0.5f, 0, true, true}, {1, 0.5f, true, true}, {0.5f, 1, false, true}, {0, 0.5f, false, false}};
    // Any other number leaves both counters equal, and the cloud then drifts along a diagonal. At
    // 0.15 a second, a quarter takes about 3.3 seconds.
    if (startNumber >= 1 && startNumber <= std::ssize(kQuarters))
        std::tie(counterX, counterY, directionX, directionY) = kQuarters[startNumber - 1];
}

void TileFog::Update()
{
    PingPong(counterX, directionX, Time::Delta() * Speed);
    PingPong(counterY, directionY, Time::Delta() * Speed);
    Utils::SetLocalXY(CloudSprite, Mathfx::EaseInAndOut(-radius, radius, counterX),
                      Mathfx::EaseInAndOut(-radius, radius, counterY));
}

} // namespace Island
