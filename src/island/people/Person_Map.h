#pragma once

#include "foundation/Pair.h"
#include "foundation/Prelude.h"
#include "survivors/SurvivorDefinition.h"

namespace Island {

class MapTile;
class Person;

/// A figure on the island: it walks a path of cells, and then goes indoors or stays to loiter.
class Person_Map : public Component {
public:
    struct Walk {
        std::vector<Pair> Path;
        Ref<MapTile> Destination;
        /// Where to stay after the last cell. Without it the figure goes indoors.
        std::optional<Vec3> LoiterLocation;
        bool PulseBuilding = false;
        /// Units a second.
        float Speed = 40;
        /// Keeps walkers on the same row from flickering through each other.
        float ZOffset = 0;
        /// Begins at the door of the first cell, and not where the figure stands.
        bool IsWanderingPath = false;
    };

    /// Positions are in the world.
    void Activate(const SurvivorDefinition& definition, Node& parent, Vec2 position);
    void ActivateExitingBuilding(const SurvivorDefinition& definition, Node& parent, Vec2 start, Vec2 end);
    void ActivateAsMissionGiver(const SurvivorVariation& variation, Node& parent, Vec2 position, NodeArg missionBubble);
    /// Hands the figure back to its pool, and takes it out of the island's lists.
    void Deactivate();

    void SetWalkingPath(Walk walk);
    /// Turns round, and vanishes where the walk began.
    void SetWalkingPathBackwards();
    /// False in the frame of arrival.
    bool UpdateWalkingAnimation();

    bool IsWalking() const { return walking; }
    bool IsMissionGiver() const { return isMissionGiver; }
    bool CanHaveThoughtBubble() const;

    Ref<Island::Person> Person;
    SurvivorDefinition Definition;

private:
    void Place(const SurvivorDefinition& definition, Node& parent, Vec2 position, std::string_view role);
    void StandUpright();
    void SetOff(bool adjustFirstCell);
    bool UpdatePathDestintion(bool adjustFirstCell);
    void Arrive();
    void UpdateGait();

    bool isMissionGiver = false;
    bool walking = false;
    std::vector<Pair> path;
    /// The cell that is being walked to.
    std::size_t pathIndex = 0;
    Vec3 pathDestination{0};
    Ref<MapTile> destinationTile;
    bool pulseBuildingAtEnd = false;
    std::optional<Vec3> loiterLocation;
    float walkingSpeed = 40;
    float depthOffset = 0;

    bool tiltDirection = true;
    float tiltCounter = 0;
    float tiltAngle = 3;
};

/// The template of the pool of figures.
Ref<Person_Map> BuildPerson_Map(Node& parent);

} // namespace Island
