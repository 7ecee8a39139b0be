#pragma once

#include "foundation/Prelude.h"
#include "survivors/SurvivorDefinition.h"

#include <array>

namespace Island {

class MapTile;

/// One of the two who stand in front of a building.
struct Resident {
    SurvivorDefinition Look;
    /// From the centre of the building's cell.
    Vec2 Spot;
};

/// Nobody stands at an empty site.
std::optional<std::array<Resident, 2>> ChooseResidents(const MapTile& tile);

} // namespace Island
