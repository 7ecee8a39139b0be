#include "progress/RescuedSurvivors.h"

#include "progress/PlayerSave.h"
#include "survivors/VIPQueries.h"

namespace Island::Utils {

using SurvivorDefinitions::SurvivorType;

int GetRescuedSurvivorCount()
{
    return playerSave->RescuedSurvivorCount;
}

int GetLatestRescuedVIP(SurvivorType type)
{
    return std::max(GetRescuedVIPCount(type) - 1, 0);
}

bool IsThereUnseenRescuedVIPs(SurvivorType type)
{
    return !std::ranges::all_of(GetRescuedVIPVariations(type), &SurvivorVariation::SeenOnCollectionScreen);
}

void AddMissingVIP(const SurvivorDefinition& definition)
{
    if (definition.IsVIP && definition.Variation)
        playerSave->RescuedVIPs.emplace_back(*definition.Variation).SeenOnCollectionScreen = true;
}

bool FixVIPVariation(SurvivorType type, int genderID, int raceID, int newGenderID, int newRaceID)
{
    for (SurvivorVariation& vip : playerSave->RescuedVIPs) {
        if (vip.SurvivorType == type && vip.GenderID == genderID && vip.RaceID == raceID) {
            vip.GenderID = newGenderID;
            vip.RaceID = newRaceID;
            return true;
        }
    }
    return false;
}

} // namespace Island::Utils
