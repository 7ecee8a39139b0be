// Giving and crediting missions, and their bubbles on the island.

#include "foundation/effects/ObjectManager.h"
#include "island/WorldScreen.h"
#include "island/people/Person_Map.h"
#include "island_catalogue/BuildSites.h"
#include "island_catalogue/Milestones.h"
#include "progress/PlayerSave.h"
#include "progress/SaveUtils.h"
#include "progress/Waits.h"
#include "survivors/missions/MissionBubble.h"
#include "survivors/missions/MissionDefinitions.h"
#include "survivors/missions/MissionScreen.h"

#include <ranges>

namespace Island {
namespace {

using Utils::playerSave;

constexpr std::size_t kMostMissions = 3;
constexpr float kSecondsBetweenBubbles = 0.75f;

// Counted in UTC from the moment of the call, so the wait runs from the giving of a mission and
// not from its end.
DateTime EndOfFullCooldown()
{
    return DateTime::UtcNow().AddHours(Utils::MISSION_COOLDOWN_HOURS);
}

/// Also shortens a wait that a change of the clock has made too long.
bool IsCoolingDown()
{
    // A reference, so that HoldWait corrects the time in the save itself and not a copy.
    DateTime& next = playerSave->NextAllowedMissionTime;
    Utils::HoldWait(next, TimeSpan::FromHours(Utils::MISSION_COOLDOWN_HOURS));
    return DateTime::UtcNow() < next && !(Utils::TestMode && Utils::TestMode_PreventMissionTimeRestrictions);
}

} // namespace

// The projection reads LocationIndex through the shared pointer. A finished mission still holds
// its place until RemoveMission takes it out of the save.
bool MissionScreen::DoesLocationHaveMission(int locationIndex) const
{
    return std::ranges::count(playerSave->ActiveMissions, locationIndex, &Mission::LocationIndex) > 0;
}

bool MissionScreen::DoesVIPTypeHaveMission(SurvivorDefinitions::SurvivorType type) const
{
    return std::ranges::any_of(playerSave->ActiveMissions,
                               [type](const auto& mission) { return mission->SurvivorVariation.SurvivorType == type; });
}

// Lists the spots that the island's stage has opened and no mission holds. The loop stops at the
// first spot that needs a later stage, so the requirements have to be in ascending order: with
// needs of 0, 2 and 5 at stage 3, spots 0 and 1 are looked at.
std::vector<int> MissionScreen::FreeLocations() const
{
    const auto& stageNeeded = HomeIslandDefinitions::MissionGiverLocationStageRequirement;
    const int stage = HomeIslandDefinitions::GetStageNumber();
    std::vector<int> free;
    for (int spot = 0; spot < std::ssize(stageNeeded) && stageNeeded[spot] <= stage; ++spot) {
        if (!DoesLocationHaveMission(spot))
            free.push_back(spot);
    }
    return free;
}

bool MissionScreen::CreateNewMission()
{
    // The cooldown is asked last, so its correction of the saved time happens only when the other
    // two conditions allow a mission.
    if (Utils::Config_PreventMissions || playerSave->ActiveMissions.size() >= kMostMissions || IsCoolingDown())
        return false;

    const std::vector<int> spots = FreeLocations();
    // One mission per type of VIP: those whose type already has one are left out.
    std::vector<SurvivorVariation> givers;
    std::ranges::copy_if(playerSave->RescuedVIPs, std::back_inserter(givers),
                         [this](const SurvivorVariation& vip) { return !DoesVIPTypeHaveMission(vip.SurvivorType); });
    if (spots.empty() || givers.empty())
        return false;

    // The guide points at the first spot when it introduces missions.
    const int spot = playerSave->SeenMissions ? Utils::random.Pick(spots) : 0;
    const auto mission = MissionDefinitions::CreateNewMission(spot, Utils::random.Pick(givers));
    playerSave->ActiveMissions.push_back(mission);
    playerSave->NextAllowedMissionTime = EndOfFullCooldown();
    SaveUtils::Save("New Mission Added");

    // Until SeenMissions is set, the giver comes out of the main residence.
    AddMissionBubble(mission, true, false);
    playerSave->SeenMissions = true;
    ++playerSave->Stat_MissionsGiven;
    return true;
}

// Reading a counter also sets it to zero, so no count is credited twice: a counter at 5 adds 5,
// and a second call straight after adds 0. Missions are served in list order, so the first of a
// kind takes the whole count. Counters of kinds without an active mission keep their value.
void MissionScreen::RecordMissionProgress()
{
    for (const auto& mission : playerSave->ActiveMissions) {
        if (const auto* kind = MissionDefinitions::FindKind(mission->MissionType))
            mission->AddProgress(std::exchange(*kind->Counter, 0));
    }
}

// Taken by value, so the mission outlives its entry in the save's list. Without a bubble on the
// island, only the save changes.
void MissionScreen::RemoveMission(std::shared_ptr<Mission> mission)
{
    const auto shown = std::ranges::find_if(AllMissionBubbles, [&mission](const Ref<MissionBubble>& bubble) {
        return bubble && bubble->CurrentMission == mission;
    });
    if (shown != AllMissionBubbles.end()) {
        // The giver is sent off while the bubble still links to him and before the mission pointer
        // is moved away below.
        Utils::worldScreen->RemoveMissionGiver((*shown)->LinkedPerson, true, mission.get());
        (*shown)->Deactivate();
        AllMissionBubbles.erase(shown);
        if (!HasMissionBubble())
            Utils::worldScreen->OnLastMissionBubbleGone();
    }
    playerSave->RemoveMission(std::move(mission));
}

// Clears the island only; the missions stay in the save. The member is emptied before the loop, so
// code called from it already sees no bubbles.
void MissionScreen::RemoveAllMissionBubbles()
{
    for (const Ref<MissionBubble>& bubble : std::exchange(AllMissionBubbles, {})) {
        // A bubble is destroyed with the figure that carries it.
        if (!bubble)
            continue;
        Utils::worldScreen->DeactivateLoiterPerson(bubble->LinkedPerson);
        bubble->Deactivate();
    }
}

bool MissionScreen::HasMissionBubble() const
{
    // A bubble is destroyed with the figure that carries it.
    return std::ranges::any_of(AllMissionBubbles, [](const Ref<MissionBubble>& bubble) { return bool(bubble); });
}

void MissionScreen::RefreshMissionBubbles(bool startup)
{
    RemoveAllMissionBubbles();
    // A copy, because RemoveMission changes the save's list during the loop.
    const auto missions = playerSave->ActiveMissions;
    for (const auto& mission : missions | std::views::reverse) {
        // A finished mission stays however late it is, so its reward can still be collected. An
        // unfinished one needs more than ten seconds to be worth showing.
        if (mission->IsComplete() || mission->HasMoreThan10SecondsRemaining())
            AddMissionBubble(mission, startup, startup);
        else
            playerSave->RemoveMission(mission);
    }
    // Comes after the loop, so that a mission dropped there has already made room for a new one.
    if (startup && playerSave->SeenMissions)
        CreateNewMission();
}

// Gets a bubble, fills it from the mission, and hands it to the figure that carries it.
// LinkedPerson has to be set here, since both ways of removing a bubble use it to find the figure.
Ref<MissionBubble> MissionScreen::AddMissionBubble(std::shared_ptr<Mission> mission, bool walk, bool isStartup)
{
    const Ref<MissionBubble> bubble = Utils::objectManager->GetMissionBubble();
    bubble->Activate(mission);
    bubble->Refresh(isStartup);
    AllMissionBubbles.push_back(bubble);

    WorldScreen& island = *Utils::worldScreen;
    bubble->LinkedPerson = island.AddMissionGiver(*mission, bubble, walk);
    // One who finds no path is there at once: the mission could not be reached otherwise.
    if (!bubble->LinkedPerson->ActiveSelf())
        bubble->LinkedPerson = island.AddMissionGiver(*mission, bubble, false);
    return bubble;
}

void MissionScreen::AnimateMissionProgress()
{
    float delay = 0;
    for (const Ref<MissionBubble>& bubble : AllMissionBubbles) {
        if (bubble && bubble->NeedsToAnimate()) {
            bubble->StartRoutine(bubble->AnimateProgress(delay));
            delay += kSecondsBetweenBubbles;
        }
    }
}

} // namespace Island
