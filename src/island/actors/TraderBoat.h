#pragma once

#include "foundation/Prelude.h"

namespace Engine {
class ParticleSystem;
class Sprite;
} // namespace Engine

namespace Island {

class BounceSolo;
class OutlinedText;
class TimeRemainingLabel;

/// The diamond trader's boat. It advertises the shop's offers, and once hired shows whether a delivery is waiting.
class TraderBoat : public Component {
public:
    void RefreshBoat(bool allowEntrance);
    /// A boat that is there already fades away first.
    void ShowEnterAnimation_AllowFadeOut();
    void Hide() { SetActive(false); }
    void HandleDiamondsCollected();
    bool IsDiamondBubbleActive() const { return Bubble->ActiveSelf(); }
    /// Shows for a moment how long the next delivery will be.
    void ShowTimerBubble();

    Ref<Sprite> BoatSprite;
    Ref<Sprite> RopeSprite;
    Ref<Sprite> BargeSprite;
    Ref<ParticleSystem> Ripples;
    Ref<Node> Bubble;
    Ref<BounceSolo> BounceScript1;
    Ref<BounceSolo> BounceScript2;
    Ref<BounceSolo> BounceScriptBarge;
    Ref<BounceSolo> BounceScriptRopes;
    /// Never seen: it only tells when the next delivery is due.
    Ref<TimeRemainingLabel> InvisibleTimer;
    Ref<Sprite> TimerBubble;
    Ref<Sprite> TimerIcon;
    Ref<OutlinedText> TimerLabel;

protected:
    void Awake() override;

private:
    Routine ShowEnterAnimation(bool fadeOutFirst);
    void ShowDocked();
    void StopMoving();
    void Fade(float from, float to, float seconds);
    void RefreshSprites();
    void RefreshBubble(bool forceOff);
};

Ref<TraderBoat> BuildTraderBoat(Node& parent);

} // namespace Island
