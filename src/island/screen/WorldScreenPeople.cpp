/*
 * Puts figures on the island map and takes them off again: residents who loiter in pairs,
 * wanderers who walk between buildings, and mission givers who do either. Figures come from the
 * object manager and are tracked in three lists, for walking, loitering and chatting, which
 * ForgetPerson clears of a figure that is gone. A walk needs a doorstep to start from and a path
 * from GetPath; where either is missing, a wanderer is not sent and a giver is deactivated.
 * AddWalker switches the walking update on, and UpdateWalkers switches it off once the list is
 * empty.
 */
#include "foundation/effects/ObjectManager.h"
#include "foundation/people/Person.h"
#include "foundation/util/SceneUtils.h"
#include "island/MapTile.h"
#include "island/WorldScreen.h"
#include "island/people/Person_Map.h"
#include "island/people/Residents.h"
#include "island_catalogue/BuildSites.h"
#include "live/EventDefinitions.h"
#include "progress/PlayerSave.h"
#include "survivors/Mission.h"
#include "survivors/SurvivorDefinitions.h"

namespace Island {
namespace {

using namespace HomeIslandDefinitions;

// Where a resident appears, as an offset from the cell's centre.
constexpr Vec2 kDoor{0, -10};
/// Who stands this near a cell's centre belongs to it.
constexpr float kCellReach = 30;

constexpr double kChanceOfPenguin = 0.4;
constexpr double kChanceOfBriskWalk = 0.1;
constexpr float kStrollSpeed = 20;
constexpr float kBriskSpeed = 40;
constexpr float kGiverSpeed = 30;
/// A giver with this many cells to go walks a little faster.
constexpr int kLongWalkCells = 7;
constexpr float kGiverLongWalkSpeed = 35;

/// Walkers take turns through this many depths, the fifth of which is their row's own.
constexpr int kWalkerDepths = 19;
// Taken from the counter's 1 to 19, this leaves -4 to 14 steps, or offsets from -0.0002 to 0.0007.
constexpr int kLevelDepth = 5;
constexpr float kDepthStep = 0.00005f;

// Penguins are about when a lodge stands here or the penguin event is active; even then about 60
// in 100 wanderers are of the normal type.
SurvivorDefinition WandererLook(bool penguinsLiveHere)
{
    const bool penguinsAbout =
        penguinsLiveHere || EventDefinitions::GetActiveEventType() == EventDefinitions::EventType::PenguinRescue;
    if (penguinsAbout && Utils::random.NextDouble() < kChanceOfPenguin)
        return SurvivorDefinitions::GetSurvivorDefinitionForPenguinOnHomeIsland();
    return SurvivorDefinitions::GetSurvivorDefinition(SurvivorDefinitions::SurvivorType::Normal);
}

/// A stored mission may name a spot that does not exist.
int SpotOf(const Mission& mission)
{
    // With five spots, an index of 9 becomes 4 and one of -1 becomes 0.
    return std::clamp<int>(mission.LocationIndex, 0, MissionGiverLocations.size() - 1);
}

/// A bubble may still hold on to a figure that has since become somebody else.
bool IsGiverOnIsland(const Ref<Person_Map>& figure)
{
    return figure && figure->ActiveSelf() && figure->IsMissionGiver();
}

} // namespace

// The list is taken by value, so the loop runs on its own copy even if the member lists are
// changed meanwhile, as ForgetPerson changes them.
void WorldScreen::DeactivateAll(People people)
{
    for (const Ref<Person_Map>& figure : people) {
        if (figure)
            figure->Deactivate();
    }
}

void WorldScreen::ForgetPerson(const Person_Map& pm)
{
    std::erase(walkingPeople, &pm);
    std::erase(loiteringPeople, &pm);
    // A pair cannot talk with one half missing, so it goes when either of the two does. The other
    // one stays in the loitering list.
    std::erase_if(chattingPeople, [&pm](const auto& pair) { return pair[0] == &pm || pair[1] == &pm; });
}

// Loiterers

void WorldScreen::RefreshLoiteringSurvivors()
{
    // Mission givers who stand at their spots are in this list too, and are cleared along with the
    // residents.
    DeactivateAll(loiteringPeople);
    for (const Ref<MapTile>& tile : allLoiterTiles)
        AddLoiterPersonToTile(*tile);
}

// Brings out the first and the last of the tile's chosen residents and records them as a chatting
// pair, which is what StartPairChat draws from. A tile for which no residents are chosen stays
// empty.
void WorldScreen::AddLoiterPersonToTile(const MapTile& tile)
{
    const auto residents = ChooseResidents(tile);
    if (!residents)
        return;
    const Vec2 centre = tile.Owner().WorldPosition();
    const auto comeOut = [&](const Resident& one) {
        return AddLoiterPerson(one.Look, centre + kDoor, centre + one.Spot);
    };
    chattingPeople.push_back({comeOut(residents->front()), comeOut(residents->back())});
}

Ref<Person_Map> WorldScreen::AddLoiterPerson(const SurvivorDefinition& def, Vec2 start, Vec2 end)
{
    const Ref<Person_Map> figure = Utils::objectManager->GetMapPerson();
    figure->ActivateExitingBuilding(def, *DetailParent, start, end);
    AddExistingLoiterPerson(*figure);
    return figure;
}

// Joins the loiterers only. A mission giver added this way has no partner and so takes no part in
// pair chats.
void WorldScreen::AddExistingLoiterPerson(Person_Map& pm)
{
    pm.Person->ShowLoiteringAnimation();
    loiteringPeople.emplace_back(pm);
}

// The tile is held by value because the routine outlives the call that started it, and a plain
// reference could dangle during the wait.
Routine WorldScreen::AddLoiterPersonExitingBuilding(Ref<MapTile> tile, float delay)
{
    co_await Seconds(delay);
    AddLoiterPersonToTile(*tile);
}

void WorldScreen::RemoveLoiteringSurvivorsFromTile(const MapTile& tile)
{
    // The figures are gathered first and deactivated afterwards, so the list is not changed while
    // it is being searched.
    People here;
    std::ranges::copy_if(loiteringPeople, std::back_inserter(here), [&tile](const Ref<Person_Map>& figure) {
        return Utils::PositionWithinRange(figure->Owner().WorldPosition(), tile.Owner().WorldPosition(), kCellReach);
    });
    DeactivateAll(std::move(here));
}

// Acts only on an active mission giver; a null, hidden or reassigned figure is left as it is.
void WorldScreen::DeactivateLoiterPerson(Ref<Person_Map> pm)
{
    if (IsGiverOnIsland(pm))
        pm->Deactivate();
}

void WorldScreen::UpdateIsPenguinLodgeOnIsland()
{
    // The answer is kept for SendSurvivorWalking, so a lodge that is built or removed counts only
    // after the next call.
    penguinLodgeOnIsland = std::ranges::any_of(
        AllBasicBuildings, [](const Ref<MapTile>& tile) { return tile->TileDetail() == TileDetail::PenguinLodge; });
}

// Walkers

/// A building with a way out, or none.
Ref<MapTile> WorldScreen::GetRandomDoorstep(Ref<MapTile> except) const
{
    // Only tiles with a path qualify. Leaving out `except` can empty the list, for instance when
    // it is the sole doorstep, and then the result is null.
    Tiles doorsteps;
    std::ranges::copy_if(allLoiterTiles, std::back_inserter(doorsteps), [except](const Ref<MapTile>& tile) {
        return tile->PathType != PathType::None && tile != except;
    });
    return doorsteps.empty() ? nullptr : Utils::random.Pick(doorsteps);
}

float WorldScreen::NextWalkerDepth()
{
    // The counter runs from 1 to 19 and then starts again at 1, so walkers sent one after another
    // get different depths and do not flicker where they overlap.
    wanderingSurvivorOffsetCounter = wanderingSurvivorOffsetCounter % kWalkerDepths + 1;
    return (wanderingSurvivorOffsetCounter - kLevelDepth) * kDepthStep;
}

void WorldScreen::AddWalker(Person_Map& pm)
{
    // The count keeps a figure from entering twice, which would move it twice in each update.
    if (pm.IsWalking() && std::ranges::count(walkingPeople, Ref(&pm)) == 0)
        walkingPeople.emplace_back(pm);
    updateWalkingAnimation = true;
}

void WorldScreen::UpdateWalkers()
{
    if (!updateWalkingAnimation)
        return;
    // Backwards, because those who arrive leave the list.
    for (auto i = walkingPeople.size(); i-- > 0;) {
        // A reference of its own, so that the figure can still be named for the erase after its
        // slot in the list has changed.
        const Ref<Person_Map> walker = walkingPeople[i];
        if (!walker || !walker->UpdateWalkingAnimation())
            std::erase(walkingPeople, walker);
    }
    updateWalkingAnimation = !walkingPeople.empty();
}

void WorldScreen::SendSurvivorWalking()
{
    // 3 to 7 seconds, most often 5. Set before anything can fail, so a failed attempt also waits
    // its turn.
    wanderingSurvivorWait = 3 + Utils::random.Next(3) + Utils::random.Next(3);
    // The last start is left out here and the new start is left out below. With two doorsteps A
    // and B, a walk from A to B is followed by one from B to A.
    const Ref<MapTile> start = GetRandomDoorstep(lastWanderingSurvivorStart);
    const Ref<MapTile> destination = GetRandomDoorstep(start);
    if (!start || !destination)
        return;
    // Remembered even if no path is found, so that the next attempt begins at another door.
    lastWanderingSurvivorStart = start;
    std::vector<Pair> path = GetPath(*start, *destination);
    if (path.empty())
        return;

    const Ref<Person_Map> figure = Utils::objectManager->GetMapPerson();
    figure->Activate(WandererLook(penguinLodgeOnIsland), *DetailParent, start->Owner().WorldPosition());
    figure->SetWalkingPath({.Path = std::move(path),
                            .Destination = destination,
                            .Speed = Utils::random.NextDouble() < kChanceOfBriskWalk ? kBriskSpeed : kStrollSpeed,
                            .ZOffset = NextWalkerDepth(),
                            .IsWanderingPath = true});
    AddWalker(*figure);
}

Routine WorldScreen::SendSurvivorWalkingDelay(float delay)
{
    co_await Seconds(delay);
    SendSurvivorWalking();
}

// Mission givers

Ref<Person_Map> WorldScreen::AddMissionGiver(const Mission& mission, NodeArg bubble, bool walk)
{
    const Vec3 location = MissionGiverLocations[SpotOf(mission)];
    const Ref<Person_Map> giver = Utils::objectManager->GetMapPerson();
    giver->ActivateAsMissionGiver(mission.SurvivorVariation, *DetailParent, location, bubble);
    // Without loiter tiles there is no doorstep to come from, so the giver stands at the spot at
    // once.
    if (walk && !allLoiterTiles.empty())
        SendSurvivorWalkingToMissionLocation(*giver, *GetMapTile(MissionGiverLocationClosestTile[SpotOf(mission)]),
                                             location);
    else
        AddExistingLoiterPerson(*giver);
    return giver;
}

void WorldScreen::SendSurvivorWalkingToMissionLocation(Person_Map& pm, const MapTile& end, Vec3 location)
{
    // Until missions have been seen, the giver comes from the primary residence; later ones come
    // from a random doorstep.
    const Ref<MapTile> start = Utils::playerSave->SeenMissions ? GetRandomDoorstep() : GetPrimaryResidenceTile();
    const std::vector<Pair> path = start ? GetPath(*start, end) : std::vector<Pair>();
    // AddMissionGiver still returns this figure, so whoever holds it must expect it to be
    // inactive, as IsGiverOnIsland does.
    if (path.empty())
        return pm.Deactivate();
    // The path is copied, not moved, because its last cell and its length are read further down in
    // the same list.
    pm.SetWalkingPath({.Path = path,
                       .Destination = GetMapTile(path.back()),
                       .LoiterLocation = location,
                       .Speed = std::ssize(path) < kLongWalkCells ? kGiverSpeed : kGiverLongWalkSpeed,
                       .ZOffset = NextWalkerDepth(),
                       .IsWanderingPath = true});
    AddWalker(pm);
}

void WorldScreen::RemoveMissionGiver(Ref<Person_Map> missionGiver, bool walkHome, const Mission* m)
{
    if (!IsGiverOnIsland(missionGiver))
        return;
    // Walking home needs the mission, whose spot gives the starting cell, and an island that is
    // already set up. Otherwise the giver vanishes on the spot.
    if (m && walkHome && isAlreadySetup)
        SendSurvivorWalkingHome(*missionGiver, *GetMapTile(MissionGiverLocationClosestTile[SpotOf(*m)]));
    else
        missionGiver->Deactivate();
}

void WorldScreen::SendSurvivorWalkingHome(Person_Map& pm, const MapTile& start)
{
    // A giver still on the way turns round on the path already set; no new one is searched for.
    if (pm.IsWalking())
        return pm.SetWalkingPathBackwards();
    const Ref<MapTile> home = GetRandomDoorstep();
    const std::vector<Pair> path = home ? GetPath(start, *home) : std::vector<Pair>();
    if (path.empty())
        return pm.Deactivate();
    // Out of the loiterers before the walk begins, or the next refresh of the loiterers would
    // remove the figure in mid-walk.
    std::erase(loiteringPeople, &pm);
    pm.SetWalkingPath({.Path = path, .Destination = home, .Speed = kGiverSpeed, .ZOffset = NextWalkerDepth()});
    AddWalker(pm);
}

} // namespace Island
