/*
 * Decides when a VIP turns up among the survivors, and of which kind.
 * SetNextUnlockableSurvivorTypes puts a kind into GameState::NextVIP, or Normal when a cooldown,
 * the sort of level or a lack of candidates rules one out. GetRandomSurvivorDefinition then rolls
 * against a chance drawn from the level's state, and on success takes the kind out of NextVIP and
 * starts a new cooldown. Candidates are kinds whose building stands on the island and whose
 * variations are not all rescued. The cooldown lives in the save, and a rescue sets it anew from a
 * table of its own.
 */
#include "foundation/Utils.h"
#include "island/MapTile.h"
#include "island/WorldScreen.h"
#include "island_catalogue/BuildSites.h"
#include "level/rules/GameState.h"
#include "progress/PlayerSave.h"
#include "progress/RescuedSurvivors.h"
#include "shell/tutorial/TutorialScreen.h"
#include "survivors/LevelSituation.h"
#include "survivors/SurvivorDefinitions.h"
#include "survivors/VIPQueries.h"

namespace Island::SurvivorDefinitions {
namespace {

/// During play, by how many survivors the level still lacks of its target.
constexpr double kChanceByDistanceToTarget[] = {0.05, 0.2, 0.17, 0.13, 0.09};
/// Shared among the starting survivors of a level that begins with all it needs.
constexpr double kChanceAmongStarters = 1.0 / 3;

constexpr int kTouristsBeforeVIP = 7;
constexpr int kTouristsUntilVIPIsCertain = 9;
constexpr double kChanceAmongTourists = 0.4;

/// How many levels pass before the next VIP, once so many have been rescued.
struct Cooldown {
    int FromRescued;
    int MinLevels;
    int MaxLevels;
};

constexpr Cooldown kCooldownAfterSpawn[] = {{0, 3, 3}, {1, 3, 5}};
constexpr Cooldown kCooldownAfterRescue[] = {{0, 3, 5}, {3, 3, 6}, {8, 4, 6}};

void StartCooldown(std::span<const Cooldown> table)
{
    const auto applies = [](const Cooldown& row) { return row.FromRescued <= Utils::GetRescuedVIPCount(); };
    // Searched from the end, so the highest FromRescued that has been reached wins: after a
    // rescue, a count of 5 passes over {8, 4, 6} and takes {3, 3, 6}. A table must rise by
    // FromRescued and begin at 0, or the search could end at rend, which must not be dereferenced.
    const Cooldown& row = *std::find_if(table.rbegin(), table.rend(), applies);
    Utils::playerSave->VIPCooldown = Utils::random.Next(row.MinLevels, row.MaxLevels + 1);
}

bool IsCoolingDown()
{
    return Utils::playerSave->VIPCooldown > 0 && !(Utils::TestMode && Utils::TestMode_IgnoreVIPCooldown);
}

double TouristLevelChance(const LevelSituation& level)
{
    if (level.TotalSurvivors < kTouristsBeforeVIP || level.AnyoneCallingForHelp)
        return 0;
    // Totals of 7 and 8 give 0.4, and from 9 on the VIP is certain.
    return level.TotalSurvivors < kTouristsUntilVIPIsCertain ? kChanceAmongTourists : 1;
}

/// The VIP of each special building on the island, in the island's order.
std::vector<SurvivorType> VIPsWithABuilding()
{
    if (!Utils::worldScreen)
        return {};
    std::vector<SurvivorType> kinds;
    for (const Ref<MapTile>& tile : Utils::worldScreen->allSpecialBuildings) {
        const SurvivorType* kind = HomeIslandDefinitions::LinkedVIPType().Find(tile->TileDetail());
        // Two buildings may link to the same kind; listing it once keeps the later random pick
        // even between kinds.
        if (kind && std::ranges::count(kinds, *kind) == 0)
            kinds.push_back(*kind);
    }
    return kinds;
}

SurvivorDefinition ForcedTestVIP()
{
    // The pending kind is used up and the flag cleared, so one request forces one survivor. A
    // complete test choice of type, gender and race wins over the pending kind. No cooldown starts
    // here.
    const SurvivorType pending = std::exchange(GameState::NextVIP, SurvivorType::Normal);
    Utils::TestMode_ForceVIPSpawn = false;
    const SurvivorVariation wanted{Utils::TestMode_ForceVIPType, Utils::TestMode_ForceVIPType_Gender,
                                   Utils::TestMode_ForceVIPType_Race};
    if (IsVIPType(wanted.SurvivorType) && wanted.GenderID >= 0 && wanted.RaceID >= 0)
        return GetSurvivorDefinition(wanted);
    return GetSurvivorDefinition(pending);
}

SurvivorDefinition SpawnPendingVIP()
{
    // Emptying NextVIP keeps the following survivors ordinary until a new kind is chosen. The
    // cooldown starts with the appearance, whether or not this VIP is rescued later.
    const SurvivorType kind = std::exchange(GameState::NextVIP, SurvivorType::Normal);
    StartCooldown(kCooldownAfterSpawn);
    if (!Utils::playerSave->SeenVIPs) {
        if (Utils::tutorialScreen)
            Utils::tutorialScreen->ShowTutorial(TutorialScreen::TutorialMessage::FirstAppear_VIP1);
        Utils::playerSave->SeenVIPs = true;
    }
    return GetSurvivorDefinition(kind);
}

} // namespace

SurvivorType ChoosePendingVIP(const LevelSituation& level, std::span<const SurvivorType> available)
{
    // Holds VIPs back until the level is past their introduction; once SeenVIPs is set, that no
    // longer matters.
    const bool awaitsIntroduction = !Utils::playerSave->SeenVIPs && !level.IsPastVIPIntroduction;
    if (level.IsEventLevel || level.IsDailyChallengeLevel || awaitsIntroduction || IsCoolingDown() || available.empty())
        return SurvivorType::Normal;

    // The player's second VIP should be of a new kind.
    if (Utils::GetCountOfUniqueRescuedVIPTypes() == 1) {
        if (const auto fresh = std::ranges::find_if_not(available, Utils::IsVIPUnlocked); fresh != available.end())
            return *fresh;
    }
    return Utils::random.Pick(available);
}

double VIPSpawnChance(const LevelSituation& level)
{
    if (!Utils::playerSave->SeenVIPs)
        return 1;
    if (level.IsTouristLevel)
        return TouristLevelChance(level);
    if (level.TurnsCompleted > 0) {
        // A target of 10 and a total of 8 leave a distance of 2, so 0.17. A level beyond its
        // target, or more than 4 short of it, gives 0.
        const int distance = level.SurvivorTarget - level.TotalSurvivors;
        return distance >= 0 && distance < std::ssize(kChanceByDistanceToTarget) ? kChanceByDistanceToTarget[distance]
                                                                                 : 0;
    }
    if (level.StartingSurvivors < level.SurvivorTarget)
        return 0;
    // The chance is for one survivor: a target of 4 gives 1/12 to each starter, so about 0.29 that
    // a VIP is among four. The test for a target above 0 also avoids a division by zero.
    return level.SurvivorTarget > 0 ? kChanceAmongStarters / level.SurvivorTarget : 1;
}

std::vector<SurvivorType> GetListOfAvailableBuildingVIPs_HasBuilding()
{
    std::vector<SurvivorType> kinds = VIPsWithABuilding();
    std::erase_if(kinds, Utils::HasAllVIPVariations);
    return kinds;
}

bool PlayerHasIslandVIPsStillToFind()
{
    return !GetListOfAvailableBuildingVIPs_HasBuilding().empty();
}

bool PlayerHasVIPsBuilding(SurvivorType type)
{
    return std::ranges::count(VIPsWithABuilding(), type) > 0;
}

void SetNextUnlockableSurvivorTypes()
{
    GameState::NextVIP = ChoosePendingVIP(LevelSituation::Current(), GetListOfAvailableBuildingVIPs_HasBuilding());
}

void ForceNextVIPType()
{
    const std::vector<SurvivorType> available = GetListOfAvailableBuildingVIPs_HasBuilding();
    // Goes around the cooldown and the level checks of ChoosePendingVIP, and yields a VIP kind
    // even when no building offers one.
    GameState::NextVIP = available.empty() ? SurvivorType::Astronaut : Utils::random.Pick(available);
}

SurvivorDefinition GetRandomSurvivorDefinition()
{
    if (Utils::TestMode && Utils::TestMode_ForceVIPSpawn)
        return ForcedTestVIP();
    // A failed roll leaves NextVIP as it is, so the same kind gets another chance with the next
    // survivor.
    if (IsVIPType(GameState::NextVIP) && Utils::random.NextDouble() < VIPSpawnChance(LevelSituation::Current()))
        return SpawnPendingVIP();
    return GetSurvivorDefinition(SurvivorType::Normal);
}

void IncreaseVIPCooldownAfterVIPRescue()
{
    StartCooldown(kCooldownAfterRescue);
}

void TestOnly_UnlockAllVIPs()
{
    for (SurvivorType kind : AllVIPTypes()) {
        // The number is fixed before the first rescue, so the loop ends even if no VIP look comes
        // back. GetSurvivorDefinition draws from what is still missing, which is why each look has
        // to be added before the next is asked for.
        for (int missing = Utils::GetVIPVariationsCount(kind) - Utils::GetRescuedVIPCount(kind); missing > 0;
             --missing) {
            if (const SurvivorDefinition look = GetSurvivorDefinition(kind); look.IsVIP)
                Utils::AddRescuedSurvivor(look, false);
        }
    }
    Utils::playerSave->SurvivorAndVIPUnloadQueue.clear();
}

} // namespace Island::SurvivorDefinitions
