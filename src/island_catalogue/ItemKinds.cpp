/*
 * Answers yes-or-no questions about items and tile types. Questions of kind and placement read the
 * item's catalogue row, so the item must have one; the statue questions test a run of the enum and
 * need no row.
 */
#include "island_catalogue/HomeIslandDefinitions.h"
#include "island_catalogue/ItemRun.h"

namespace Common::HomeIslandDefinitions {

bool IsDecoration(TileDetail detail)
{
    return GetTileDetailDefintion(detail).TileDetailType == TileDetailType::Decoration;
}

bool IsBasicBuilding(TileDetail detail)
{
    return GetTileDetailDefintion(detail).TileDetailType == TileDetailType::BasicBuilding;
}

bool IsSpecialBuilding(TileDetail detail)
{
    return GetTileDetailDefintion(detail).TileDetailType == TileDetailType::SpecialBuilding;
}

bool IsMayorBuilding(TileDetail detail)
{
    return GetTileDetailDefintion(detail).TileDetailType == TileDetailType::MayorBuilding;
}

bool IsAllowedOnPath(TileDetail detail)
{
    return GetTileDetailDefintion(detail).AllowOnPath;
}

bool IsPenguinBaseStatue(TileDetail detail)
{
    return kBasePenguinStatues.Contains(detail);
}

bool IsPenguinHatStatue(TileDetail detail)
{
    return kPenguinHatStatues.Contains(detail);
}

bool IsReward(TileDetail detail)
{
    return kRewardStatues.Contains(detail);
}

bool IsRewardDetailAFemaleStatue(TileDetail detail)
{
    // The run test comes first, so the row is read just for reward statues.
    return IsReward(detail) && GetTileDetailDefintion(detail).IsFemaleStatue;
}

// A path tile asks for the AllowOnPath flag, not for a kind: Piano suits a Decoration tile but not
// a Path. None suits no tile type, as its row has neither a matching kind nor the flag.
bool IsDetailCorrectType(TileType type, TileDetail detail)
{
    switch (type) {
    case TileType::Path: return IsAllowedOnPath(detail);
    case TileType::Decoration: return IsDecoration(detail);
    case TileType::BasicBuilding: return IsBasicBuilding(detail);
    // Mayor's houses have a kind of their own but stand on the same tiles as special buildings.
    case TileType::SpecialBuilding: return IsSpecialBuilding(detail) || IsMayorBuilding(detail);
    default: return false;
    }
}

bool TileTypeIsCustomisable(TileType type)
{
    return type == TileType::Path || type == TileType::Decoration || TileTypeHasStats(type);
}

bool TileTypeHasStats(TileType type)
{
    return type == TileType::BasicBuilding || type == TileType::SpecialBuilding;
}

bool ShouldSurvivorsLoiter(TileDetail detail)
{
    return IsBasicBuilding(detail) || IsSpecialBuilding(detail) || IsMayorBuilding(detail);
}

bool ShouldSurvivorsLoiter(TileType type)
{
    return type == TileType::BasicBuilding;
}

} // namespace Common::HomeIslandDefinitions
