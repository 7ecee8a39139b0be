/*
 * Makes an item's translation key and its displayed name. Reward statues share the key
 * "TileDetail/GoldenStatue", whose text is filled with the linked VIP's name in its male or female
 * form; any other item has a key made from its enum name.
 */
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
    if (!IsReward(detail))
        return Utils::GetTranslation(GetTileDetail_KeyName(detail));
    // A golden statue is named after its VIP.
    return Localisation::Get(
        GetTileDetail_KeyName(detail),
        SurvivorDefinitions::GetVIPName(GetLinkedVIPFromReward(detail), IsRewardDetailAFemaleStatue(detail)));
}

} // namespace Common::HomeIslandDefinitions
