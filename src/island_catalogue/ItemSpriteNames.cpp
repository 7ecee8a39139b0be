/*
 * Turns an item into the names of its sprites and of the collections that hold them. Names are
 * built from the enum's own spelling plus a suffix, so renaming an enum value also changes the
 * sprite that is asked for. The catalogue row decides whether a set number or a small size
 * applies, and the hat functions split a statue's name into base and hat.
 */
#include "engine/core/Strings.h"
#include "island_catalogue/HomeIslandDefinitions.h"

namespace Common::HomeIslandDefinitions {
namespace {

constexpr int kSetCount = 3;
constexpr std::string_view kRewardPrefix = "Reward_";

/// How a family of hats sits on a penguin of the island's size.
struct HatOffset {
    std::string_view Family;
    float X = 0;
    float Y = 0;
};

constexpr HatOffset kHatOffsets[] = {
    {"Funny", 0.5f, 3}, {"Cowboy", 0, 7}, {"Pirate", 0, 2}, {"Wild", 0.5f, 7}, {"Cuddly", 0.5f, 7},
};

// Searches for the family anywhere in the name, and the first match in the table wins.
// "PenguinHat_CowboyCroc" finds Cowboy, so a multiplier of 2 moves it by 14 in Y. A name with no
// known family is not moved.
HatOffset FindHatOffset(std::string_view name)
{
    for (const HatOffset& offset : kHatOffsets) {
        if (name.find(offset.Family) != std::string_view::npos)
            return offset;
    }
    return {};
}

std::string SpriteName(TileDetail detail, std::string_view suffix = {})
{
    return fmt::format("TileDetail_{}{}", EnumName(detail), suffix);
}

} // namespace

// Spreads sets 1 to 3 in a pattern that shifts by a column every two rows and repeats after six.
// For (4, 2) the shift is 1 and the index 5 % 3 = 2; the even row adds one, giving 3 % 3 + 1 = set
// 1. For (4, 3) the index is the same, but the odd row gives set 3.
int GetTreeSetNumber(int mapX, int mapY)
{
    const int shift = std::max(0, mapY % (2 * kSetCount) / 2);
    const int index = (mapX + shift) % kSetCount;
    // In C++ the remainder of a negative number is negative or zero, so cells left of the map
    // could otherwise give a number below 1.
    if (index < 0)
        return 1;
    const bool isEvenRow = mapY % 2 == 0;
    return (index + (isEvenRow ? 1 : 0)) % kSetCount + 1;
}

std::string GetTileDetail_SpriteName(TileDetail detail, int mapX, int mapY)
{
    if (GetTileDetailDefintion(detail).HasSetVariations)
        return SpriteName(detail, fmt::format("Set{}", GetTreeSetNumber(mapX, mapY)));
    return SpriteName(detail);
}

std::string GetTileDetail_TreeSpriteName(TileDetail detail, bool large)
{
    // Without size variations the answer is "Large" whatever the caller asks for, so Piano gives
    // TileDetail_PianoLarge either way.
    const bool small = GetTileDetailDefintion(detail).HasLargeSmallVariations && !large;
    return SpriteName(detail, small ? "Small" : "Large");
}

std::string GetTileDetail_SpriteNameWithBase(TileDetail detail)
{
    return SpriteName(detail, "_base");
}

std::string GetRewardDetail_SpriteName(TileDetail detail)
{
    // Reward_Statue_VIP_Gold_DJ1 becomes statue_vip_gold_dj1.
    return Strings::ToLower(Strings::Replace(EnumName(detail), kRewardPrefix, ""));
}

TileDetail GetPenguinHatStatueDetail_BaseType(TileDetail detail)
{
    using enum TileDetail;
    // Stone is not tested because it is the fallback, which also covers items that are no penguin
    // statue.
    for (TileDetail base : {PenguinStatue_Bronze, PenguinStatue_Silver, PenguinStatue_Gold}) {
        if (EnumName(detail).starts_with(EnumName(base)))
            return base;
    }
    return PenguinStatue_Stone;
}

std::string GetPenguinBaseStatueDetail_SpriteName(TileDetail detail)
{
    return SpriteName(GetPenguinHatStatueDetail_BaseType(detail));
}

std::string GetPenguinHatDetail_SpriteName(TileDetail detail)
{
    // A hat statue's name is that of its base followed by the hat's.
    const TileDetail statue = IsPenguinHatStatue(detail) ? detail : TileDetail::PenguinStatue_StoneCowboyStar;
    // For PenguinStatue_GoldWildBee the base is PenguinStatue_Gold, 18 characters long, which
    // leaves WildBee and gives PenguinHat_WildBee.
    const std::size_t baseLength = EnumName(GetPenguinHatStatueDetail_BaseType(statue)).size();
    return fmt::format("PenguinHat_{}", EnumName(statue).substr(baseLength));
}

float GetPenguinHatDetail_XPositionAdjustment(std::string_view name, int multiplier)
{
    return FindHatOffset(name).X * static_cast<float>(multiplier);
}

float GetPenguinHatDetail_YPositionAdjustment(std::string_view name, int multiplier)
{
    return FindHatOffset(name).Y * static_cast<float>(multiplier);
}

SpriteCollection GetSpriteAtlas(TileDetail detail)
{
    // Has to come before the row is read: these statues have rows, but their LargeAtlasNumber does
    // not apply.
    if (IsReward(detail) || IsPenguinHatStatue(detail))
        return "SC_LargeRewards";
    const TileDetailDefinition* row = AllTileDetailDefinitions().Find(detail);
    return fmt::format("SC_LargeBuildings{}", row ? row->LargeAtlasNumber : 1);
}

SpriteCollection GetMapSpriteAtlas(TileDetail detail)
{
    const TileDetailDefinition* row = AllTileDetailDefinitions().Find(detail);
    return row && row->MapAtlasNumber == 0 ? "SC_MapIsland" : "SC_Map";
}

} // namespace Common::HomeIslandDefinitions
