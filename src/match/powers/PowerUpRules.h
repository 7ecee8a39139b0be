#pragma once

#include "foundation/Utils.h"

namespace Island {
class Tile;
}

namespace Island::Utils {

/// When the tile is refused, a text that rises from it says why.
bool IsValidTarget(const Tile& tile, SpecialPowerType type);
/// In diamonds. A power-up is free during its own tutorial.
int GetSpecialCost(SpecialPowerType type);
std::string GetSpecialUnlockedKey(SpecialPowerType type);
/// Whether the level in play allows the power-up at all.
bool IsSpecialPowerAvailable(SpecialPowerType type);

} // namespace Island::Utils
