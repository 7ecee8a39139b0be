#pragma once

#include "foundation/Prelude.h"

namespace Engine {
class ParticleSystem;
class SlicedSprite;
class Sprite;
} // namespace Engine

namespace Island {

class OutlinedText;
struct EventReward;

/// Draws one prize of an event, or a tick once it is won.
class EventRewardIcon : public Component {
public:
    /// Without a reward it shows nothing.
    void Setup(const EventReward* reward, bool complete, bool isProgressBarIcon);

    Ref<ParticleSystem> Sparkles;
    Ref<Sprite> UISprite;
    Ref<Sprite> ItemIcon;
    Ref<OutlinedText> ItemCount;
    Ref<Sprite> DetailSprite1;
    Ref<Sprite> DetailSprite2;
    /// Its parent is the picture of the diamonds.
    Ref<OutlinedText> DiamondCount;

private:
    void ShowDecoration(const EventReward& reward, bool isProgressBarIcon);
    void ShowPowerUp(const EventReward& reward);
    void ShowSparkles(bool show);
};

/// One row of the event's list of tiers.
class EventRewardCard : public Component {
public:
    void Setup(int tierNumber, bool isComplete, bool isLocked);

    Ref<SlicedSprite> RewardBackground;
    Ref<Sprite> RewardTierBackground;
    Ref<Sprite> Connector;
    Ref<OutlinedText> TierNumberLabel;
    Ref<OutlinedText> RequirementLabel;
    Ref<Sprite> RequirementIcon;
    Ref<Sprite> LockIcon;
    Ref<EventRewardIcon> RewardIcon;
};

/// The running event's reward for that tier, or null.
const EventReward* ActiveEventReward(int tier);

Ref<EventRewardCard> BuildEventRewardCard(Node& parent);

} // namespace Island
