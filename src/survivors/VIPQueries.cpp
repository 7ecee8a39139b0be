/*
 * Answers how much of a VIP kind has been collected by counting the save's rescued VIPs afresh on
 * each call and setting the result against the table of variations.
 */
#include "survivors/VIPQueries.h"

#include "foundation/Utils.h"
#include "progress/PlayerSave.h"
#include "survivors/SurvivorDefinitions.h"

namespace Island::Utils {

using SurvivorDefinitions::SurvivorType;

std::vector<SurvivorVariation> GetRescuedVIPVariations(SurvivorType vipType)
{
    std::vector<SurvivorVariation> rescued = playerSave->RescuedVIPs;
    std::erase_if(rescued, [vipType](const SurvivorVariation& variation) { return variation.SurvivorType != vipType; });
    return rescued;
}

std::optional<SurvivorVariation> GetRescuedVIPVariationByIndex(SurvivorType vipType, int index)
{
    const std::vector<SurvivorVariation> rescued = GetRescuedVIPVariations(vipType);
    if (rescued.empty())
        return std::nullopt;
    // With three rescued, index 1 gives the second, while 7 and -1 both give the third.
    return index >= 0 && index < std::ssize(rescued) ? rescued[index] : rescued.back();
}

int GetRescuedVIPCount(SurvivorType vipType)
{
    return static_cast<int>(std::ranges::count(playerSave->RescuedVIPs, vipType, &SurvivorVariation::SurvivorType));
}

bool IsVIPUnlocked(SurvivorType vip)
{
    return GetRescuedVIPCount(vip) > 0;
}

int GetVIPVariationsCount(SurvivorType vip)
{
    const auto* rows = SurvivorDefinitions::VIPVariations().Find(vip);
    // A type without rows counts 0, and so HasAllVIPVariations is true for it even before any
    // rescue.
    return rows ? static_cast<int>(rows->size()) : 0;
}

bool HasAllVIPVariations(SurvivorType vip)
{
    return GetRescuedVIPCount(vip) >= GetVIPVariationsCount(vip);
}

} // namespace Island::Utils
