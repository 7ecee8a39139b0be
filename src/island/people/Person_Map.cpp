/*
 * Moves a pooled figure over the island, from its placing to its arrival. Each of the Activate
 * methods goes through Place, which wipes the last walk, so a path has to be set after them and
 * not before. SetWalkingPath stores the walk and SetOff aims at its first stop;
 * UpdateWalkingAnimation then moves the figure by one stride a call and aims at the next stop each
 * time one is reached. When the stops run out, Arrive either passes the figure to the loiterers or
 * deactivates it.
 */
#include "island/people/Person_Map.h"

#include "engine/scene/Tween.h"
#include "foundation/animation/Mathfx.h"
#include "foundation/animation/PingPong.h"
#include "foundation/effects/ObjectManager.h"
#include "foundation/people/Person.h"
#include "foundation/util/SceneUtils.h"
#include "island/MapTile.h"
#include "island/WorldScreen.h"
#include "survivors/SurvivorDefinitions.h"

namespace Island {
namespace {

/// Smaller than on the board, so that two in front of a house do not hide it.
constexpr float kPuppetScale = 0.75f;
/// Feet tread a little below a cell's centre.
constexpr Vec2 pathYOffset{0, -10};
/// In front of the islanders, their speech bubbles and the gulls that circle above them, so that nothing on the island
/// passes over a mission's count.
constexpr Vec3 kMissionBubbleAt{0, 54, -8};
/// Nearer its goal than this, a walker would be indoors before the thought is over.
constexpr float kThinkingDistance = 120;

/// Swings a second.
constexpr float kGaitRate = 3;
constexpr float kHopHeight = 2;
constexpr float kBriskSpeed = 40;
constexpr float kBriskTilt = 3;
constexpr float kStrollTilt = 2;

/// Where a building's door is, by the direction of the step out of it or into it.
struct Doors {
    Vec2 East, West, North, South;

