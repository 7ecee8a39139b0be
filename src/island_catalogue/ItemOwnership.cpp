/*
 * Answers what the player owns and what an item still costs, by combining catalogue rows with the
 * unlocks in Utils::playerSave, which must exist before these functions are called. The unlocked
 * stone penguin statues are kept in a short-lived cache; the other answers are worked out on each
 * call.
 */
#include "engine/core/DateTime.h"
#include "foundation/Utils.h"
#include "island_catalogue/BuildSites.h"
#include "island_catalogue/HomeIslandDefinitions.h"
#include "island_catalogue/ItemRun.h"
#include "progress/PlayerSave.h"

namespace Common::HomeIslandDefinitions {
namespace {

using enum TileDetail;

constexpr int kUnknownItemCost = 1000;
constexpr double kStatueCacheMinutes = 2;

bool IsOwned(TileDetail detail)
{
    return Utils::playerSave->IsIslandTileDetailUnlocked(detail);
}

} // namespace

// An item without a row costs 1000, and ownership is not asked for. Otherwise MayorHouseE, for
// example, costs 10000 until it is unlocked and 0 from then on.
int GetTileDetailCost(TileDetail detail)
{
    const TileDetailDefinition* row = AllTileDetailDefinitions().Find(detail);
    if (!row)
        return kUnknownItemCost;
    return IsOwned(detail) ? 0 : row->Cost;
}

int GetUnlockCount(std::span<const TileDetail> details)
{
    return static_cast<int>(std::ranges::count_if(details, IsOwned));
}

const std::vector<TileDetail>& AllStonePenguinStatues()
{
    // Spelled out because kPenguinHatStatues can't serve here: that run starts with a stone statue
    // but goes on to gold ones.
    static const std::vector<TileDetail> statues = Expand({
        PenguinStatue_StoneCowboyBluePinkFeathers,
        {PenguinStatue_StoneCowboyCroc, PenguinStatue_StoneCowboyRedYellowFeathers},
        PenguinStatue_StoneCowboyStar,
        {PenguinStatue_StoneFunnyJester, PenguinStatue_StoneFunnyPilot},
        {PenguinStatue_StonePirateBlackHatEyePatch, PenguinStatue_StonePirateRedBandanaHook},
        {PenguinStatue_StoneWildBee, PenguinStatue_StoneWildRedPanda},
        {PenguinStatue_StoneCuddlyBunny, PenguinStatue_StoneCuddlyLlama},
    });
    return statues;
}

// The reference is to one shared vector that a later call may clear and refill, so copy the result
// to keep it.
const std::vector<TileDetail>& GetUnlockedStonePenguinStatues()
{
    static std::vector<TileDetail> AllUnlockedStonePenguinStatues;
    static DateTime StonePenguinStatueCacheTime;

    const DateTime now = DateTime::UtcNow();
    // A statue unlocked one minute after a refresh is missing from the list until a call comes
    // more than two minutes after that refresh.
    if (now > StonePenguinStatueCacheTime.AddMinutes(kStatueCacheMinutes)) {
        StonePenguinStatueCacheTime = now;
        AllUnlockedStonePenguinStatues.clear();
        std::ranges::copy_if(AllStonePenguinStatues(), std::back_inserter(AllUnlockedStonePenguinStatues), IsOwned);
    }
    return AllUnlockedStonePenguinStatues;
}

void TestOnly_UnlockEverything()
{
    // Walks the catalogue, not the enum, so just items with a row are unlocked.
    for (const auto& [detail, row] : AllTileDetailDefinitions())
        Utils::playerSave->UnlockIslandTileDetail(detail);
}

void TestOnly_UnlockSomeThings()
{
    // clang-format off
    const std::vector<TileDetail> earlyItems = Expand({
        Pizza, Grocer, Hospital, Nightclub, Tennis, Basketball, Dojo, PirateCave, Residential1_2, Residential1_3,
        Tree2, TreeApple, {Flower1_1, Flower1_3}, TreeOrange, {CropGrape_1, CropGrape_3}, TreeLemon,
        {CropTomato_1, CropTomato_3}, Yucca, Cactus,
    });
    // clang-format on
    for (TileDetail detail : earlyItems)
        Utils::playerSave->UnlockIslandTileDetail(detail);
}

} // namespace Common::HomeIslandDefinitions
