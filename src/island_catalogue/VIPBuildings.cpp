/*
 * Links VIP buildings to their VIPs and to pairs of golden statues, and answers lookups from
 * either side. Two maps keyed by building are filled together on first use, from a short list and
 * then by stepping through the enumerations. Searches by statue or VIP walk those maps from the
 * start.
 */
#include "foundation/Utils.h"
#include "island_catalogue/BuildSites.h"
#include "island_catalogue/ItemRun.h"
#include "progress/PlayerSave.h"

namespace Common::HomeIslandDefinitions {
namespace {

using enum TileDetail;
using SurvivorDefinitions::SurvivorType;

struct VIPLink {
    TileDetail Building;
    SurvivorType VIP;
    // The second statue is taken as the next item in TileDetail, so the two of a pair must stay
    // adjacent there.
    TileDetail FirstStatue;
};

// These need a list because the orders differ: Grocer is the first VIP building, but the DJ's
// statues come first among the statues.
constexpr VIPLink kEarlyLinks[] = {
    {Pizza, SurvivorType::PizzaDude, Reward_Statue_VIP_Gold_Pizza1},
    {Grocer, SurvivorType::Shopkeeper, Reward_Statue_VIP_Gold_Grocer1},
    {Hospital, SurvivorType::Doctor, Reward_Statue_VIP_Gold_Doctor1},
    {Nightclub, SurvivorType::DJ, Reward_Statue_VIP_Gold_DJ1},
    {Basketball, SurvivorType::BasketballPro, Reward_Statue_VIP_Gold_Basketballer1},
    {Tennis, SurvivorType::TennisPro, Reward_Statue_VIP_Gold_TennisPro1},
    {ScienceLab, SurvivorType::Scientist, Reward_Statue_VIP_Gold_Scientist1},
    {MusicStage, SurvivorType::Singer, Reward_Statue_VIP_Gold_Singer1},
    {PirateCave, SurvivorType::Pirate, Reward_Statue_VIP_Gold_Pirate1},
    {Dojo, SurvivorType::Ninja, Reward_Statue_VIP_Gold_Ninja1},
    {GroundControl, SurvivorType::Astronaut, Reward_Statue_VIP_Gold_Astronaut1},
    {Wrestledome, SurvivorType::Luchador, Reward_Statue_VIP_Gold_Luchador1},
    {Stadium, SurvivorType::Footballer, Reward_Statue_VIP_Gold_Footballer1},
    {Office, SurvivorType::Manager, Reward_Statue_VIP_Gold_Manager1},
};

/// From here on the buildings, the VIPs and the pairs of statues are enumerated in step.
constexpr VIPLink kFirstRegularLink{Bakery, SurvivorType::Baker, Reward_Statue_VIP_Gold_Baker1};

struct VIPTables {
    OrderedMap<TileDetail, SurvivorType> Types;
    OrderedMap<TileDetail, std::array<TileDetail, 2>> Rewards;

    VIPTables()
    {
        for (const VIPLink& link : kEarlyLinks)
            SetupVIPRewards(link);
        // Stops at the first item outside kVIPBuildings.
        for (VIPLink link = kFirstRegularLink; kVIPBuildings.Contains(link.Building); link = Following(link))
            SetupVIPRewards(link);
    }

    void SetupVIPRewards(const VIPLink& link)
    {
        Types.Add(link.Building, link.VIP);
        Rewards.Add(link.Building, {link.FirstStatue, ItemAfter(link.FirstStatue)});
    }

    static VIPLink Following(const VIPLink& link)
    {
        // Bakery with Baker1 leads to Farmhouse with Farmer1: one step for the building and the
        // VIP, two for the statue, past Baker2.
        const auto vip = static_cast<SurvivorType>(static_cast<int>(link.VIP) + 1);
        return {ItemAfter(link.Building), vip, ItemAfter(link.FirstStatue, 2)};
    }
};

const VIPTables& Tables()
{
    static const VIPTables tables;
    return tables;
}

} // namespace

const OrderedMap<TileDetail, SurvivorType>& LinkedVIPType()
{
    return Tables().Types;
}

const OrderedMap<TileDetail, std::array<TileDetail, 2>>& LinkedVIPReward()
{
    return Tables().Rewards;
}

SurvivorType GetLinkedVIPFromReward(TileDetail reward)
{
    for (const auto& [building, statues] : LinkedVIPReward()) {
        // The building is sure to have a VIP, since SetupVIPRewards adds it to both maps.
        if (std::ranges::find(statues, reward) != statues.end())
            return LinkedVIPType().at(building);
    }
    return SurvivorType::Normal;
}

TileDetail GetVIPsBuilding(SurvivorType vipType)
{
    for (const auto& [building, vip] : LinkedVIPType()) {
        if (vip == vipType)
            return building;
    }
    return None;
}

bool IsVIPsBuildingAvailable(SurvivorType vipType)
{
    const TileDetail building = GetVIPsBuilding(vipType);
    // None stands for a survivor without a building; testing it first keeps it from reaching the
    // save.
    return building != None && Utils::playerSave->IsIslandTileDetailAvailable(building);
}

} // namespace Common::HomeIslandDefinitions
