#pragma once

#include "island_catalogue/TileDetail.h"

#include <string>

namespace Island {

/// The lines of figures in a building's dialog. A VIP's building has none.
std::string DescribeBuilding(Common::HomeIslandDefinitions::TileDetail building);

} // namespace Island
