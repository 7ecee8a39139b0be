#pragma once

#include "foundation/Prelude.h"

namespace Engine {
class SlicedSprite;
class Sprite;
} // namespace Engine

namespace Island {

class EventRewardIcon;
class OutlinedText;

/// Shows the points inside the tier that is being filled, and pours new points in, one tier at a time.
class EventProgressBar : public Component {
public:
    /// In atlas pixels.
    static constexpr float MIN_BAR_LENGTH = 64;
    static constexpr float MAX_BAR_LENGTH = 800;

    void Setup(float progress);
    /// Both answer whether there is anything to fill.
    bool AnimateToNextReward(float endProgress, int totalNewProgress);
    bool ContinueAnimation(float waitTime);

    /// With the tier. The bar then waits for ContinueAnimation.
    Event<int> RewardCompleted;
    Event<> AnimationCompleted;

    Ref<SlicedSprite> ProgressBar;
    Ref<OutlinedText> ProgressLabel;
    Ref<Sprite> EventIcon;
    Ref<EventRewardIcon> RewardIcon;
    // A bar may do without these three, and one that shows its points beside the event's icon without the sprite.
    Ref<Node> BonusAwardParent;
    Ref<Sprite> BonusAwardSprite;
    Ref<OutlinedText> BonusAwardLabel;

protected:
    void Update() override;

private:
    void SetCurrentRewardTier(float progress);
    void UpdateForCurrentValues();
    void SetBarLength(float fraction);
    void StartFilling(float seconds);
    void Fill();
    void ShowBonusCount(int amount);

    int currentRewardTier = 0;
    float currentProgress = 0;
    float previousRequirement = 0;
    float currentRequirement = 0;

    bool animate = false;
    float animate_progressEnd = 0;
    float animate_waitCounter = 0;
    /// Points per second.
    float animateSpeed = 1;
    int progressCountToShow = 0;
};

} // namespace Island
