/*
 * Drives the game frame by frame: the input helpers feed a touch or a key and then call StepFrame,
 * through which their frames pass. StepFrame runs the installed stepper or the default step, then
 * throws if a failure was reported, and last calls the watcher. The stepper, the watcher and the
 * failure count are state of the whole process and last from one call to the next.
 * CollectReportedFailures has to run first, as its handler is what raises that count.
 */
#include "dev/Player.h"

#include "dev/Survey.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/scene/Frame.h"
#include "engine/scene/Scene.h"
#include "engine/storage/Preferences.h"

namespace Dev {

using namespace Engine;

namespace {

constexpr int kFinger = 0;
constexpr int kDragFrames = 12;
/// Longer than the pause that the game keeps between two presses.
constexpr float kAfterPressSeconds = 0.12f;
/// Pixels per frame below which a button counts as standing; one that bobs is slower.
constexpr float kRestingSpeed = 0.75f;

int reportedFailures = 0;
std::function<void()> frameStepper;
std::function<void()> watcher;

} // namespace

void CollectReportedFailures()
{
    SetFailureHandler([](std::string_view what) {
        Log(fmt::format("failure: {}", what));
        ++reportedFailures;
    });
}

void ThrowIfFailureWasReported()
{
    // The count is cleared before the throw, so that one batch of failures is thrown once and a
    // caller that catches it can go on.
    if (const int count = std::exchange(reportedFailures, 0))
        throw Failure(fmt::format("the game reported {} failure{}", count, count == 1 ? "" : "s"));
}

namespace Player {

void SetFrameStepper(std::function<void()> step)
{
    frameStepper = std::move(step);
}

void SetWatcher(std::function<void()> look)
{
    watcher = std::move(look);
}

void StepFrame()
{
    if (frameStepper) {
        frameStepper();
    } else {
        // Headless, the disk keeps up with the frames, so that a run plays the same way each time.
        Preferences::WaitForWrites();
        Frame::Step();
    }
    // Checked before the watcher looks, so a frame in which the game failed is not surveyed.
    ThrowIfFailureWasReported();
    if (watcher)
        watcher();
}

void Wait(float seconds)
{
    // Even a wait of 0 seconds steps one frame.
    for (int frames = std::max(1, RoundToInt(seconds / Frame::kFixedStep)); frames > 0; --frames)
        StepFrame();
}

bool WaitUntil(const std::function<bool()>& condition, float seconds)
{
    // The condition is tested before each step and once more after the last: one that holds
    // already costs no frame, and with 0 seconds it is tested once without a step.
    for (int frames = RoundToInt(seconds / Frame::kFixedStep); !condition(); --frames) {
        if (frames <= 0)
            return false;
        StepFrame();
    }
    return true;
}

void Tap(Vec2 pixel)
{
    Input::Feed::TouchDown(kFinger, pixel);
    StepFrame();
    StepFrame();
    Input::Feed::TouchUp(kFinger, pixel);
    StepFrame();
}

void Drag(Vec2 from, Vec2 to)
{
    Input::Feed::TouchDown(kFinger, from);
    StepFrame();
    // Counting from 1 to kDragFrames makes the last move land exactly on `to` before the finger
    // lifts there.
    for (int frame = 1; frame <= kDragFrames; ++frame) {
        Input::Feed::TouchMove(kFinger, Lerp(from, to, static_cast<float>(frame) / kDragFrames));
        StepFrame();
    }
    Input::Feed::TouchUp(kFinger, to);
    StepFrame();
}

void PressKey(Key key)
{
    Input::Feed::KeyDown(key);
    StepFrame();
    Input::Feed::KeyUp(key);
    StepFrame();
}

void Press(const std::string& buttonName)
{
    std::optional<Vec2> place;
    const bool resting = WaitUntil([&] {
        // Compares the button's place with that of the frame before. The first look has nothing to
        // compare with, so at least one frame passes, and a button that vanishes in between starts
        // the comparison afresh.
        const std::optional<Vec2> before = std::exchange(place, Survey::FindButton(buttonName));
        return place && before && glm::distance(*place, *before) < kRestingSpeed;
    });
    if (!resting || !place)
        throw Failure(
            fmt::format("{} cannot be pressed; these can: {}", buttonName, fmt::join(Survey::PressableButtons(), " ")));
    Tap(*place);
    // Without this wait, a press that follows at once would fall into the game's pause between
    // presses.
    Wait(kAfterPressSeconds);
}

void GoAway(double seconds)
{
    // Focus goes before the pause and comes back after it, and the clock jumps while the game is
    // paused, so that the game finds the whole absence on its return.
    Scene::NotifyFocus(false);
    Scene::NotifyPause(true);
    Clock::Advance(seconds);
    Scene::NotifyPause(false);
    Scene::NotifyFocus(true);
    StepFrame();
}

} // namespace Player
} // namespace Dev
