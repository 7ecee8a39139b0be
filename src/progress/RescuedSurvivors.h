#pragma once

#include "survivors/SurvivorDefinition.h"

/// The player's collection: who has been rescued.
namespace Island::Utils {

/// Counts the person, who then waits to be brought home; a VIP also joins the collection.
void AddRescuedSurvivor(const SurvivorDefinition& definition, bool isTourist);

int GetValuablesRecoveredCount();
/// Without tourists and penguins.
int GetRescuedSurvivorCount();
/// Those of that count who are still on the boat.
int GetSurvivorsOnBoatCount();
/// Variations of all kinds together.
int GetRescuedVIPCount();
int GetCountOfUniqueRescuedVIPTypes();
bool HasVIPVariation(SurvivorDefinitions::SurvivorType type, int genderID, int raceID);

/// The position of the latest rescue among the variations of its kind; 0 when there is none.
int GetLatestRescuedVIP(SurvivorDefinitions::SurvivorType type);
bool HasHalfVIPVariations(SurvivorDefinitions::SurvivorType vip);

// The cards that the collection screen has yet to show: of all kinds, or of one

bool IsThereUnseenRescuedVIPs();
bool IsThereUnseenRescuedVIPs(SurvivorDefinitions::SurvivorType type);
void MarkAllVIPVariationsAsSeen();
void MarkAllVIPVariationsAsSeen(SurvivorDefinitions::SurvivorType type);

/// For migrations: enters a VIP in the collection as already seen, and counts no rescue.
void AddMissingVIP(const SurvivorDefinition& definition);
/// For migrations: corrects the first such entry. False when there is none.
bool FixVIPVariation(SurvivorDefinitions::SurvivorType type, int genderID, int raceID, int newGenderID, int newRaceID);

} // namespace Island::Utils
