/*
 * Shows a mission's progress over its giver, and the reward once the requirement is met. Activate
 * ties a mission to the bubble and must come before Refresh, which uses it unchecked. Refresh
 * draws the progress that the player has already seen, and AnimateProgress later moves on to the
 * current one and records it as seen. When the time runs out, an unfinished mission is taken away
 * through the mission screen.
 */
#include "survivors/missions/MissionBubble.h"

#include "engine/input/BoxCollider.h"
#include "engine/render/Sprite.h"
#include "engine/text/Culture.h"
#include "foundation/animation/LeanFade.h"
#include "foundation/effects/ObjectManager.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/util/SceneUtils.h"
#include "foundation/widgets/OutlinedText.h"
#include "foundation/widgets/ProgressBar.h"
#include "foundation/widgets/TimeRemainingLabel.h"
#include "island/WorldScreen.h"
#include "island_catalogue/BuildSites.h"
#include "live/daily/DailyChallengeScreen.h"
#include "shell/Game_UI.h"
#include "survivors/missions/MissionDefinitions.h"
#include "survivors/missions/MissionScreen.h"

namespace Island {
namespace {

// How high the bubble sits and which area takes the tap; the two change together so that the tap
// area fits what is shown.
struct Pose {
    float Lift;
    Vec2 TapCentre;
    Vec2 TapSize;
};
constexpr Pose kRunning{0, {0, 10}, {50, 120}};
constexpr Pose kComplete{20, {0, 20}, {70, 150}};

constexpr float kBarSeconds = 1;
constexpr float kGainStartY = 65;
constexpr float kGainEndY = 90;
/// The gain fades during the second half of its rise.
constexpr float kGainSeconds = 2;
constexpr float kCameraFlightSeconds = 2;

/// The camera comes to a reward that has just been earned, as it does to a VIP building's.
void ShowOff(const Mission& mission)
{
    const auto& cells = HomeIslandDefinitions::MissionGiverLocationClosestTile;
    // A mission whose location has no cell in the table leaves the camera where it is.
    if (mission.LocationIndex < 0 || mission.LocationIndex >= std::ssize(cells))
        return;
    WorldScreen& island = *Utils::worldScreen;
    island.StartRoutine(
        island.CenterAndZoomOnMapTile(island.GetMapTile(cells[mission.LocationIndex]), kCameraFlightSeconds));
}

} // namespace

Ref<MissionBubble> ObjectManager::GetMissionBubble()
{
    return MC_MissionBubble.GetAvailable().Get<MissionBubble>();
}

void MissionBubble::Awake()
{
    // Subscribed once for the bubble's whole life, not per mission, so the handler has to check
    // what the bubble holds at that moment.
    TimerLabel->TimerRanOut.Subscribe(this, &MissionBubble::OnTimerRanOut);
}

void MissionBubble::Activate(std::shared_ptr<Mission> mission)
{
    CurrentMission = std::move(mission);
    SetActive(true);
    // ShowGain leaves the effect active after its fade, so one from an earlier mission is put away
    // here.
    ProgressEffect->SetActive(false);
}

void MissionBubble::Deactivate()
{
    // With the mission dropped first, a time-out that arrives from here on finds nothing to
    // remove.
    CurrentMission = nullptr;
    LinkedPerson = nullptr;
    TimerLabel->ClearTimer();
    SetActive(false);
}

void MissionBubble::Refresh(bool forceProgress)
{
    Mission& mission = *CurrentMission;
    // Marks all progress as seen, after which NeedsToAnimate is false until more is made.
    if (forceProgress)
        mission.PreviousProgress = mission.Progress;
    ShowCount(mission.PreviousProgress);
    ProgressBar->SetProgress(ShareOf(mission.PreviousProgress));

    // Set up before it is shown, or it would run out at the end time of the bubble's previous mission.
    TimerLabel->SetupTimer(mission.EndTime, {.RaiseEventWhenDisabled = true});
    TimerLabel->SetActive(true);
    // Hidden by its alpha and not by deactivation, so the label stays active while it counts down.
    TimerLabel->OutlinedText->SetAlpha(0);

    if (const auto* kind = MissionDefinitions::FindKind(mission.MissionType)) {
        IconSprite->SetSprite(kind->Icon);
        ProgressEffectIcon->SetSprite(kind->Icon);
    }
    // Goes by the earlier progress, like the count and the bar above, so a mission completed just
    // now still shows its bar until AnimateProgress runs.
    ShowAsComplete(mission.WasPreviouslyComplete());
}

void MissionBubble::ShowAsComplete(bool complete)
{
    RewardBubble->SetActive(complete);
    ProgressBar->SetActive(!complete);
    ProgressLabel->SetActive(!complete);

    const Pose& pose = complete ? kComplete : kRunning;
    Utils::SetLocalY(ParentTransform, pose.Lift);
    ButtonCollider->Centre = pose.TapCentre;
    ButtonCollider->Size = pose.TapSize;
}

void MissionBubble::ShowCount(int progress)
{
    ProgressLabel->SetText(
        fmt::format("{}/{}", Culture::Grouped(progress), Culture::Grouped(CurrentMission->Requirement)));
}

float MissionBubble::ShareOf(int progress) const
{
    // Converted before dividing, as 15 / 30 in integers would give 0 and not 0.5. The requirement
    // must not be 0.
    return static_cast<float>(progress) / static_cast<float>(CurrentMission->Requirement);
}

bool MissionBubble::NeedsToAnimate() const
{
    return ActiveSelf() && CurrentMission && CurrentMission->Progress > CurrentMission->PreviousProgress;
}

Routine MissionBubble::AnimateProgress(float delay)
{
    co_await Seconds(delay);
    // Checked after the wait, because the bubble may have been deactivated or refreshed in the
    // meantime.
    if (!NeedsToAnimate())
        co_return;

    const int now = CurrentMission->Progress;
    // Recorded as seen before anything is shown, so a second call finds nothing left to animate.
    // Going from 12 to 18 of 30, the bar runs from 0.4 to 0.6 and the gain reads +6.
    const int before = std::exchange(CurrentMission->PreviousProgress, now);
    ShowCount(now);
    ProgressBar->AnimateProgress(ShareOf(before), ShareOf(now), kBarSeconds);
    ShowAsComplete(CurrentMission->IsComplete());
    // Only the step that reaches the requirement moves the camera: 28 to 30 of 30 does, but
    // further progress on a complete mission does not.
    if (CurrentMission->IsComplete() && before < CurrentMission->Requirement)
        ShowOff(*CurrentMission);
    Utils::objectManager->ShowTextSparkleBurst(IconSprite, 1, true, false);
    // The pickup sound is left out while the daily challenge screen is open.
    if (!Utils::gameUI->DailyChallengeScreen->IsActive())
        Utils::soundManager->PlaySound(SoundManager::EffectType::Pickup);
    ShowGain(now - before);
}

void MissionBubble::ShowGain(int gain)
{
    ProgressEffect->SetActive(true);
    ProgressEffectLabel->SetText(fmt::format("+{}", Culture::Grouped(gain)));
    Utils::SetLocalY(ProgressEffect, kGainStartY);
    Tween::MoveLocalY(ProgressEffect, kGainEndY, kGainSeconds);
    for (const FadeTarget& part : {FadeTarget(ProgressEffectLabel), FadeTarget(ProgressEffectIcon)}) {
        // The fade of an earlier gain ended at 0, so the alpha is restored before the next one.
        part.SetAlpha(1);
        StartRoutine(LeanFade::FadeWithDelay(part, 1, 0, kGainSeconds / 2, kGainSeconds / 2));
    }
}

void MissionBubble::OnTimerRanOut()
{
    // A complete mission is kept past its end time, so that its reward can still be collected.
    if (CurrentMission && !CurrentMission->IsComplete() && LinkedPerson) {
        MissionScreen& screen = *Utils::gameUI->MissionScreen;
        if (screen.IsActive())
            screen.Hide(true);
        screen.RemoveMission(CurrentMission);
    }
    TimerLabel->SetActive(false);
}

} // namespace Island
