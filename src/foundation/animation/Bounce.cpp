/*
 * Both components run a counter through PingPong and ease it into an offset from a fixed base, so
 * errors in position don't build up from frame to frame.
 */
#include "foundation/animation/Bounce.h"

#include "foundation/animation/Mathfx.h"
#include "foundation/animation/PingPong.h"
#include "foundation/util/SceneUtils.h"

namespace Island {

void Bounce::UpdateAnimation()
{
    constexpr float kLowest = -2;
    constexpr float kHighest = 1;
    PingPong(animationCounter, animationDirection, Time::Delta() * speedModifier);
    // The offset eases between 2 units below the base and 1 above, so SetBasePosition has to come
    // first or the node bobs around the origin.
    Owner().SetLocalPosition(basePosition + Vec3(0, Mathfx::EaseInAndOut(kLowest, kHighest, animationCounter), 0));
}

void Bounce::RandomiseAnimationStart()
{
    animationCounter = static_cast<float>(Random::Shared().NextDouble());
    animationDirection = Random::Shared().Next(2) == 0;
}

void Bounce::Activate(bool goSlow)
{
    speedModifier = goSlow ? kSlowSpeed : kSpeed;
    SetEnabled(true);
}

void Bounce::Deactivate()
{
    Owner().SetLocalPosition(basePosition);
    SetEnabled(false);
}

void BounceSolo::Play(float startCounter)
{
    counter = startCounter;
    direction = true;
    play = true;
}

void BounceSolo::Stop(bool resetPosition)
{
    play = false;
    if (resetPosition)
        Utils::SetLocalY(Moved(), BaseY);
}

void BounceSolo::ResetPosition()
{
    // Only the phase restarts; the node itself stays put until an Update that finds play set.
    counter = 0;
    direction = true;
}

void BounceSolo::Update()
{
    if (!play)
        return;
    PingPong(counter, direction, Time::Delta() * BounceSpeed);
    Utils::SetLocalY(Moved(), Mathfx::EaseInAndOut(BaseY, BaseY + BounceHeight, counter));
}

} // namespace Island
