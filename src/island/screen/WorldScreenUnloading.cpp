/*
 * Brings the boat's passengers or goods onto the island map, then leads back to play.
 * UnloadSurvivors takes one of three ways: nothing aboard, people, or valuables. People leave one
 * by one from the queue in the player's save, VIPs last, each as a figure that jumps off and walks
 * along a path. A follow-up then opens at most one tutorial, screen or offer, or runs
 * FinishUnloading, which makes the map idle. The routines are suspended at many points, so the
 * queue is looked up again after a wait.
 */
#include "engine/scene/Tween.h"
#include "foundation/display/CameraController.h"
#include "foundation/effects/ObjectManager.h"
#include "foundation/sound/SoundManager.h"
#include "island/MapTile.h"
#include "island/WorldScreen.h"
#include "island/actors/RescueBoat.h"
#include "island/actors/UnloadEffects.h"
#include "island/choosers/BuildingSelectScreen.h"
#include "island/people/Person_Map.h"
#include "island/screen/Filming.h"
#include "island/screen/Neighbours.h"
#include "live/EventDefinitions.h"
#include "progress/PlayerSave.h"
#include "progress/SaveUtils.h"
#include "shell/Game_UI.h"
#include "shell/tutorial/TutorialMessage.h"

namespace Island {
namespace {

using Sound = SoundManager::EffectType;
using Utils::gameUI;
using Utils::playerSave;

/// For those with no building of their own to go to.
const std::vector<Pair> DefaultUnloadPath = {WorldScreen::kLandingCell, {13, 15}, WorldScreen::kPrimaryResidenceCell};

constexpr float kCameraSpeed = 0.5f;
constexpr float kWalkingSpeed = 40;
/// The first one off an uncrowded boat sometimes runs.
constexpr double kChanceToRun = 0.1;
// Reached with 10 passengers. A hurried unloading has a pace of at least 3, so it has no runner.
constexpr float kFastestPaceWithRunner = 1.5f;
constexpr float kJumpSeconds = 0.4f;
constexpr float kGapSeconds = 0.1f;
constexpr int kFirstVIPBuildingStage = 3;
constexpr Vec2 kMissionTutorialView{810, 930};

/// The record may be replaced during any wait, so no reference to this is kept across one.
auto& Passengers()
{
    return playerSave->SurvivorAndVIPUnloadQueue;
}

/// A fuller boat empties faster.
float UnloadingPace(int passengers, float hurry)
{
    // Up to 5 passengers give pace 1, 8 give 1.3, 15 give 2, and from 25 on it stays at 3.
    const float pace = std::clamp((passengers - 5) / 10.0f + 1, 1.0f, 3.0f);
    // Hurry 2 with 10 passengers gives 2 times 1.5, so 3; with 15 the product 4 is cut to 3.5.
    return hurry > 1 ? std::clamp(hurry * pace, 3.0f, 3.5f) : pace;
}

/// They leave last, in reverse order. Returns the first of them.
std::optional<SurvivorDefinition> MoveVIPsToTheBack()
{
    // Queue A, V1, B, V2 with two VIPs becomes A, B, V2, V1, and V2 is returned. The result is a
    // copy, so it outlives the removal of its entry from the queue.
    const auto vips = std::ranges::stable_partition(Passengers(), std::logical_not(), &SurvivorDefinition::IsVIP);
    std::ranges::reverse(vips);
    return vips.empty() ? std::nullopt : std::optional(vips.front());
}

bool WillReachEventReward()
{
    const EventDefinition* event = EventDefinitions::ActiveEvent;
    if (!event || !playerSave->LastLevelPlayedWasAnEvent)
        return false;
    // The tier after the last one rewarded decides: after tier 2 it is tier 3, and meeting its
    // requirement exactly is enough. Null, for no such tier, counts as not reached.
    const EventReward* next = event->GetReward(playerSave->ActiveEventLastRewardTier + 1);
    return next && playerSave->ActiveEventProgressIncludingQueue() >= next->Requirement;
}

// A yes suppresses the trader's offer and the rating prompt after unloading; tutorials and the VIP
// screen still come.
bool AnotherScreenIsDue()
{
    return Neighbours::IsAnnouncementDue() || playerSave->LuxuryBoatRenewalOfferWaitingToBeSeen ||
           Neighbours::IsDailyProgressWaiting() || WillReachEventReward();
}

void JumpOffBoat(Node& figure)
{
    // Both vertical moves are measured from this start, so it is read before a tween changes it: y
    // goes up 5 in the first 0.2 seconds, then to 7 below the start by 0.4.
    const Vec3 deck = figure.LocalPosition();
    figure.SetLocalScale(0.33f);
    figure.SetLocalRotation(8);
    Tween::Scale(figure, 1, 0.1f);
    Tween::Rotate(figure, -8, 0.35f).Ease(Ease::InOutQuad);
    Tween::Rotate(figure, 0, 0.1f).Ease(Ease::InOutQuad).Delay(0.35f);
    Tween::MoveLocalX(figure, deck.x - 30, kJumpSeconds);
    Tween::MoveLocalY(figure, deck.y + 5, kJumpSeconds / 2).Ease(Ease::OutCubic);
    Tween::MoveLocalY(figure, deck.y - 7, kJumpSeconds / 2).Ease(Ease::OutCubic).Delay(kJumpSeconds / 2);
}

} // namespace

float WorldScreen::BoatXOffsetFromDock() const
{
    return Boat->Owner().LocalPosition().x - DockPosition().x;
}

Routine WorldScreen::UnloadSurvivors()
{
    // Settled before the first wait and before the queue is emptied, then passed down, so one
    // answer holds for the whole unloading.
    const bool skipOffersAndPopups = AnotherScreenIsDue();
    const bool hasPassengers = !Passengers().empty();
    if (!hasPassengers && cargo.empty() && playerSave->ValuableQueue < 1) {
        ChangeState(MapState::Idle, true);
        co_await Seconds(0.5f);
        gameUI->ShowMenuUI(false, true);
        co_return;
    }

    if (hasPassengers && !playerSave->SeenHomeIsland)
        CenterMapTight(true, kCameraSpeed);
    else if (!IsFilming())
        ZoomInToCenterIncludingDock(kCameraSpeed);
    ChangeState(MapState::Transitioning);
    if (!IsHurried())
        co_await Seconds(0.5f);

    // Passengers come first: with people aboard, this call does not run the valuables routine,
    // even if there is cargo.
    if (hasPassengers)
        co_await UnloadPeople(skipOffersAndPopups);
    else
        co_await UnloadValuables(skipOffersAndPopups);
}

Routine WorldScreen::UnloadPeople(bool skipOffersAndPopups)
{
    // Taken from the full boat before anyone leaves, so the pace does not drop as the queue
    // shrinks.
    const float unloadSpeedModifier = UnloadingPace(std::ssize(Passengers()), animationSpeedModifier);
    const bool fastUnload = Utils::TestMode && Utils::TestMode_FastSurvivorUnload;
    const std::optional<SurvivorDefinition> firstVIP = MoveVIPsToTheBack();
    if (firstVIP)
        allowMissionTutorial = false;

    for (bool firstLoop = true; !Passengers().empty(); firstLoop = false) {
        // A copy, since the queue may be replaced during the waits below. The ID check then tells
        // whether the same survivor is still at the front, so that nobody else is erased in their
        // place.
        const SurvivorDefinition survivor = Passengers().front();
        const auto isStillNext = [id = survivor.SurvivorID] {
            return !Passengers().empty() && Passengers().front().SurvivorID == id;
        };
        if (survivor.IsVIP) {
            co_await Seconds(0.25f);
            UnloadEffects->ShowVIPConfetti(DockNew->Owner(), BoatXOffsetFromDock());
            co_await Seconds(0.25f);
            if (!isStillNext())
                continue;
        }
        Utils::soundManager->PlaySound(survivor.IsVIP ? Sound::Cheer_HighPitched : Sound::MessagePopWithRandomPitch);

        // The random number is drawn just for the first passenger of a slow enough unloading. A
        // runner at pace 1 walks at 80 instead of 40.
        const bool runs =
            firstLoop && unloadSpeedModifier <= kFastestPaceWithRunner && Utils::random.NextDouble() < kChanceToRun;
        const Ref<Person_Map> figure = SendAshore(survivor, kWalkingSpeed * unloadSpeedModifier * (runs ? 2 : 1));
        if (!fastUnload)
            co_await Seconds(kJumpSeconds / unloadSpeedModifier);
        AddWalker(*figure);
        if (isStillNext())
            Passengers().erase(Passengers().begin());
        co_await Seconds(fastUnload ? 0.001f : kGapSeconds / unloadSpeedModifier);
    }

    co_await FollowUpUnloading(firstVIP, skipOffersAndPopups);
    // Comes after the follow-up so that the flags set there, such as SeenHomeIsland, are already
    // in the save.
    gameUI->StartRoutine(SaveUtils::SaveWithDelay("Finished unloading survivors", 1));
}

Ref<Person_Map> WorldScreen::SendAshore(const SurvivorDefinition& survivor, float speed)
{
    // Stays null after a core level, and for a VIP or visitor for whom no building is found. The
    // default path then applies, as it does when GetPath finds no way.
    Ref<MapTile> destination;
    if (survivor.IsVIP)
        destination = GetVIPsMapBuilding(survivor.SurvivorType);
    else if (!playerSave->LastLevelPlayedWasACoreLevel())
        destination = GetRandomWalkableMapBuilding();
    std::vector<Pair> walkingPath;
    if (destination)
        walkingPath = GetPath(*GetMapTile(kLandingCell), *destination);
    if (walkingPath.empty())
        walkingPath = DefaultUnloadPath;

    const Ref<Person_Map> figure = Utils::objectManager->GetMapPerson();
    figure->Activate(survivor, *DetailParent, DockPosition() + Vec2(BoatXOffsetFromDock(), 0));
    // The destination is read from the path's last cell, not from the building chosen above, so it
    // also fits the default path.
    figure->SetWalkingPath(
        {.Path = walkingPath, .Destination = GetMapTile(walkingPath.back()), .PulseBuilding = true, .Speed = speed});
    // Must follow Activate, because the jump starts from the position the figure has now.
    JumpOffBoat(figure->Owner());
    return figure;
}

Routine WorldScreen::FollowUpUnloading(std::optional<SurvivorDefinition> vip, bool skipOffersAndPopups)
{
    // The order of the branches is their priority. Conditions such as CreateNewMission and
    // SetupNextOfferIfReady also act, so they stand last in their tests and run just when the
    // earlier branches were refused.
    if (!playerSave->SeenHomeIsland) {
        playerSave->SeenHomeIsland = true;
        co_await Seconds(4);
        Neighbours::ShowTutorial(TutorialMessage::HomeIsland2);
    } else if (vip && !Utils::TestMode_AppPreviewMode) {
        gameUI->ShowVIPCollectedScreen(*vip);
    } else if (!playerSave->SeenHomeIslandVIPBuildingBuilt && currentStageNumber == kFirstVIPBuildingStage) {
        StartRoutine(ShowVIPBuildingBuiltTutorial());
        playerSave->SeenHomeIslandVIPBuildingBuilt = true;
    } else if (allowMissionTutorial && Neighbours::CreateNewMission()) {
        cameraController->Move(kMissionTutorialView.x, kMissionTutorialView.y, true, 1);
        co_await Seconds(2);
        // The calendar of a won daily level opens over the unloading, and its play button may have left the island
        // meanwhile: the lesson is about the island, and would hold the board. A game that was away for days may
        // also have seen the mission run out.
        if (Utils::IsInGame() || gameUI->IsLoadingLevel())
            co_return;
        // With the bubble there, the map stays held for the lesson; OnLastMissionBubbleGone later
        // ends the tutorial and starts FinishUnloading.
        if (Neighbours::HasMissionBubble())
            Neighbours::ShowTutorial(TutorialMessage::HomeIslandMission1);
        else
            co_await FinishUnloading();
    } else if (!skipOffersAndPopups && Neighbours::SetupNextOfferIfReady()) {
        StartRoutine(ShowTraderOffer());
    } else if (skipOffersAndPopups || !gameUI->CheckIfShouldShowRateMeAndShow()) {
        co_await Seconds(0.5f);
        co_await FinishUnloading();
    }
}

Routine WorldScreen::UnloadValuables(bool skipOffersAndPopups)
{
    if (cargo.empty())
        cargo = UnloadEffects::ItemsOfLastLevel();
    // The exchange empties the cargo as it is handed over, and the queue is zeroed before the next
    // wait, so a later call does not unload the same goods again.
    UnloadEffects->ShowValuableUnload(DockNew->Owner(), BoatXOffsetFromDock(), std::exchange(cargo, {}), IsHurried());
    playerSave->ValuableQueue = 0;

    // The level-up flag is cleared even when no decorations were earned, because the exchange is
    // evaluated first.
    const bool unlocksDecorations = std::exchange(valuableLevelUp, false) && !earnedDecorations.empty();
    // A save from here on no longer replays this return, so it must hold the decorations already.
    if (unlocksDecorations) {
        for (const TileDetail decoration : earnedDecorations)
            playerSave->UnlockIslandTileDetail(decoration);
    }
    co_await Seconds(0.5f);

    if (unlocksDecorations) {
        co_await Seconds(1);
        const bool seenBefore = std::exchange(playerSave->SeenHomeIslandDecorations, true);
        gameUI->BuildingSelectScreen->ShowBuildingUnlocks(
            earnedDecorations, seenBefore ? TileDetail::None : TileDetail::Tree2, {}, TutorialMessage::None);
    } else if (!skipOffersAndPopups && Neighbours::SetupNextOfferIfReady()) {
        StartRoutine(ShowTraderOffer());
    } else {
        co_await FinishUnloading();
    }
    SaveUtils::Save("Finished Unloading Valuables");
}

Routine WorldScreen::FinishUnloading()
{
    if (playerSave->SeenMissions)
        Neighbours::CreateNewMission();
    // Gives the map's ordinary taps back, since HandleTouchInput accepts them just in the idle
    // state. The menu follows half a second later, unless filming.
    ChangeState(MapState::Idle, true);
    co_await Seconds(0.5f);
    if (!IsFilming())
        gameUI->ShowMenuUI(false, true);
}

} // namespace Island
