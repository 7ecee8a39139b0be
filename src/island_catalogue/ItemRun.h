/*
 * Lets tables name items as runs of the TileDetail enum, tests membership by comparing enum values
 * and expands runs into plain lists. It all rests on the enum's order, so moving or inserting a
 * value changes what the runs contain.
 */
#pragma once

#include "island_catalogue/TileDetail.h"

#include <initializer_list>
#include <vector>

namespace Common::HomeIslandDefinitions {

/// One item, or `{first, last}` and everything between them: how the catalogue's tables list items.
struct ItemRun {
    // Left implicit so that a bare item can stand in a table beside {first, last} pairs.
    constexpr ItemRun(TileDetail only) : First(only), Last(only) {}
    constexpr ItemRun(TileDetail first, TileDetail last) : First(first), Last(last) {}

    constexpr bool Contains(TileDetail item) const { return First <= item && item <= Last; }

    TileDetail First;
    TileDetail Last;
};

using ItemRuns = std::initializer_list<ItemRun>;

constexpr ItemRun kBasePenguinStatues{TileDetail::PenguinStatue_Stone, TileDetail::PenguinStatue_Gold};
constexpr ItemRun kPenguinHatStatues{TileDetail::PenguinStatue_StoneCowboyStar,
                                     TileDetail::PenguinStatue_GoldCuddlyLlama};
constexpr ItemRun kVIPBuildings{TileDetail::Grocer, TileDetail::CandyShop};
constexpr ItemRun kRewardStatues{TileDetail::Reward_Statue_VIP_Gold_DJ1,
                                 TileDetail::Reward_Statue_VIP_Gold_CandyMaker2};
constexpr ItemRun kGnomes{TileDetail::GnomeBook, TileDetail::GnomeUmbrella};

constexpr TileDetail ItemAfter(TileDetail item, int steps = 1)
{
    return static_cast<TileDetail>(static_cast<int>(item) + steps);
}

// Both ends are included, lists keep their order and repeats stay. A run whose first item comes
// after its last adds nothing. The values between the ends are counted through one by one, so the
// enum must have no gaps there.
inline std::vector<TileDetail> Expand(ItemRuns runs)
{
    std::vector<TileDetail> items;
    for (const ItemRun& run : runs) {
        for (TileDetail item = run.First; item <= run.Last; item = ItemAfter(item))
            items.push_back(item);
    }
    return items;
}

} // namespace Common::HomeIslandDefinitions
