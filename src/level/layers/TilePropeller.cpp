/*
 * Turns the blades in every frame, and on request plays a burst in which they speed up and slow
 * down again while a wake fades in and out. The blades are driven from `Update`, the wake by
 * fades, tweens and routines that run by themselves. A new burst therefore clears the old wake
 * first.
 */
#include "level/layers/TilePropeller.h"

#include "engine/render/Sprite.h"
#include "engine/scene/Tween.h"
#include "foundation/animation/LeanFade.h"
#include "foundation/animation/Mathfx.h"

namespace Island {
namespace {

/// Of the spin-up, and again of the spin-down.
constexpr float kPhaseSeconds = 0.5f;
constexpr float kFadeInSeconds = 0.2f;
constexpr float kFadeOutSeconds = 0.7f;

// Points to members, so one table serves every motor. Zero degrees means that the part does not
// turn.
struct WakePart {
    Ref<Sprite> TilePropeller::*Picture;
    float FadeOutDelay;
    float Degrees = 0;
    float TurnSeconds = 0;
};

// Delays count from the start of the burst and exceed the fade-in of 0.2 seconds. The first swirl
// is gone at 0.5 + 0.7 = 1.2 seconds, just before its turn ends at 1.3.
constexpr WakePart kWake[] = {
    {&TilePropeller::WaterLines, 0.4f},
    {&TilePropeller::WaterSwirl1, 0.5f, -540, 1.3f},
    {&TilePropeller::WaterSwirl2, 0.6f, -960, 1.4f},
};

} // namespace

void TilePropeller::Activate()
{
    SetActive(true);
    moving = false;
    ClearWake();
}

void TilePropeller::Deactivate()
{
    SetActive(false);
}

void TilePropeller::ClearWake()
{
    // Otherwise a delayed fade-out from the last burst could cut into the next one.
    StopAllRoutines();
    for (const WakePart& part : kWake) {
        Sprite& picture = *(this->*part.Picture);
        LeanFade::RemoveAllFadesForGameObject(picture);
        Tween::Cancel(picture);
        picture.SetAlpha(0);
        picture.Owner().SetLocalRotation(0);
    }
}

void TilePropeller::Animate()
{
    moving = spinningUp = true;
    counter = 0;
    // Must precede the loop below, whose fades and turns it would cancel.
    ClearWake();
    for (const WakePart& part : kWake) {
        const Ref<Sprite>& picture = this->*part.Picture;
        LeanFade::Fade(picture, 0, 1, kFadeInSeconds);
        StartRoutine(LeanFade::FadeWithDelay(picture, 1, 0, kFadeOutSeconds, part.FadeOutDelay));
        if (part.Degrees != 0)
            Tween::RotateBy(picture, part.Degrees, part.TurnSeconds).Ease(Ease::InOutSine);
    }
}

void TilePropeller::Update()
{
    const float speed = moving ? AdvanceBurst() : Speed_Base;
    Propeller->SetLocalRotation(Propeller->LocalRotation() - speed * Time::Delta());
}

/// Returns the speed.
float TilePropeller::AdvanceBurst()
{
    // The cap lets the counter reach exactly 1, which the test below relies on.
    counter = std::min(counter + Time::Delta() / kPhaseSeconds, 1.0f);
    const float speed = Mathfx::EaseInAndOut(Speed_Base, Speed_Max, spinningUp ? counter : 1 - counter);
    if (counter == 1) {
        // After the spin-up this keeps `moving` true and turns to the spin-down; after the
        // spin-down it ends the burst.
        moving = std::exchange(spinningUp, false);
        counter = 0;
    }
    return speed;
}

} // namespace Island
