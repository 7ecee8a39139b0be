/*
 * Moves a boat by shifting its hull picture under a node that stays at the mooring. Public calls
 * pick a state and set up its counters, and Update then runs the matching step every frame.
 * Leaving the board differs: a tween carries the whole node away while Update just sways the wake.
 * The entrance and the bob share one counter, which the entrance clears before the bob takes over.
 */
#include "island/actors/RescueBoat.h"

#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Tween.h"
#include "foundation/animation/Mathfx.h"
#include "foundation/animation/PingPong.h"
#include "foundation/display/CameraController.h"
#include "foundation/util/SceneUtils.h"

namespace Island {
namespace {

constexpr Vec3 kMooring{48, 16, -1};
constexpr Vec3 kLuxuryMooring{52, 16, -1};

/// The entrance, in the sprite's local y.
constexpr float startY = -350;
constexpr float endY = 0;
constexpr float kSurgeRippleFactor = 1.75f;
constexpr float kSurgeSeconds = 0.075f;

/// The exit is a short straight run and then a turn to starboard.
constexpr float kExitRate = 0.75f;
constexpr float kExitLength = 160;
constexpr float exitStartingVerticalMovement = 10;
constexpr float exitCircleRadius = 160;

constexpr float kLeavingDistance = 450;
constexpr float kLeavingSeconds = 3;

constexpr float kBobRate = 0.75f;
constexpr float kBobHeight = 4;

/// The ripples sway between these distances from the keel.
constexpr float kRippleNear = 8;
constexpr float kRippleFar = 9;
constexpr float kRippleRate = 6;

} // namespace

// The luxury picture wins over the in-game one. The mooring offset depends on the same flag, so it
// is worked out again here; this call and SetDockedPosition can come in either order.
void RescueBoat::SetIsLuxuryBoat(bool isLuxury)
{
    isLuxuryBoat = isLuxury;
    BoatSprite->SetSprite(isLuxury ? "Boat3" : isInGameBoat ? "Boat2" : "Boat1");
    UpdateDockedPosition();
}

void RescueBoat::SetDockedPosition(Vec3 localPosition)
{
    dockLocalPosition = localPosition;
    UpdateDockedPosition();
}

void RescueBoat::UpdateDockedPosition()
{
    // Zero stands for "no dock yet" and leaves the node where it is, so changing the picture does
    // not move a boat that was placed by ShowOnGameBoard and has no dock.
    if (dockLocalPosition != Vec3(0))
        Owner().SetLocalPosition(dockLocalPosition + (isLuxuryBoat ? kLuxuryMooring : kMooring));
}

// Leaves the state alone. While that is an idling one, the next Update puts the hull back at its
// berth, so PlayEntranceAnimation has to follow before then.
void RescueBoat::MoveToStartPosition()
{
    StopRipples();
    BoatSprite->Owner().SetLocalPosition({0, startY, 0});
}

void RescueBoat::PlayEntranceAnimation(float duration, Ref<CameraController> camera)
{
    CurrentState = AnimationState::Island_Entering;
    cameraController = camera;
    counter = 0;
    // Progress per second: a duration of 4 gives 0.25. The duration must not be zero.
    entranceSpeed = 1 / duration;
    BoatSprite->Owner().SetLocalRotation(0);
    PlayRipples();
}

void RescueBoat::IncreaseEntranceSpeed()
{
    // Progress made so far is kept and the rest takes half as long: at 0.5 of a four-second
    // entrance, two seconds become one. Further calls double the speed again.
    entranceSpeed *= 2;
    StartRoutine(Surge());
}

Routine RescueBoat::Surge()
{
    SetRippleSize(rippleStartSize * kSurgeRippleFactor);
    co_await Seconds(kSurgeSeconds);
    SetRippleSize(rippleStartSize);
}

void RescueBoat::PlayExitAnimation()
{
    CurrentState = AnimationState::Island_Exiting;
    exitCounter = 0;
    // The pivot lies one radius to the right of the hull, at its present height, so an exit begun
    // in mid-bob starts without a jump. This counts on the hull's x being 0, as the entrance and
    // the bob leave it.
    exitPivotPoint = {exitCircleRadius, BoatSprite->Owner().LocalPosition().y, 0};
    PlayRipples();
}

void RescueBoat::ShowOnGameBoard(Vec3 localPosition)
{
    // The last level's boat may still be on its way out.
    Tween::Cancel(this);
    CurrentState = AnimationState::Game_Idling;
    StopRipples();
    Owner().SetLocalPosition(localPosition);
    SetActive(true);
}

void RescueBoat::HideOnGameBoard()
{
    CurrentState = AnimationState::None;
    StopRipples();
    SetActive(false);
}

void RescueBoat::AnimateLeavingGameBoard()
{
    CurrentState = AnimationState::Game_Exiting;
    // A hidden boat takes the new state but gets no wake and no tween.
    if (!ActiveSelf())
        return;
    PlayRipples();
    Tween::MoveLocalX(this, Owner().LocalPosition().x - kLeavingDistance, kLeavingSeconds).Ease(Ease::InCubic);
}

void RescueBoat::Update()
{
    switch (CurrentState) {
    case AnimationState::Island_Entering: UpdateEntrance(); break;
    case AnimationState::Island_Exiting: UpdateExit(); break;
    case AnimationState::Game_Exiting: UpdateRipples(); break;
    case AnimationState::Island_Idling:
    case AnimationState::Game_Idling: UpdateBobbing(); break;
    case AnimationState::None: break;
    }
}

void RescueBoat::UpdateEntrance()
{
    Node& hull = BoatSprite->Owner();
    counter += Time::Delta() * entranceSpeed;
    hull.SetLocalPosition({0, counter < 1 ? Mathfx::EaseEnd(startY, endY, counter) : endY, 0});
    if (counter >= 1) {
        // The bob starts from 0, which is also where the entrance ends, so the hull does not jump.
        // State and wake are settled before the event is raised, so a handler may start the exit
        // without having it overwritten here.
        counter = 0;
        direction = true;
        CurrentState = AnimationState::Island_Idling;
        StopRipples();
        EntranceAnimationFinished.Raise();
    }
    if (cameraController)
        cameraController->Move(hull.WorldPosition().x, hull.WorldPosition().y, false, 1);
    UpdateRipples();
}

void RescueBoat::UpdateExit()
{
    exitCounter += Time::Delta() * kExitRate;
    const float exitDistance = Mathfx::EaseStart(0, kExitLength, exitCounter);
    const float straight = std::min(exitDistance, exitStartingVerticalMovement);
    // Arc length divided by radius gives radians. At the full distance of 160, 10 are straight and
    // 150 / 160 = 0.94 radians, a turn of about 54 degrees.
    const float exitAngle = (exitDistance - straight) / exitCircleRadius;
    const Vec3 fromPivot = exitCircleRadius * Vec3(-std::cos(exitAngle), std::sin(exitAngle), 0);
    BoatSprite->Owner().SetLocalPosition(exitPivotPoint + Vec3(0, straight, 0) + fromPivot);
    BoatSprite->Owner().SetLocalRotation(-Degrees(exitAngle));

    if (exitCounter >= 1) {
        CurrentState = AnimationState::None;
        StopRipples();
    }
    UpdateRipples();
}

void RescueBoat::UpdateBobbing()
{
    PingPong(counter, direction, Time::Delta() * kBobRate);
    BoatSprite->Owner().SetLocalPosition({0, Mathfx::EaseInAndOut(0, kBobHeight, counter), 0});
}

void RescueBoat::UpdateRipples()
{
    rippleCounter += Time::Delta() * kRippleRate;
    if (rippleCounter >= 1) {
        // Keeps the remainder so the sway stays smooth: 1.1 becomes 0.1, and the flipped direction
        // reads it as 0.9.
        rippleCounter -= 1;
        rippleDirection = !rippleDirection;
    }
    const float x = Mathfx::EaseInAndOut(kRippleNear, kRippleFar, rippleDirection ? rippleCounter : 1 - rippleCounter);
    Utils::SetLocalX(Ripple1, -x);
    Utils::SetLocalX(Ripple2, x);
}

void RescueBoat::PlayRipples()
{
    SetRippleSize(rippleStartSize);
    Ripple1->Play();
    Ripple2->Play();
}

void RescueBoat::StopRipples()
{
    Ripple1->Stop();
    Ripple2->Stop();
}

void RescueBoat::SetRippleSize(float size)
{
    Ripple1->Settings.Size = Ripple2->Settings.Size = size;
}

} // namespace Island
