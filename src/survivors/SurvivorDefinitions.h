#pragma once

#include "engine/core/OrderedMap.h"
#include "survivors/SurvivorDefinition.h"

#include <vector>

/// The catalogue of VIPs, the choice of every person's look, and the pace at which VIPs turn up.
namespace Island::SurvivorDefinitions {

/// Every VIP kind, in the order of the collection screen.
const std::vector<SurvivorType>& AllVIPTypes();
/// The kinds whose cards are marked as new.
const std::vector<SurvivorType>& NewestVIPs();
/// Six rows for each kind. Migrations address them by position.
const Engine::OrderedMap<SurvivorType, std::vector<VIPVariationDefinition>>& VIPVariations();

int GetNextSurvivorID();
bool IsVIPType(SurvivorType type);
bool IsNormalType(SurvivorType type);

/// "VIP" or "Survivor", translated.
std::string GetSurvivorName(SurvivorType type);
std::string GetSurvivorNamePlural(SurvivorType type);
std::string GetVIPName(SurvivorType type, bool isFemale);

/// The look of a known variation; one that the catalogue lacks gives a definition that was never set up.
SurvivorDefinition GetSurvivorDefinition(const SurvivorVariation& variation);
/// The look of one row of `VIPVariations`.
SurvivorDefinition GetSurvivorDefinition(SurvivorType type, int index);

/// Whether a new VIP leans towards the gender and race that the player has collected least.
enum class VIPPreferences { Follow, Ignore };

/// Invents the look of a new person. A VIP is a variation not yet rescued, or an ordinary survivor when none is left.
SurvivorDefinition GetSurvivorDefinition(SurvivorType type, VIPPreferences preferences = VIPPreferences::Follow);
SurvivorDefinition GetSurvivorDefinitionForPenguinOnHomeIsland();
/// A rescued variation of the kind, or an ordinary look when there is none.
SurvivorDefinition GetRandomRescuedVIPDefinition(SurvivorType type);
/// The exact variation when it is rescued, else one that shares its gender or race, else an ordinary look.
SurvivorDefinition GetRandomRescuedVIPDefinition(SurvivorType type, int preferredGender, int preferredRace);

/// Counts the rescued VIPs by gender and race for the two queries below, which give 0 for no preference.
void UpdateVIPStats();
int GetPreferredVIPGender();
int GetPreferredVIPRace();

/// The kinds whose building stands on the island and whose collection is not complete.
std::vector<SurvivorType> GetListOfAvailableBuildingVIPs_HasBuilding();
bool PlayerHasIslandVIPsStillToFind();
bool PlayerHasVIPsBuilding(SurvivorType type);

/// Chooses `GameState::NextVIP` at the start of a level.
void SetNextUnlockableSurvivorTypes();
/// Makes sure that a VIP is pending, for the level that introduces them.
void ForceNextVIPType();
/// The look of a survivor appearing on the board, who may turn out to be the pending VIP.
SurvivorDefinition GetRandomSurvivorDefinition();
/// To be called once the rescued variation is in the save.
void IncreaseVIPCooldownAfterVIPRescue();

void TestOnly_UnlockAllVIPs();

} // namespace Island::SurvivorDefinitions
