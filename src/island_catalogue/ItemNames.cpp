#include "engine/text/Localisation.h"
#include "foundation/Utils.h"
#include "island_catalogue/BuildSites.h"
#include "island_catalogue/HomeIslandDefinitions.h"
#include "survivors/SurvivorDefinitions.h"

namespace Common::HomeIslandDefinitions {

std::string GetTileDetail_KeyName(TileDetail detail)
{
    return IsReward(detail) ? "TileDetail/GoldenStatue" : fmt::format("TileDetail/{}", detail);
}

std::string GetTileDetail_Name(TileDetail detail)
{
    std::string name = Utils::GetTranslation(GetTileDetail_KeyName(detail));
    if (!IsReward(detail))
        return name;
    const std::string vip =
        SurvivorDefinitions::GetVIPName(GetLinkedVIPFromReward(detail), IsRewardDetailAFemaleStatue(detail));
    const bool nounComesFirst = Localisation::Current().Name == "Indonesian";
    return nounComesFirst ? name + '\n' + vip : vip + '\n' + name;
}

} // namespace Common::HomeIslandDefinitions
