#pragma once

#include "foundation/Prelude.h"
#include "survivors/SurvivorType.h"

namespace Engine {
class Button;
class Sprite;
} // namespace Engine

namespace Island {

class DialogPopup;
class MissionBubble;
class OutlinedText;
class Person;
class TimeRemainingLabel;
struct Mission;

/// The dialog of one mission. It also gives the missions, credits them, and keeps their bubbles on the island.
class MissionScreen : public Component {
public:
    // The dialog

    bool IsActive() const;
    /// False, and nothing shows, without a mission.
    bool Show(std::shared_ptr<Mission> mission);
    void Hide(bool animate);
    /// Whether a reward was collected.
    bool HandleRewardButton();

    // Missions

    /// Gives one if the rules allow it now.
    bool CreateNewMission();
    /// Spends the counters that play has raised.
    void RecordMissionProgress();
    bool DoesLocationHaveMission(int locationIndex) const;
    bool DoesVIPTypeHaveMission(SurvivorDefinitions::SurvivorType type) const;
    /// Takes it out of the save and off the island; its giver walks home.
    void RemoveMission(std::shared_ptr<Mission> mission);

    // Bubbles

    /// Rebuilds them from the save, dropping the missions that have run out.
    void RefreshMissionBubbles(bool startup);
    Ref<MissionBubble> AddMissionBubble(std::shared_ptr<Mission> mission, bool walk, bool isStartup);
    void RemoveAllMissionBubbles();
    bool HasMissionBubble() const;
    void AnimateMissionProgress();

    Ref<DialogPopup> dialogPopup;
    Ref<Person> Giver;
    Ref<OutlinedText> DescriptionLabel;
    Ref<OutlinedText> ProgressLabel;
    Ref<TimeRemainingLabel> TimerLabel;
    Ref<OutlinedText> CompleteLabel;
    Ref<OutlinedText> RewardLabel;
    Ref<OutlinedText> DiamondRewardLabel;
    Ref<Sprite> IconSprite;
    Ref<Sprite> PowerupSprite;
    Ref<Sprite> DiamondSprite;
    Ref<Sprite> TimerSprite;
    Ref<Sprite> CompleteSprite;
    Ref<Button> RewardButton;
    Ref<Node> RewardBackground;
    /// The reward's label and picture: on the background while the mission runs, and then on the button.
    Ref<Node> RewardParent;

    std::vector<Ref<MissionBubble>> AllMissionBubbles;
    std::shared_ptr<Mission> CurrentMission;

private:
    void ShowReward(const Mission& mission);
    void ShowStatus(const Mission& mission);
    std::vector<int> FreeLocations() const;
};

Ref<MissionScreen> BuildMissionScreen(Node& parent);

} // namespace Island
