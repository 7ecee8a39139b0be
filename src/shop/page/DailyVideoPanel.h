#pragma once

#include "foundation/Prelude.h"

namespace Island {

namespace ui {
class ButtonView;
}

class CollectedItem;
class EndedEarlyPlate;
class OutlinedText;
class TimeRemainingLabel;

/// The shop's free diamonds: a video pays them, and then rests for a while.
class DailyVideoPanel : public Component {
public:
    static bool IsDailyRewardTimerReady();
    /// How long the video rests after paying.
    static double CooldownMinutes();
    /// The player took the last reward, and has not seen that the next is ready.
    static bool HasNews();

    void Refresh();
    /// Plays the video if one is on offer.
    void Watch();
    /// Pays for a video that was watched to its end, or says that one closed early gave nothing.
    void Reward(bool watchedToEnd);
    /// The diamonds paid last are still on their way to the balance.
    bool RewardIsFlying() const;
    /// Lands them on the balance now, which counts them at once.
    void LandReward();

    Ref<ui::ButtonView> DailyRewardButton;
    Ref<OutlinedText> DailyRewardButtonLabel;
    Ref<OutlinedText> RewardAmountLabel;
    Ref<Node> TimerSprite;
    Ref<TimeRemainingLabel> DailyRewardTimer;
    Ref<OutlinedText> DailyRewardNoAdLabel;
    Ref<EndedEarlyPlate> EndedEarly;
    /// Where the diamonds fly to.
    Ref<Node> UIDiamondCount;
    /// Holds the burst of diamonds: in front of the shop's page, outside the clip of its list, and cut off at the title
    /// bar's painted edge.
    Ref<Node> EffectsParent;

protected:
    void Awake() override;

private:
    Ref<CollectedItem> rewardFlight;
};

} // namespace Island
