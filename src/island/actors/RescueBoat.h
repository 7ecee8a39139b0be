#pragma once

#include "engine/core/Enum.h"
#include "foundation/Prelude.h"

namespace Engine {
class ParticleSystem;
class Sprite;
} // namespace Engine

namespace Island {

class CameraController;

/// The boat that carries rescued survivors: one sails to the island's dock, and one waits beside some boards.
class RescueBoat : public Component {
public:
    ENGINE_NESTED_ENUM(AnimationState, None, Island_Entering, Island_Exiting, Island_Idling, Game_Exiting, Game_Idling);

    bool IsLuxuryBoat() const { return isLuxuryBoat; }
    void SetIsLuxuryBoat(bool isLuxury);

    // At the island

    /// Moors the boat beside the dock cell that lies at this local position.
    void SetDockedPosition(Vec3 localPosition);
    void MoveToStartPosition();
    /// A camera, if one is given, follows the boat until it is released.
    void PlayEntranceAnimation(float duration, Ref<CameraController> camera);
    bool CanBeSpedUp() const { return CurrentState == AnimationState::Island_Entering; }
    void IncreaseEntranceSpeed();
    void ReleaseCamera() { cameraController = {}; }
    void PlayExitAnimation();

    // Beside the board

    void ShowOnGameBoard(Vec3 localPosition);
    void HideOnGameBoard();
    void AnimateLeavingGameBoard();

    /// The part that sails and bobs; passengers are put under it.
    Ref<Sprite> BoatSprite;
    /// The left and the right half of the wake.
    Ref<ParticleSystem> Ripple1;
    Ref<ParticleSystem> Ripple2;

    AnimationState CurrentState = AnimationState::Island_Idling;
    bool isInGameBoat = false;
    Event<> EntranceAnimationFinished;
    Ref<CameraController> cameraController;

    static constexpr float rippleStartSize = 25;

protected:
    void Update() override;

private:
    void UpdateDockedPosition();
    void UpdateEntrance();
    void UpdateExit();
    void UpdateBobbing();
    void UpdateRipples();
    void PlayRipples();
    void StopRipples();
    void SetRippleSize(float size);
    Routine Surge();

    bool isLuxuryBoat = false;
    /// Zero until there is a dock.
    Vec3 dockLocalPosition{0};
    /// Of the entrance or of a bob, from 0 to 1.
    float counter = 0;
    float entranceSpeed = 0.25f;
    /// Whether the boat bobs upwards.
    bool direction = true;
    float exitCounter = 0;
    Vec3 exitPivotPoint{0};
    float rippleCounter = 0;
    bool rippleDirection = true;
};

/// Seen from above with its bow up.
Ref<RescueBoat> BuildIslandRescueBoat(Node& parent);
/// Seen from the side with its bow to the left, and hidden until a level shows it.
Ref<RescueBoat> BuildBoardRescueBoat(Node& parent);

} // namespace Island
