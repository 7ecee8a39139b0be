#pragma once

#include "survivors/SurvivorDefinition.h"

/// The player's collection: who has been rescued.
namespace Island::Utils {

/// Without tourists and penguins.
int GetRescuedSurvivorCount();
/// Variations of all kinds together.
int GetRescuedVIPCount();
int GetCountOfUniqueRescuedVIPTypes();
bool HasVIPVariation(SurvivorDefinitions::SurvivorType type, int genderID, int raceID);

/// The position of the latest rescue among the variations of its kind; 0 when there is none.
int GetLatestRescuedVIP(SurvivorDefinitions::SurvivorType type);
bool IsThereUnseenRescuedVIPs(SurvivorDefinitions::SurvivorType type);

/// For migrations: enters a VIP in the collection as already seen, and counts no rescue.
void AddMissingVIP(const SurvivorDefinition& definition);
/// For migrations: corrects the first such entry. False when there is none.
bool FixVIPVariation(SurvivorDefinitions::SurvivorType type, int genderID, int raceID, int newGenderID, int newRaceID);

} // namespace Island::Utils
