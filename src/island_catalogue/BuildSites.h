#pragma once

#include "engine/core/OrderedMap.h"
#include "foundation/Pair.h"
#include "foundation/Prelude.h"
#include "island_catalogue/TileDetail.h"
#include "survivors/SurvivorType.h"

#include <array>

namespace Common {

/// The buildings between which the player chooses when the island grows to a new site.
struct HomeIslandBuildSiteOptions {
    std::string Coords;
    std::string LocaliseSuffix;      ///< Appended to the term of the guide's question.
    bool IsCatchUpSelection = false; ///< A second chance: offers buildings that were passed over earlier.
    HomeIslandDefinitions::TileDetail Option1 = HomeIslandDefinitions::TileDetail::None;
    HomeIslandDefinitions::TileDetail Option2 = HomeIslandDefinitions::TileDetail::None;
    HomeIslandDefinitions::TileDetail Option3 = HomeIslandDefinitions::TileDetail::None;
    HomeIslandDefinitions::TileDetail Option4 = HomeIslandDefinitions::TileDetail::None;
};

namespace HomeIslandDefinitions {

/// Every site by its "x,y", in the order in which the island reaches them. The first entry has no cell and no options.
const OrderedMap<std::string, HomeIslandBuildSiteOptions>& BuildSiteOptions();
/// Null when the cell is no site. Every call for a catch-up site draws its options anew.
const HomeIslandBuildSiteOptions* GetBuildSiteOptions(const std::string& coords);

/// The VIP of each VIP building, and its two golden statues.
const OrderedMap<TileDetail, SurvivorDefinitions::SurvivorType>& LinkedVIPType();
const OrderedMap<TileDetail, std::array<TileDetail, 2>>& LinkedVIPReward();
/// `Normal` for anything but a golden statue.
SurvivorDefinitions::SurvivorType GetLinkedVIPFromReward(TileDetail reward);
/// The building that draws this kind of VIP to the island; `None` when no building does.
TileDetail GetVIPsBuilding(SurvivorDefinitions::SurvivorType vipType);
/// Whether the VIP's building has been offered to the player.
bool IsVIPsBuildingAvailable(SurvivorDefinitions::SurvivorType vipType);

/// The spots where the givers of missions stand, by a mission's `LocationIndex`.
inline const std::array<Vec3, 3> MissionGiverLocations = {{{810, 915, 0}, {880, 870, 0}, {924, 990, 0}}};
constexpr std::array<int, 3> MissionGiverLocationStageRequirement = {1, 1, 3};
constexpr std::array<Pair, 3> MissionGiverLocationClosestTile = {{{13, 15}, {15, 15}, {15, 17}}};

/// The stone statues that wear a hat.
const std::vector<TileDetail>& AllStonePenguinStatues();
/// Those of them that the player owns, as of at most two minutes ago.
const std::vector<TileDetail>& GetUnlockedStonePenguinStatues();

} // namespace HomeIslandDefinitions
} // namespace Common
