/*
 * Each component advances its own motion by frame time, so its pace doesn't depend on the frame
 * rate.
 */
#include "foundation/animation/IdleMotion.h"

#include "foundation/animation/Mathfx.h"
#include "foundation/animation/PingPong.h"

namespace Island {

void Pulse::Deactivate()
{
    SetEnabled(false);
    // The counter keeps its place, so a later Activate resumes mid-swing; Reset starts over from
    // MinScale.
    Owner().SetLocalScale(1);
}

void Pulse::Reset()
{
    scaleCounter = 0;
    direction = true;
    UpdateScale();
}

void Pulse::UpdateScale()
{
    Owner().SetLocalScale(Mathfx::EaseInAndOut(MinScale, MAXScale, scaleCounter));
}

void Pulse::Update()
{
    if (waitCounter > 0) {
        waitCounter -= Time::Delta();
        return;
    }
    PingPong(scaleCounter, direction, Time::Delta() * CycleMultiplier);
    UpdateScale();
}

void Rotate::Update()
{
    // At Speed 0.5, a frame of 0.1 seconds turns the node 18 degrees.
    const float degrees = Time::Delta() * Speed * 360;
    Owner().SetLocalRotation(Owner().LocalRotation() + (Clockwise ? -degrees : degrees));
}

void Animation_GentleRotate::Update()
{
    PingPong(counter, direction, Time::Delta() * speed);
    Owner().SetLocalRotation(Mathfx::EaseInAndOut(min_rotate, max_rotate, counter));
}

} // namespace Island
