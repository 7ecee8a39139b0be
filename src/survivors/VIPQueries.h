#pragma once

#include "survivors/SurvivorVariation.h"

#include <optional>

/// How far the player's collection of one kind of VIP has come.
namespace Island::Utils {

/// In the order of rescue.
std::vector<SurvivorVariation> GetRescuedVIPVariations(SurvivorDefinitions::SurvivorType vipType);
/// The last one when there are too few, and nothing when there is none.
std::optional<SurvivorVariation> GetRescuedVIPVariationByIndex(SurvivorDefinitions::SurvivorType vipType, int index);
int GetRescuedVIPCount(SurvivorDefinitions::SurvivorType vipType);
bool IsVIPUnlocked(SurvivorDefinitions::SurvivorType vip);
/// How many there are to collect.
int GetVIPVariationsCount(SurvivorDefinitions::SurvivorType vip);
bool HasAllVIPVariations(SurvivorDefinitions::SurvivorType vip);

} // namespace Island::Utils
