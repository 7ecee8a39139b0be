#pragma once

#include "foundation/Prelude.h"

namespace Engine {
class BoxCollider;
class Sprite;
} // namespace Engine

namespace Island {

class OutlinedText;
class Person_Map;
class ProgressBar;
class TimeRemainingLabel;
struct Mission;

/// The card over a mission giver's head: the progress so far, and then the reward that waits.
class MissionBubble : public Component {
public:
    void Activate(std::shared_ptr<Mission> mission);
    void Deactivate();
    /// Without `forceProgress` it shows the progress from before the last level, for AnimateProgress to catch up.
    void Refresh(bool forceProgress);
    void ShowAsComplete(bool complete);
    bool NeedsToAnimate() const;
    Routine AnimateProgress(float delay);

    Ref<Node> ParentTransform;
    Ref<BoxCollider> ButtonCollider;
    Ref<OutlinedText> ProgressLabel;
    /// Never seen: it is there to end the mission.
    Ref<TimeRemainingLabel> TimerLabel;
    Ref<Sprite> IconSprite;
    Ref<Island::ProgressBar> ProgressBar;
    Ref<Node> ProgressEffect;
    Ref<OutlinedText> ProgressEffectLabel;
    Ref<Sprite> ProgressEffectIcon;
    Ref<Node> RewardBubble;

    std::shared_ptr<Mission> CurrentMission;
    Ref<Person_Map> LinkedPerson;

protected:
    void Awake() override;

private:
    void OnTimerRanOut();
    void ShowCount(int progress);
    float ShareOf(int progress) const;
    void ShowGain(int gain);
};

Ref<MissionBubble> BuildMissionBubble(Node& parent);

} // namespace Island