    // A change of column decides before a change of row. Two equal cells give no offset, as when a
    // one-cell path is doubled for a loiter location.
    Vec2 ForStep(Pair from, Pair to) const
    {
        if (to.X != from.X)
            return to.X > from.X ? East : West;
        if (to.Y != from.Y)
            return to.Y > from.Y ? North : South;
        return Vec2(0);
    }
};

// Leaving eastwards starts to the right of the cell's centre, while entering eastwards stops to
// the left of it, on the side that the walker comes from.
constexpr Doors kLeaving{{4, -6}, {-4, -6}, {0, 20}, {0, -10}};
constexpr Doors kEntering{{-6, -6}, {6, -6}, {0, -8}, {0, 28}};

Vec3 OnGround(Vec2 point)
{
    return {point, Utils::GetZFromY(point.y)};
}

} // namespace

Ref<Person_Map> ObjectManager::GetMapPerson()
{
    return MC_PersonMap.GetAvailable().Get<Person_Map>();
}

Ref<Person_Map> BuildPerson_Map(Node& parent)
{
    const auto figure = parent.AddChild("Person_Map").Add<Person_Map>();
    // The puppet's scale has a node of its own, because Place and the tweens set the scale of the
    // figure's node.
    Node& sized = figure->Owner().AddChild("Size");
    sized.SetLocalScale(kPuppetScale);
    figure->Person = BuildPerson(sized, PersonVoice::WithBubble);
    return figure;
}

// Speed, depth offset, tilt and the pulse flag keep their old values here; SetWalkingPath sets
// them all before they matter to a walk.
void Person_Map::Place(const SurvivorDefinition& definition, Node& parent, Vec2 position, std::string_view role)
{
    isMissionGiver = walking = false;
    path.clear();
    pathIndex = 0;
    destinationTile = nullptr;
    loiterLocation.reset();
    Definition = definition;

    Node& figure = Owner();
    // A tween still running from the last use would overwrite the position and scale set below.
    Tween::Cancel(figure);
    figure.SetParent(parent);
    figure.SetWorldPosition(OnGround(position));
    figure.SetLocalScale(1);
    figure.SetLocalRotation(0);
    figure.SetName(fmt::format("Person_{}_{}", role, definition.SurvivorType));
    Person->Setup(definition, false, false);
    StandUpright();
    SetActive(true);
}

void Person_Map::StandUpright()
{
    Person->Owner().SetLocalRotation(0);
    Utils::SetLocalY(Person, 0);
}

void Person_Map::Activate(const SurvivorDefinition& definition, Node& parent, Vec2 position)
{
    Place(definition, parent, position, "Map");
}

void Person_Map::ActivateExitingBuilding(const SurvivorDefinition& definition, Node& parent, Vec2 start, Vec2 end)
{
    Place(definition, parent, end, "Loiterer");
    // The figure starts at the door but already has the depth of its end point, so it does not
    // change depth on the way out.
    Owner().SetWorldPosition({start, Utils::GetZFromY(end.y)});
    Owner().SetLocalScale(0.1f);
    Tween::Move(this, OnGround(end), 0.5f);
    Tween::Scale(this, 1, 0.2f);
}

void Person_Map::ActivateAsMissionGiver(const SurvivorVariation& variation, Node& parent, Vec2 position,
                                        NodeArg missionBubble)
{
    Place(SurvivorDefinitions::GetSurvivorDefinition(variation), parent, position, "MissionGiver");
    // Has to follow Place, which clears the flag.
    isMissionGiver = true;
    // Hung on the person and not on the figure, so the bubble shares the person's tilt and hop.
    missionBubble->SetParent(Person->Owner());
    missionBubble->SetLocalPosition(kMissionBubbleAt);
    missionBubble->SetLocalScale(1);
    missionBubble->SetLocalRotation(0);
}

void Person_Map::Deactivate()
{
    walking = false;
    SetActive(false);
    Utils::worldScreen->ForgetPerson(*this);
}

void Person_Map::SetWalkingPath(Walk walk)
{
    Person->StopAnimations();
    path = std::move(walk.Path);
    destinationTile = walk.Destination;
    loiterLocation = walk.LoiterLocation;
    pulseBuildingAtEnd = walk.PulseBuilding;
    walkingSpeed = walk.Speed;
    depthOffset = walk.ZOffset;
    tiltAngle = walkingSpeed >= kBriskSpeed ? kBriskTilt : kStrollTilt;
    // The loiter location is one more stop, after the last cell.
    if (loiterLocation && !path.empty())
        path.push_back(path.back());

    // For a wandering path this aims at the door of the first cell. The figure is then put there
    // at once and sent on to the second stop.
    SetOff(walk.IsWanderingPath);
    if (walk.IsWanderingPath && walking) {
        Owner().SetLocalPosition(pathDestination);
        ++pathIndex;
        // A path of one cell has no second stop: the goal stays where the figure stands, and the
        // next UpdateWalkingAnimation arrives.
        UpdatePathDestintion(false);
    }
}

void Person_Map::SetWalkingPathBackwards()
{
    destinationTile = nullptr;
    loiterLocation.reset();
    // Keeps the cells already reached. On the way to C in A, B, C, D the index is 2, which leaves
    // A, B and, reversed, B, A. Before the first cell is reached, that one cell is kept; an empty
    // path stays empty, and the figure stands still.
    path.resize(std::min(path.size(), std::max<std::size_t>(pathIndex, 1)));
    std::ranges::reverse(path);
    SetOff(false);
}

void Person_Map::SetOff(bool adjustFirstCell)
{
    pathIndex = 0;
    walking = UpdatePathDestintion(adjustFirstCell);
    // Taking the goal's depth at once leaves only x and y to change on the first leg.
    if (walking)
        Utils::SetLocalZ(this, pathDestination.z);
}

/// False when the path has run out.
bool Person_Map::UpdatePathDestintion(bool adjustFirstCell)
{
    if (pathIndex >= path.size())
        return false;

    // A loiter location replaces the last, doubled cell: A, B becomes A, B, B, so the walker
    // passes B's centre before it turns to its spot.
    const Pair cell = path[pathIndex];
    const bool isLast = pathIndex + 1 == path.size();
    Vec2 point = Vec2(cell.X, cell.Y) * WorldScreen::MAP_TILE_SIZE + pathYOffset;
    if (isLast && loiterLocation)
        point = *loiterLocation;
    else if (isLast && pathIndex > 0)
        point += kEntering.ForStep(path[pathIndex - 1], cell);
    else if (!isLast && adjustFirstCell)
        point += kLeaving.ForStep(cell, path[pathIndex + 1]);
    pathDestination = OnGround(point) + Vec3(0, 0, depthOffset);

    // A step straight up or down keeps the way the person faced.
    if (const float x = Owner().LocalPosition().x; point.x != x)
        Person->SetFacingDirection(point.x > x);
    return true;
}

// A figure that stands still also gives true. False marks the call in which Arrive has changed the
// island's lists.
bool Person_Map::UpdateWalkingAnimation()
{
    if (!walking)
        return true;

    const Vec3 way = pathDestination - Owner().LocalPosition();
    const float distance = glm::length(way);
    const float stride = walkingSpeed * Time::Delta();
    // At speed 40 and a sixtieth of a second, a stride is about 0.67 units. A goal within one
    // stride is taken exactly, which prevents overshooting and a division by a zero distance.
    if (distance > stride) {
        Owner().SetLocalPosition(Owner().LocalPosition() + way * (stride / distance));
    } else {
        Owner().SetLocalPosition(pathDestination);
        ++pathIndex;
        if (!UpdatePathDestintion(false)) {
            Arrive();
            return false;
        }
    }
    UpdateGait();
    return true;
}

void Person_Map::Arrive()
{
    walking = false;
    const Ref<MapTile> building = std::exchange(destinationTile, nullptr);
    if (std::exchange(loiterLocation, std::nullopt)) {
        // The gait stops with the walk, so a loiterer would otherwise stay frozen in mid-hop.
        StandUpright();
        Utils::worldScreen->AddExistingLoiterPerson(*this);
        return;
    }
    if (building && pulseBuildingAtEnd)
        building->PulseBuildings();
    Deactivate();
}

/// Each swing from side to side carries one hop.
void Person_Map::UpdateGait()
{
    PingPong(tiltCounter, tiltDirection, Time::Delta() * kGaitRate);
    Person->Owner().SetLocalRotation(Mathfx::EaseInAndOut(tiltAngle, -tiltAngle, tiltCounter));
    // The hop is zero at both ends of the swing, where the counter is 0 or 1, and highest at 0.5,
    // where the body passes upright.
    Utils::SetLocalY(Person, Mathfx::EaseInAndOut(kHopHeight, 0, std::abs(2 * tiltCounter - 1)));
}

bool Person_Map::CanHaveThoughtBubble() const
{
    // A walker that was turned back has no destination, and so no thoughts. The distance is a
    // straight line and not the length of the path left.
    return Definition.IsNormal && !pulseBuildingAtEnd && destinationTile &&
           glm::distance(Owner().WorldPosition(), destinationTile->Owner().WorldPosition()) > kThinkingDistance;
}

} // namespace Island
