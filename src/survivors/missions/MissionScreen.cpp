/*
 * Fills and shows the dialog of one mission and pays its reward. Show keeps the mission in
 * CurrentMission, opens the popup and lets ShowReward and ShowStatus switch the parts that depend
 * on the reward and on completion. HandleRewardButton works on that same CurrentMission, so it
 * pays for the mission that was last shown, and clears it before paying.
 */
#include "survivors/missions/MissionScreen.h"

#include "engine/input/Button.h"
#include "engine/render/Sprite.h"
#include "engine/text/Culture.h"
#include "foundation/animation/AnimationUtils.h"
#include "foundation/people/Person.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/util/PowerUpSprites.h"
#include "foundation/util/SceneUtils.h"
#include "foundation/widgets/Dialogs.h"
#include "foundation/widgets/OutlinedText.h"
#include "foundation/widgets/TimeRemainingLabel.h"
#include "progress/PlayerSave.h"
#include "progress/SaveUtils.h"
#include "shell/Game_UI.h"
#include "survivors/SurvivorDefinitions.h"
#include "survivors/missions/MissionDefinitions.h"

namespace Island {
namespace {

using Power = Utils::SpecialPowerType;

/// Where the reward's word ends.
constexpr float kLabelXBesidePowerUp = 32;
// Further left than beside a power-up, because the diamond is placed at 38 and the power-up's
// picture at 72.
constexpr float kLabelXBesideDiamonds = 14;
constexpr float kPowerUpY = 4;
constexpr float kShuffleY = 8;
constexpr float kPressedScale = 0.98f;
constexpr Vec3 kRewardInFront{0, 0, -0.4f};
constexpr int kFlyingDiamonds = 51;

// The search compares pointers, so the mission has to be the very object that the save holds.
// Null, a copy, or a mission already taken out of the save is refused.
bool CanBeCollected(const std::shared_ptr<Mission>& mission)
{
    return mission && mission->IsComplete() && std::ranges::count(Utils::playerSave->ActiveMissions, mission) > 0;
}

// The item comes first: a mission with both rewards pays the item alone, which is also what
// ShowReward displays. With neither, nothing is paid.
void PayReward(const Mission& mission, Vec3 from)
{
    // The reward rises from the middle of the panel, so it shows once the panel has shrunk away rather than over it.
    constexpr float kShowAfter = DialogPopup::kShrinkSeconds;
    if (mission.ItemReward != Power::None)
        Utils::gameUI->GiveReward_Powerup(mission.ItemReward, mission.ItemRewardCount, from, kShowAfter);
    else if (mission.DiamondReward > 0)
        Utils::gameUI->GiveReward_Diamonds(mission.DiamondReward, Utils::DiamondSource::Mission, from, kFlyingDiamonds,
                                           kShowAfter);
}

} // namespace

bool MissionScreen::IsActive() const
{
    return dialogPopup->IsActive();
}

bool MissionScreen::Show(std::shared_ptr<Mission> mission)
{
    // Stored even when null, so that HandleRewardButton cannot pay for a mission shown earlier.
    CurrentMission = mission;
    if (!mission) {
        Hide(false);
        return false;
    }
    dialogPopup->Open(true);
    Giver->Setup(SurvivorDefinitions::GetSurvivorDefinition(mission->SurvivorVariation), false, true);
    Giver->SetFacingDirection(true);
    if (const auto* kind = MissionDefinitions::FindKind(mission->MissionType)) {
        DescriptionLabel->SetText(Localisation::Get(kind->DescriptionTerm, mission->Requirement));
        IconSprite->SetSprite(kind->Icon);
    }
    ProgressLabel->SetText(
        fmt::format("{}/{}", Culture::Grouped(mission->Progress), Culture::Grouped(mission->Requirement)));
    ShowReward(*mission);
    ShowStatus(*mission);
    return true;
}

// Sets both alternatives every time, since the same dialog serves one mission after another and
// would otherwise keep the last one's picture. A diamond reward of 25 reads "+25".
void MissionScreen::ShowReward(const Mission& mission)
{
    const bool isPowerUp = mission.ItemReward != Power::None;
    Utils::SetLocalX(RewardLabel, isPowerUp ? kLabelXBesidePowerUp : kLabelXBesideDiamonds);
    PowerupSprite->SetActive(isPowerUp);
    DiamondSprite->SetActive(!isPowerUp);
    DiamondRewardLabel->SetActive(!isPowerUp);
    if (isPowerUp) {
        PowerupSprite->SetSprite(Utils::GetSpecialSpriteNameLarge(mission.ItemReward));
        Utils::SetLocalY(PowerupSprite, mission.ItemReward == Power::Shuffle ? kShuffleY : kPowerUpY);
    } else {
        DiamondRewardLabel->SetText(fmt::format("+{}", Culture::Grouped(mission.DiamondReward)));
    }
}

void MissionScreen::ShowStatus(const Mission& mission)
{
    const bool complete = mission.IsComplete();
    // Just one of button and background is active below, so the reward has to hang from that one
    // or it would vanish with the other.
    RewardParent->SetParent(complete ? RewardButton->Owner() : *RewardBackground, Keep::LocalPlacement);
    RewardLabel->SetLocalisationTerm(complete ? "Mission/Collect" : "Mission/Reward");
    RewardButton->PressedScale = complete ? kPressedScale : 1;

    RewardButton->SetActive(complete);
    CompleteSprite->SetActive(complete);
    CompleteLabel->SetActive(complete);
    RewardBackground->SetActive(!complete);
    TimerSprite->SetActive(!complete);
    TimerLabel->SetActive(!complete);
    if (!complete)
        TimerLabel->SetupTimer(mission.EndTime);
}

void MissionScreen::Hide(bool animate)
{
    dialogPopup->Close(animate);
}

bool MissionScreen::HandleRewardButton()
{
    // A refused press bounces the button and leaves the mission, the save and the dialog as they
    // were.
    if (!CanBeCollected(CurrentMission)) {
        AnimationUtils::DownBounceSubtle(RewardButton);
        return false;
    }
    // Emptying CurrentMission makes a second press during the closing animation fail the check
    // above. The local pointer keeps the mission alive for PayReward after the save has let go of
    // it.
    const std::shared_ptr<Mission> mission = std::exchange(CurrentMission, nullptr);
    // Removed first, so that no save can hold both the mission and its reward.
    ++Utils::playerSave->Stat_MissionsCompleted;
    RemoveMission(mission);
    PayReward(*mission, Owner().WorldPosition() + kRewardInFront);
    SaveUtils::Save("Mission reward collected");
    Utils::soundManager->PlaySound(SoundManager::EffectType::Click);
    // Animated, because PayReward delays the reward by the time that the panel takes to shrink.
    Hide(true);
    return true;
}

} // namespace Island
