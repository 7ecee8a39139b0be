/*
 * Shows the player what a purchase has added to the island. CelebratePurchase refreshes the
 * trader's boat for the trader products, then looks the product up in a fixed table and passes the
 * row it finds to the game's UI.
 */
#include "shop/PurchaseCelebration.h"

#include "island/WorldScreen.h"
#include "island/actors/TraderBoat.h"
#include "island_catalogue/TileDetail.h"
#include "shell/Game_UI.h"

namespace Island {
namespace {

using Product = IAPDefinitions::ProductType;
using Item = HomeIslandDefinitions::TileDetail;

constexpr float kCelebrationDelay = 0.2f;

struct Celebration {
    // Types are matched exactly, so a twin such as HibiscusHanokBundle_LargeDisplay must be listed
    // beside its namesake or its purchase goes without a celebration.
    std::vector<Product> Products;
    std::vector<Item> Items;
    /// Is put on the island when its card closes.
    Item TutorialItem = Item::None;
    std::vector<Item> NextUnlocks{};
};

// Null for products without a row, such as plain diamonds. The table is static, so the pointer
// stays valid after the return.
const Celebration* CelebrationOf(Product product)
{
    static const std::vector<Celebration> celebrations = {
        {{Product::MayorsBundle, Product::LargeMayorsBundle}, {Item::MayorHouseE}, Item::MayorHouseE},
        {{Product::MansionBundle}, {Item::MayorHouseF}, Item::MayorHouseF},
        {{Product::MoonflowerBundle}, {Item::Moonflower}},
        {{Product::StarflowerBundle}, {Item::Starflower}},
        {{Product::DaffodilBundle}, {Item::Daffodil}},
        {{Product::LilyBundle}, {Item::Lily}},
        {{Product::LavenderBundle}, {Item::Lavender}},
        {{Product::TulipBundle}, {Item::Tulip}},
        {{Product::HibiscusHanokBundle, Product::HibiscusHanokBundle_LargeDisplay},
         {Item::HibiscusTree},
         Item::HanokHouse,
         {Item::HanokHouse}},
        {{Product::CherryBlossomMinkaBundle, Product::CherryBlossomMinkaBundle_LargeDisplay},
         {Item::CherryBlossomTree},
         Item::MinkaHouse,
         {Item::MinkaHouse}},
        {{Product::OakTreeLogCabinBundle, Product::OakTreeLogCabinBundle_LargeDisplay},
         {Item::OakTreeGreen, Item::OakTreeOrange, Item::OakTreeYellow},
         Item::LogCabin,
         {Item::LogCabin}},
        {{Product::PenguinLodge}, {Item::PenguinLodge}, Item::PenguinLodge},
        {{Product::HolidayBundle},
         {Item::HolidayTreeGrande},
         Item::HolidayTreeGrande,
         {Item::HolidayTree, Item::LamppostHoliday}},
    };
    for (const Celebration& celebration : celebrations) {
        if (std::ranges::count(celebration.Products, product) > 0)
            return &celebration;
    }
    return nullptr;
}

/// A mayor's house needs the site of one.
bool HasNoPlace(Item item)
{
    return (item == Item::MayorHouseE || item == Item::MayorHouseF) && !Utils::worldScreen->MayorsHouse;
}

} // namespace

void CelebratePurchase(Product product)
{
    // These have no row in the table, so the boat's refresh is all that happens for them.
    if (product == Product::Trader || product == Product::TraderSpecial || product == Product::TraderBundle)
        Utils::worldScreen->TraderBoat->RefreshBoat(true);

    const Celebration* celebration = CelebrationOf(product);
    // Only the tutorial item is checked. Without a mayor's house on the island the whole
    // celebration of MayorsBundle is left out, while the flower bundles, whose tutorial item is
    // None, always pass.
    if (celebration && !HasNoPlace(celebration->TutorialItem)) {
        Utils::gameUI->GiveReward_DecorationFullCelebration_WithDelay(
            celebration->Items, kCelebrationDelay, celebration->TutorialItem, celebration->NextUnlocks);
    }
}

} // namespace Island
