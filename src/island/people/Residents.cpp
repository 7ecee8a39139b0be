/*
 * Chooses the two figures that stand at a building and pairs each with a spot, or gives nothing
 * for a tile that has no residents. The type of tile decides first, then the building on it; for a
 * VIP's building, the rescued collection decides how many of the two are VIPs. Looks are drawn at
 * random on each call, so a caller that wants the same pair again has to keep the result.
 */
#include "island/people/Residents.h"

#include "foundation/Utils.h"
#include "island/MapTile.h"
#include "island_catalogue/BuildSites.h"
#include "island_catalogue/HomeIslandDefinitions.h"
#include "progress/RescuedSurvivors.h"
#include "survivors/SurvivorDefinitions.h"
#include "survivors/VIPQueries.h"

namespace Island {
namespace {

using namespace HomeIslandDefinitions;
using namespace SurvivorDefinitions;
using Looks = std::array<SurvivorDefinition, 2>;
using Spots = std::array<Vec2, 2>;

constexpr Spots kAtHouse = {{{-15, -16}, {15, -26}}};
constexpr Spots kAtVIPBuilding = {{{-15, -15}, {15, -24}}};
constexpr Spots kAtMayors = {{{-7, -22}, {18, -15}}};
/// On either side of the fountain.
constexpr Spots kAtPalace = {{{-17, -20}, {20, -19}}};
constexpr int kRaces = 3;

bool CoinFallsHeads()
{
    return Utils::random.NextDouble() < 0.5;
}

SurvivorDefinition Islander()
{
    return GetSurvivorDefinition(SurvivorType::Normal);
}

Looks Islanders()
{
    return {Islander(), Islander()};
}

Looks Penguins()
{
    return {GetSurvivorDefinitionForPenguinOnHomeIsland(), GetSurvivorDefinitionForPenguinOnHomeIsland()};
}

/// They differ in both gender and race.
Looks TwoVIPs(SurvivorType vip)
{
    const int gender = Utils::random.Next(kMale, kFemale + 1);
    const int race = Utils::random.Next(1, kRaces + 1);
    // The remainder and the added 1 step one or two races onwards, round the end: race 1 gives 2
    // or 3, and race 3 gives 1 or 2, never the same race.
    const int otherRace = (race + (CoinFallsHeads() ? 0 : 1)) % kRaces + 1;
    return {GetRandomRescuedVIPDefinition(vip, gender, race),
            GetRandomRescuedVIPDefinition(vip, gender == kMale ? kFemale : kMale, otherRace)};
}

/// The fuller the collection, the more of the two are VIPs.
Looks Staff(SurvivorType vip)
{
    // The full collection is tested first, as TwoVIPs may ask for any gender and race.
    if (Utils::HasAllVIPVariations(vip))
        return TwoVIPs(vip);
    Looks looks = Islanders();
    // The coin decides which of the two spots the single VIP takes.
    if (Utils::HasHalfVIPVariations(vip))
        looks[CoinFallsHeads() ? 0 : 1] = GetRandomRescuedVIPDefinition(vip);
    return looks;
}

std::array<Resident, 2> Standing(const Looks& looks, const Spots& spots)
{
    return {{{looks[0], spots[0]}, {looks[1], spots[1]}}};
}

} // namespace

std::optional<std::array<Resident, 2>> ChooseResidents(const MapTile& tile)
{
    const TileDetail building = tile.TileDetail();
    if (tile.TileType == TileType::BasicBuilding)
        return Standing(building == TileDetail::PenguinLodge ? Penguins() : Islanders(), kAtHouse);
    if (tile.TileType != TileType::SpecialBuilding)
        return std::nullopt;
    // Tested before the VIP link, so a mayor's building gets plain islanders whatever has been
    // rescued.
    if (IsMayorBuilding(building))
        return Standing(Islanders(), building == TileDetail::MayorHouseF ? kAtPalace : kAtMayors);
    if (const SurvivorType* vip = LinkedVIPType().Find(building))
        return Standing(Staff(*vip), kAtVIPBuilding);
    return std::nullopt;
}

} // namespace Island
