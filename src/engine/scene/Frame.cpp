/*
 * Advances the game by one frame in a fixed order, from the clocks to the routines that wait for
 * its end. Destroyed nodes are freed last, when the callbacks that may have destroyed themselves
 * have returned.
 */
#include "engine/scene/Frame.h"

#include "engine/audio/Audio.h"
#include "engine/core/Clock.h"
#include "engine/core/Dispatcher.h"
#include "engine/core/Time.h"
#include "engine/input/Button.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneState.h"
#include "engine/scene/Tween.h"

namespace Engine::Frame {

void Step(float realSeconds)
{
    SceneState& scene = SceneState::Get();

    Time::BeginFrame(realSeconds);
    Audio::Update(realSeconds);
    Clock::FramePassed(realSeconds);
    Dispatcher::RunDue();
    // Components enabled by posted work get their Start before this frame's updates.
    scene.RunStarts();

    Input::BeginFrame();
    Button::HandlePointer();
    scene.RunUpdates();
    Routines::ResumeAfterUpdates();
    Tween::StepAll(Time::Delta());
    // What the frame has switched on starts before it is first drawn.
    scene.RunStarts();

    Routines::ResumeAtEndOfFrame();
    scene.FreeBuried();
}

} // namespace Engine::Frame
