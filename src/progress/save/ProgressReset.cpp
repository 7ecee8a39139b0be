#include "progress/PlayerSave.h"
#include "progress/SaveUtils.h"
#include "services/KestruneUtils.h"
#include "shop/IAPDefinitions.h"

namespace Common::SaveUtils {
namespace {

using Item = HomeIslandDefinitions::TileDetail;
using Product = IAPDefinitions::ProductType;

/// The island items that stay with a player who has paid for them.
constexpr std::pair<Product, Item> kBoughtItems[] = {
    {Product::MayorsBundle, Item::MayorHouseE},
    {Product::LargeMayorsBundle, Item::MayorHouseE},
    {Product::MoonflowerBundle, Item::Moonflower},
    {Product::StarflowerBundle, Item::Starflower},
    {Product::DaffodilBundle, Item::Daffodil},
    {Product::LilyBundle, Item::Lily},
    {Product::LavenderBundle, Item::Lavender},
    {Product::TulipBundle, Item::Tulip},
    {Product::MansionBundle, Item::MayorHouseF},
    {Product::HibiscusHanokBundle, Item::HibiscusTree},
    {Product::HibiscusHanokBundle, Item::HanokHouse},
    {Product::CherryBlossomMinkaBundle, Item::CherryBlossomTree},
    {Product::CherryBlossomMinkaBundle, Item::MinkaHouse},
    {Product::OakTreeLogCabinBundle, Item::OakTreeGreen},
    {Product::OakTreeLogCabinBundle, Item::OakTreeOrange},
    {Product::OakTreeLogCabinBundle, Item::OakTreeYellow},
    {Product::OakTreeLogCabinBundle, Item::LogCabin},
    {Product::HolidayBundle, Item::HolidayTreeGrande},
    {Product::HolidayBundle, Item::HolidayTree},
    {Product::HolidayBundle, Item::LamppostHoliday},
    {Product::PenguinLodge, Item::PenguinLodge},
};

void UnlockBoughtItems(PlayerSave& save)
{
    for (const auto& purchase : save.PurchaseHistory)
        for (const auto& [product, item] : kBoughtItems)
            if (IAPDefinitions::GetIAPDefinition(product)->ProductID == purchase.ProductID)
                save.UnlockIslandTileDetail(item);
}

} // namespace

void DeleteSave()
{
    KestruneUtils::LogEvent("Reset_Progress", true, true);
    const auto fresh = std::make_shared<PlayerSave>();
    fresh->GetSavableVersion();
    fresh->SaveFileNumber = Utils::playerSave->SaveFileNumber + 1;
    fresh->PurchaseHistory = Utils::playerSave->PurchaseHistory;
    UnlockBoughtItems(*fresh);

    SendSaveToUtils(fresh, /*isCloudSave=*/false, /*forceSend=*/true);
    Save("Player deleted progress");
}

} // namespace Common::SaveUtils
