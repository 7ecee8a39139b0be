#pragma once

#include "foundation/Prelude.h"

namespace Engine {
class ParticleSystem;
class Sprite;
} // namespace Engine

namespace Island {

class TutorialHand;

/// The balloon that circles the island with a gift of diamonds, and drifts away once it has been taken.
class HotAirBalloon : public Component {
public:
    /// Whether it is shown. An offer that has been passed over too often is recorded as such instead.
    bool ShowIfAllowed(bool isAppOpen);
    Routine StartShowingDiamondBubble_Delayed(float delay);
    void ShowEmpty();
    void StopShowingTutorialHand();
    void Hide();
    bool IsActive() const { return ActiveSelf(); }

    /// The part that bobs.
    Ref<Node> BalloonParent;
    Ref<Sprite> Balloon;
    Ref<Sprite> BalloonBack;
    Ref<Sprite> BalloonShadow;
    Ref<Sprite> Character;
    Ref<Sprite> Diamonds;
    Ref<ParticleSystem> Sparkles;
    Ref<Sprite> DiamondBubble;
    Ref<Sprite> DiamondBubbleIcon;
    Ref<Island::TutorialHand> TutorialHand;
    bool HasDiamonds = false;

protected:
    void Awake() override;
    void Update() override;

private:
    void ShowHoldingDiamonds(bool isAppFirstOpen);
    void SetCargo(bool diamonds);
    void SetAlpha(float alpha);
    void ShowDiamondBubble();
    void HideDiamondBubble(bool animate);
    void PlaceOnCircle();
    /// How far the circle's middle comes down, and how much narrower it is, to clear an event's widget: it eases in and
    /// out as the widget comes and goes.
    void FollowEventWidget(float maxStep);
    void Bob();
    void Fly();
    void PacePilot();
    void StepFade();
    void StepBubble();

    /// In degrees.
    float CurrentAngle = 0;
    float circleDrop = 0;
    /// The way it drifts once it is empty.
    Vec2 straightVector{0};
    float bobCounter = 0;
    bool bobDirection = true;

    bool showBubble = false;
    float showBubbleCounter = 0;
    float showBubbleWaitCounter = 0;
    int showTutorialHandCounter = 0;

    float loiterCounter = 0;
    float loiterWaitCounter = 0;
    float loiterPositionYOffset = 0;

    float fadeWaitCounter = 0;
    float fadeAlpha = 1;
};

Ref<HotAirBalloon> BuildHotAirBalloon(Node& parent);

} // namespace Island
