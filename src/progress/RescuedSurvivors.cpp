/*
 * Enters rescued people in the live player record and answers questions about the collection by
 * going through its lists at each call. RescuedVIPs gets a new entry for each VIP rescue, repeats
 * included, with the latest at the back. The flag SeenOnCollectionScreen on each entry links a
 * rescue to the collection screen: a rescue clears it, and the marking methods set it.
 */
#include "progress/RescuedSurvivors.h"

#include "progress/PlayerSave.h"
#include "survivors/SurvivorDefinitions.h"
#include "survivors/VIPQueries.h"

#include <set>

namespace Island::Utils {

using SurvivorDefinitions::SurvivorType;

void AddRescuedSurvivor(const SurvivorDefinition& definition, bool isTourist)
{
    PlayerSave& save = *playerSave;
    if (definition.IsVIP && definition.Variation) {
        // The flag is cleared on the new entry, whatever the definition's variation says, so that
        // the card counts as unseen.
        save.RescuedVIPs.emplace_back(*definition.Variation).SeenOnCollectionScreen = false;
        SurvivorDefinitions::IncreaseVIPCooldownAfterVIPRescue();
    }
    // The penguin test comes first, so a penguin among tourists adds to the penguins alone. A VIP
    // is counted here as well.
    if (definition.IsPenguin)
        ++save.RescuedPenguinCount;
    else if (isTourist)
        ++save.RescuedTouristCount;
    else
        ++save.RescuedSurvivorCount;
    // Penguins join the queue too, which is why GetSurvivorsOnBoatCount has to leave them out.
    save.SurvivorAndVIPUnloadQueue.push_back(definition);
}

int GetValuablesRecoveredCount()
{
    return playerSave->Stat_TotalValuablesRecovered;
}

int GetRescuedSurvivorCount()
{
    return playerSave->RescuedSurvivorCount;
}

int GetSurvivorsOnBoatCount()
{
    if (!playerSave->LastLevelPlayedWasACoreLevel())
        return 0;
    // Counts the entries whose IsPenguin is false: a queue of five with two penguins gives 3.
    return std::ranges::count(playerSave->SurvivorAndVIPUnloadQueue, false, &SurvivorDefinition::IsPenguin);
}

int GetRescuedVIPCount()
{
    return static_cast<int>(playerSave->RescuedVIPs.size());
}

int GetCountOfUniqueRescuedVIPTypes()
{
    // The set drops repeats: three rescues of two types give 2.
    std::set<SurvivorDefinitions::SurvivorType> kinds;
    for (const SurvivorVariation& vip : playerSave->RescuedVIPs)
        kinds.insert(vip.SurvivorType);
    return static_cast<int>(kinds.size());
}

bool HasVIPVariation(SurvivorDefinitions::SurvivorType type, int genderID, int raceID)
{
    return std::ranges::any_of(playerSave->RescuedVIPs, [&](const SurvivorVariation& vip) {
        return vip.SurvivorType == type && vip.GenderID == genderID && vip.RaceID == raceID;
    });
}

int GetLatestRescuedVIP(SurvivorType type)
{
    // Turns a count into an index: three rescues give 2. None gives 0, just as one does, so check
    // the count before using it.
    return std::max(GetRescuedVIPCount(type) - 1, 0);
}

bool HasHalfVIPVariations(SurvivorType vip)
{
    // Doubling avoids the rounding of a division: of 5 variations, 2 are too few (4 < 5) and 3 are
    // enough (6 >= 5).
    return 2 * GetRescuedVIPCount(vip) >= GetVIPVariationsCount(vip);
}

bool IsThereUnseenRescuedVIPs()
{
    // An empty collection has nothing unseen, as all_of holds for an empty list.
    return !std::ranges::all_of(playerSave->RescuedVIPs, &SurvivorVariation::SeenOnCollectionScreen);
}

bool IsThereUnseenRescuedVIPs(SurvivorType type)
{
    return !std::ranges::all_of(GetRescuedVIPVariations(type), &SurvivorVariation::SeenOnCollectionScreen);
}

void MarkAllVIPVariationsAsSeen()
{
    for (SurvivorVariation& vip : playerSave->RescuedVIPs)
        vip.SeenOnCollectionScreen = true;
}

void MarkAllVIPVariationsAsSeen(SurvivorType type)
{
    for (SurvivorVariation& vip : playerSave->RescuedVIPs)
        if (vip.SurvivorType == type)
            vip.SeenOnCollectionScreen = true;
}

void AddMissingVIP(const SurvivorDefinition& definition)
{
    // Does not look for an equal entry, so a second call adds a second one. The unload queue and
    // the VIP cooldown stay as they are.
    if (definition.IsVIP && definition.Variation)
        playerSave->RescuedVIPs.emplace_back(*definition.Variation).SeenOnCollectionScreen = true;
}

bool FixVIPVariation(SurvivorType type, int genderID, int raceID, int newGenderID, int newRaceID)
{
    for (SurvivorVariation& vip : playerSave->RescuedVIPs) {
        // The entry is changed in place and keeps its position and seen flag. A further entry with
        // the same IDs needs another call.
        if (vip.SurvivorType == type && vip.GenderID == genderID && vip.RaceID == raceID) {
            vip.GenderID = newGenderID;
            vip.RaceID = newRaceID;
            return true;
        }
    }
    return false;
}

} // namespace Island::Utils
